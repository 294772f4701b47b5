/*
 * Plays at random in rounds: act picks one weighted action at a time, and then findTheRoom proves
 * that the game can still get back to its idle room. Time is counted by a hook on the player's
 * frames, since actions differ in length. A restart also checks that an existing save is found
 * again, and a short record of actions is kept for reporting a failure.
 */
#include "playthrough/monkey.h"

#include "control/game_manager.h"
#include "ui/button.h"

namespace {

constexpr int FRAMES_BETWEEN_ROOM_CHECKS = 6000;
/// Enough for a battle, or the whole of a tutorial's step, by blind tapping.
constexpr int MOST_TRIES_FOR_THE_ROOM = 6000;
constexpr std::size_t ACTIONS_REMEMBERED = 25;
constexpr int HOLD_FRAMES = 130;
constexpr int HOUR = 3600;

// Input that text code may stumble over: multi-byte characters, printf-style percent signs, things
// shaped like tags, and a run of wide letters.
const Table<std::string, 10> NAMES{"Aoi", "ぽち",    "", " ", "a[%F", "%w%c", "<pname>", "WWWWWWWWWWWWWWWW",
                                   "🐕🐕",  "<size=9>"};

bool hasSave(Player& player) {
    return std::filesystem::exists(player.device().dataFolder / "savedata.bin");
}

} // namespace

void Monkey::play(long long frames) {
    player.afterFrame = [this] { ++framesPlayed; };
    while (framesPlayed < frames) {
        for (const long long until = framesPlayed + FRAMES_BETWEEN_ROOM_CHECKS; framesPlayed < until;) act();
        findTheRoom();
        player.heard.clear();
        player.device().audio.effects.clear();
    }
    player.afterFrame = nullptr;
}

void Monkey::act() {
    if (!player.isRunning()) return restart();
    if (engine().keyboard.visible() && chance(70)) return answerKeyboard();

    // Of 1000 rolls, 640 tap something, 140 tap blindly, 70 drag, 70 go back, 10 turn the wheel,
    // 15 leave and 3 restart. The last 52, from 948 up, only let time pass.
    const int roll = random.range(0, 1000);
    if (roll < 640) {
        tapSomething();
    } else if (roll < 780) {
        player.tapAt(anywhere());
        note("tap anywhere");
    } else if (roll < 850) {
        note("drag");
        player.drag(anywhere(), (anywhere() - cameraView().center()) * 0.5f, random.range(1, 12),
                    random.range(0, 2) * 20);
    } else if (roll < 920) {
        note("back");
        engine().input.pressBackKey();
    } else if (roll < 930) {
        engine().input.turnWheel(static_cast<float>(random.range(-3, 4)));
    } else if (roll < 945) {
        leave();
    } else if (roll < 948) {
        restart();
    }
    // Mostly at a person's pace, sometimes as fast as fingers can.
    for (int frames = random.range(1, chance(30) ? 3 : 30); frames > 0 && player.isRunning(); --frames)
        player.runFrames();
}

void Monkey::tapSomething() {
    const List<Reach> choices = tappables();
    if (choices.empty()) return player.tapAt(anywhere());

    const auto pick = [&] { return choices[random.range(0, choices.count())]; };
    // With 2 closing buttons among 10 choices, the second draw lowers the chance of closing from
    // 20% to 4%.
    const auto closes = [](const Reach& reach) {
        const Ref<buttonAction> button = reach.taker->get<buttonAction>();
        return button &&
               (button->gBtnID == BTN_BACKSCREEN || button->gBtnID == BTN_CLOSE || button->gBtnID == BTN_CANCEL);
    };
    // A second draw when the first would close the screen lets it get deep into the menus.
    const Reach first = pick(), choice = closes(first) ? pick() : first;
    const Ref<buttonAction> button = choice.taker->get<buttonAction>();
    // Noted before the tap, because tapAt may throw and the record must then hold this action.
    note("tap " + describeTappable(choice.taker));
    player.tapAt(choice.point, button && button->holdTime > 0 && chance(70) ? HOLD_FRAMES : random.range(1, 5));
}

void Monkey::answerKeyboard() {
    Keyboard& keyboard = engine().keyboard;
    const std::string& name = NAMES[random.range(0, NAMES.size())];
    note("type " + name);
    while (!keyboard.text().empty()) keyboard.eraseLast();
    keyboard.type(name);
    keyboard.finish(chance(80) ? Keyboard::Status::Done : Keyboard::Status::Canceled);
    player.runFrames();
}

void Monkey::leave() {
    // Eight hours stands twice and so comes up in a quarter of the draws; the negative entry sets
    // the clock back.
    constexpr Table<int, 8> ABSENCES{0, 20, 600, 2 * HOUR, 8 * HOUR, 8 * HOUR, 200 * HOUR, -HOUR};
    const int seconds = ABSENCES[random.range(0, ABSENCES.size())];
    note(fmt::format("away {}s", seconds));
    player.goAway(seconds);
}

void Monkey::restart() {
    const bool isKilled = chance(50);
    note(isKilled ? "kill" : "restart");
    // After kill() there is nothing left for quit() to do, so the game gets no farewell. Otherwise
    // quit() sends one and checks for failures.
    if (isKilled) player.kill();
    player.quit();
    // Asked before start(), while the folder is as the last run left it. Without a save a new game
    // is right, and there is nothing to check.
    const bool hadSave = hasSave(player);
    player.start();
    if (!hadSave) return;

    findTheRoom();
    if (containsText(player.heard, Text{"セーブデータがみつかりません", "No save data found"}.str()))
        throw std::runtime_error("the save did not load");
}

void Monkey::findTheRoom() {
    player.heard.clear();
    for (int tries = 0; !player.isRunning() || !isRoomIdle(); ++tries) {
        if (tries == MOST_TRIES_FOR_THE_ROOM) throw std::runtime_error("the idle room cannot be reached");
        if (!player.isRunning()) {
            player.start();
        } else if (engine().keyboard.visible()) {
            answerKeyboard();
        } else if (chance(40)) {
            engine().input.pressBackKey();
        } else {
            tapSomething();
        }
        // Each try gets up to 20 frames to take effect, but stops as soon as the room is idle,
        // lest the next tap disturb it.
        for (int frame = 0; frame < 20 && player.isRunning() && !isRoomIdle(); ++frame) player.runFrames();
    }
}

Vec2 Monkey::anywhere() {
    const Rect view = cameraView();
    const float x = random.rangeFloat(0, view.width), y = random.rangeFloat(0, view.height);
    return view.min() + Vec2(x, y);
}

void Monkey::note(const std::string& action) {
    // GM can be null, as when no game is running; the phase is then written as 0.
    actions.push_back(fmt::format("  frame {}, phase {}: {}\n", framesPlayed, GM ? GM->eventPhase : 0, action));
    if (actions.size() > ACTIONS_REMEMBERED) actions.pop_front();
}

std::string Monkey::recentActions() const {
    std::string lines;
    for (const std::string& action : actions) lines += action;
    return lines;
}
