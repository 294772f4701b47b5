// The steps and values that every folder's playthroughs use.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "playthrough/monkey.h"
#include "playthrough/playthrough.h"

#include <fmt/format.h>

namespace {

// The length of a `hold` that names none.
constexpr int HOLD_FRAMES = 130;
constexpr int MOST_ROUNDS = 1000;

// A bare number is a count of frames and one with a unit is a time: `90` is 90 frames, `2s` is 2 *
// FRAMES_PER_SECOND. The text must not be empty, as its last character decides.
int framesIn(const std::string& text) {
    return std::isdigit(text.back()) ? std::stoi(text) : static_cast<int>(parseDuration(text)) * FRAMES_PER_SECOND;
}

Vec2 pointAt(Playthrough& play, const Step& step, int index) {
    return {play.number(step.text(index)), play.number(step.text(index + 1))};
}

/// `at X Y` or a target; also gives the index of the word after it.
std::pair<Vec2, int> placeOf(Playthrough& play, const Step& step, int index = 1) {
    // X and Y count from the centre of the view. In `drag at 10 20 0 100` the place uses words 1
    // to 3, so the returned index is 4, where the next pair of numbers begins.
    if (step.text(index) == "at") return {cameraView().center() + pointAt(play, step, index + 1), index + 3};
    // Takes the raw word, since Target tells a text from a node path by its quotes and step.text()
    // would strip them.
    const Target target(step.words[index]);
    // front() below needs a match, so the wait has to come first.
    play.player.waitUntil([&] { return !target.matches().empty(); }, target.description());
    return {target.matches().front()->position().xy(), index + 1};
}

void await(Playthrough& play, const List<std::string>& condition, int patience) {
    std::string what = fmt::format("{}", fmt::join(condition, " "));
    // Without a running game no frame can change the outcome, so the condition is tested just
    // once.
    if (!play.player.isRunning()) patience = 0;
    // The test comes before the first frame, so a condition that already holds costs no game time.
    for (int frame = 0; !play.holds(condition); ++frame) {
        if (frame < patience) {
            play.player.runFrames();
            continue;
        }
        // For a comparison such as `money == 500`, adds the present value of its first word. `not`
        // and `file` conditions can be as long but do not start with a number, and evaluating that
        // word would replace the real message with another error.
        if (condition.count() > 2 && condition[0] != "not" && condition[0] != "file")
            what += fmt::format(" (it is {})", play.number(condition[0]));
        if (condition[0] == "heard") what += "\n  heard:" + play.player.heard;
        throw std::runtime_error("expected " + what);
    }
}

void swipe(Playthrough& play, const Step& step, int frames, int restFrames) {
    // Settling first means the start point is read from nodes that have come to rest.
    play.player.settle();
    const auto [from, next] = placeOf(play, step);
    play.player.drag(from, pointAt(play, step, next), frames, restFrames);
}

// The app.
const StepKind start(
    "start",
    [](Playthrough& play, const Step& step) { play.player.start(step.words.has(1) ? step.text(1) : "GameStart"); },
    StepKind::Nothing);
const StepKind restart("restart", [](Playthrough& play, const Step&) { play.player.start(); });
// This and the two kinds below keep the default need, so runStep starts a stopped game before
// their action runs.
const StepKind quit("quit", [](Playthrough& play, const Step&) { play.player.quit(); });
const StepKind kill("kill", [](Playthrough& play, const Step&) { play.player.kill(); });
const StepKind close("close", [](Playthrough& play, const Step&) { play.player.close(); });
const StepKind away(
    "away", [](Playthrough& play, const Step& step) { play.player.goAway(parseDuration(step.text(1))); },
    StepKind::Nothing);
const StepKind device(
    "device", [](Playthrough& play, const Step& step) { play.player.switchDevice(step.text(1)); }, StepKind::Nothing);
const StepKind setting(
    "setting",
    [](Playthrough& play, const Step& step) {
        play.player.device().settings.set(step.text(1), step.text(2));
        // The engine has settings of its own while it runs, so a change has to reach both;
        // engine() is left alone when the game is stopped.
        if (play.player.isRunning()) engine().settings.set(step.text(1), step.text(2));
    },
    StepKind::Nothing);
const StepKind renameFile(
    "rename_file",
    [](Playthrough& play, const Step& step) {
        const std::filesystem::path& folder = play.player.device().dataFolder;
        // Both names are relative to the data folder. A missing source throws, which run reports
        // with the step's line.
        std::filesystem::rename(folder / step.text(1), folder / step.text(2));
    },
    StepKind::Nothing);
const StepKind makeFolder(
    "make_folder",
    [](Playthrough& play, const Step& step) {
        // Creates missing parents too, and a folder that already exists is no error.
        std::filesystem::create_directories(play.player.device().dataFolder / step.text(1));
    },
    StepKind::Nothing);
const StepKind addScene("add_scene", [](Playthrough& play, const Step& step) {
    engine().scene.loadAdditive(step.text(1));
    play.player.runFrames(2);
});

// Fingers and keys.
const StepKind tap("tap", [](Playthrough& play, const Step& step) {
    // Only the `at` form settles here; for a target, that is left to Player::tap, which gets the
    // raw word with its quotes.
    if (step.text(1) != "at") return play.player.tap(Target(step.words[1]));
    play.player.settle();
    play.player.tapAt(placeOf(play, step).first);
});
const StepKind hold("hold", [](Playthrough& play, const Step& step) {
    play.player.tap(Target(step.words[1]), step.words.has(2) ? framesIn(step.text(2)) : HOLD_FRAMES);
});
// `drag` and `flick` differ only in their frame counts: 12 and then 20 of rest, against 5 and no
// rest.
const StepKind drag("drag", [](Playthrough& play, const Step& step) { swipe(play, step, 12, 20); });
const StepKind flick("flick", [](Playthrough& play, const Step& step) { swipe(play, step, 5, 0); });
const StepKind wheel("wheel", [](Playthrough& play, const Step& step) {
    // Over a target, or else wherever the pointer was last.
    if (step.words.has(2)) {
        play.player.settle();
        // Word 1 is the amount, so the place starts at word 2, as in `wheel -3 "Items"`. placeOf
        // answers in world coordinates, while the pointer takes screen ones.
        engine().input.movePointer(worldToScreen(placeOf(play, step, 2).first));
    }
    engine().input.turnWheel(static_cast<float>(play.number(step.text(1))));
    play.player.runFrames(2);
});
const StepKind back("back", [](Playthrough& play, const Step&) { play.player.pressBack(); });
const StepKind type("type", [](Playthrough& play, const Step& step) {
    play.player.type(step.text(1), !(step.words.has(2) && step.text(2) == "open"));
});
const StepKind compose("compose", [](Playthrough& play, const Step& step) { play.player.compose(step.text(1)); });
const StepKind talk("talk", [](Playthrough& play, const Step&) { play.player.talk(); });

const StepKind monkey("monkey", [](Playthrough& play, const Step& step) {
    // Declared outside the try block so that the handler can still ask it for its recent actions.
    Monkey monkey(play.player, static_cast<std::uint64_t>(Random(0, 1 << 30)));
    try {
        monkey.play(std::stoll(step.text(1)));
    } catch (const std::exception& error) {
        // The new exception carries the actions along with the cause, and run then puts the step's
        // line in front.
        throw std::runtime_error(fmt::format("{}\n{}", error.what(), monkey.recentActions()));
    }
});

// Waiting and looking.
const StepKind wait("wait", [](Playthrough& play, const Step& step) {
    // `wait until` has 40 times the patience of `expect`, which uses half of PATIENCE_FRAMES: the
    // one is for long processes, the other for what should be there almost at once.
    if (step.text(1) == "until") return await(play, step.from(2), 20 * Player::PATIENCE_FRAMES);
    play.player.runFrames(framesIn(step.text(1)));
});
const StepKind expect(
    "expect",
    [](Playthrough& play, const Step& step) {
        // A thing that should stay away must not pass just because the game has had no time to show it.
        if (step.text(1) == "not" && play.player.isRunning()) play.player.settle();
        await(play, step.from(1), Player::PATIENCE_FRAMES / 2);
    },
    StepKind::Nothing);
// What was heard and the sounds played pile up, so without this a later `heard` or `sound`
// condition could be met by something from long before.
const StepKind forget("forget", [](Playthrough& play, const Step&) {
    play.player.heard.clear();
    play.player.device().audio.effects.clear();
});
const StepKind shot("shot", [](Playthrough& play, const Step& step) {
    // Any further word after the name skips the settling, for a picture of something still in
    // motion.
    if (!step.words.has(2)) play.player.settle();
    // Checked before drawing, so a text that cannot be shown fails the step even when no picture
    // is written.
    if (const auto missing = findMissingGlyph()) throw std::runtime_error("no font has " + *missing);
    play.shotFolder.empty() ? engine().draw() : play.player.screenshot(play.shotFile(step.text(1)));
});
const StepKind list("list", [](Playthrough& play, const Step& step) {
    play.player.settle();
    fmt::print("{}\n{}  texts: {}\n", step.where, play.player.describeState(), fmt::join(visibleTexts(), " | "));
});
const StepKind print("print", [](Playthrough& play, const Step& step) {
    // Each word is evaluated alone, so this takes values but not sums: a `+` between two words
    // would be an unknown value.
    for (const std::string& word : step.from(1)) fmt::print("{}: {} = {}\n", step.where, word, play.number(word));
});

// Structure.
const StepKind include(
    "include",
    [](Playthrough& play, const Step& step) {
        // `where` is the path, a colon and the line number. Cutting at the last colon leaves other
        // colons in the path alone, and the included name is then taken relative to the folder of
        // the file that names it.
        const std::filesystem::path here = step.where.substr(0, step.where.rfind(':'));
        play.runFile((here.parent_path() / step.text(1)).lexically_normal());
    },
    StepKind::Nothing);
const StepKind repeat("repeat", [](Playthrough& play, const Step& step) {
    // The count is worked out once, before the first round, so the body cannot change it. Zero or
    // a negative count runs nothing.
    for (int rounds = play.evaluate(step.from(1)); rounds > 0; --rounds) play.run(step.body);
});
const StepKind until("until", [](Playthrough& play, const Step& step) {
    // The condition is tested before each round, so the body may not run at all. Testing lets no
    // frame pass, so the body itself has to move the game on. After 1000 rounds the condition must
    // hold, or the step fails.
    for (int round = 0; !play.holds(step.from(1)); ++round) {
        if (round == MOST_ROUNDS) throw std::runtime_error("the loop does not end");
        play.run(step.body);
    }
});
const StepKind when("if", [](Playthrough& play, const Step& step) {
    // The condition is tested only once, so the game has to come to rest first; otherwise
    // something about to appear would be missed.
    play.player.settle();
    if (play.holds(step.from(1))) play.run(step.body);
});

// Setting a game up without playing there.
const StepKind remember("remember", [](Playthrough& play, const Step& step) {
    // Stored without the `$` that term strips when reading it back. The numbers belong to the
    // Playthrough, so they outlast a restart of the game and are shared with included files.
    play.remembered[step.text(1)] = play.evaluate(step.from(2));
});
// The right side is worked out first, so `set money money + 100` adds to the present amount.
const StepKind set("set",
                   [](Playthrough& play, const Step& step) { play.assign(step.text(1), play.evaluate(step.from(2))); });
const StepKind flags("flags", [](Playthrough& play, const Step& step) {
    for (const std::string& name : step.from(1)) {
        // `-NAME` clears the flag and `NAME` sets it. As a number, isCleared is 0 or 1, so substr
        // drops just the minus sign.
        const bool isCleared = name.starts_with('-');
        play.assign("flag(" + name.substr(isCleared) + ")", !isCleared);
    }
});
const StepKind joinDog("join_dog", [](Playthrough& play, const Step& step) {
    for (const std::string& word : step.from(1)) {
        DogStatus& dog = GM->dogStatus[play.number(word)];
        // Skipped for a dog that has already joined, so naming it again only enables its work.
        if (!dog.isJoin) DogStatus::EntryNewDog(dog, play.number(word));
        dog.isEnableWork = true;
    }
    // Once after the loop is enough, as it does not depend on a single dog.
    GM->player->ResetPlayerDogNames();
});
const StepKind script("script", [](Playthrough& play, const Step& step) {
    // The fourth word is an optional number, 0 by default.
    GM->SetGameEventer(step.text(1), step.text(2), step.words.has(3) ? play.number(step.text(3)) : 0, true);
    play.player.runFrames();
});

// A null setter makes `set` refuse the value.
const GameValue idle(
    "idle", [](int) { return isRoomIdle(); }, nullptr);
// Checks GM because it can be read before the game manager exists; the values further down that
// use GM need it to be there.
const GameValue state(
    "state", [](int) { return GM ? GM->nowGameEvent : EVT_NULL; }, nullptr);
const GameValue phase(
    "phase", [](int) { return GM ? GM->eventPhase : 0; }, nullptr);
// The index is the flag's number, but a name works too, because term turns it into that number.
const GameValue flag(
    "flag", [](int number) { return FlagHolds(GP::ef, number); },
    [](int number, int isSet) { WriteFlagBit(GP::ef, number, isSet != 0); });
// The game's function takes a change, not a total: with 300 in hand, setting 500 adds 200 and
// setting 100 adds -200.
const GameValue money(
    "money", [](int) { return GM->player->haveMoney; },
    [](int, int amount) { GM->AddPlayerMoney(amount - GM->player->haveMoney, true); });
const GameValue merits(
    "merits", [](int) { return GM->player->haveToku; },
    [](int, int amount) { GM->AddPlayerToku(amount - GM->player->haveToku, true); });
const GameValue item(
    "item", [](int id) { return GM->CheckItemHaveValue(id); },
    [](int id, int count) {
        // With 2 held, setting 5 gives 3 more and setting 0 spends 2; the sign is turned because
        // SpendItem gets the amount to take away.
        const int more = count - GM->CheckItemHaveValue(id);
        more > 0 ? GM->GetQuestItem(id, more) : GM->SpendItem(id, -more);
    });
const GameValue gameMode(
    "game_mode", [](int) { return GM->player->gameMode; }, nullptr);
// The int& return type selects the constructor that derives both getter and setter from one
// function; returning a plain int would not meet its constraint.
const GameValue food("food", [](int) -> int& { return GM->player->useFoodID; });
const GameValue foodCharge("food_charge", [](int) -> int& { return GM->player->foodCharge; });

} // namespace
