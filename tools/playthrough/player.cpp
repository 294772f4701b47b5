/*
 * Drives the engine frame by frame with one simulated finger and turns whatever goes wrong into an
 * exception. All game time passes through runFrames, which after each frame checks for failures,
 * collects message text and records which button won the touch. A tap goes from approach, which
 * waits and scrolls until the target holds still, to tapAt, and then looks for the target among
 * those winners. The app may end during any frame, which empties `running`, so code that goes on
 * after a frame has to ask for it again.
 */
#include "playthrough/player.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "platform/system_overlay.h"
#include "ui/button.h"

#include <fstream>

namespace {

constexpr int FINGER = 0;
/// Screens ignore taps for a few frames after they open.
constexpr int SETTLED_FRAMES = 14, LONGEST_SETTLING = 10 * FRAMES_PER_SECOND;
constexpr int MOST_SCROLLS = 80;
/// A script that shows nothing for this long has ended, or waits for one of its buttons.
constexpr int QUIET_FRAMES = 40, WAITING_FRAMES = 100;
constexpr int LONGEST_TALK = 20 * 60 * FRAMES_PER_SECOND;

bool isTouchEnabled() {
    // A system overlay takes touches whatever the game's own switch says.
    return SystemOverlay::top() || (GP::gSys && GP::gSys->isEnableTouch);
}

bool isScriptRunning() {
    return GP::gEvt && GP::gEvt->activeEventCount > 0;
}

bool isMessageUp() {
    return GP::gMes && GP::gMes->isActive;
}

// A snapshot to compare between frames: while the state, the phase and the fader stay equal, the
// screen counts as standing still.
auto progressMark() {
    return std::tuple(GM ? GM->nowGameEvent : EVT_NULL, GM ? GM->eventPhase : 0,
                      GP::gFad ? GP::gFad->screenBlackNow[0] : 0);
}

// The two skip buttons do not count, since they can be there while talk simply runs on. Something
// tappable without a buttonAction does count.
bool offersChoice() {
    return std::ranges::any_of(tappables(), [](const Reach& reach) {
        const Ref<buttonAction> button = reach.taker->get<buttonAction>();
        return !button || (button->gBtnID != BTN_TALK_SKIP && button->gBtnID != BTN_D_SKIP);
    });
}

} // namespace

Player::Player(TestDeviceOptions deviceOptions) : options(std::move(deviceOptions)) {
    // Drops what was logged earlier, or the first health check would blame it on this player.
    logging::takeFailures();
    switchDevice("A");
    // Later phones are built from these same options; with the folder left in, they would be given
    // the first phone's data.
    options.dataFolder.clear();
}

Player::~Player() {
    // Not quit(), whose health check may throw, and an exception leaving a destructor would end
    // the program.
    kill();
}

void Player::start(const std::string& scene) {
    quit();
    running.emplace(device().describe());
    running->scene.load(scene);
    runFrames(3);
}

void Player::quit() {
    if (!running) return;
    running->sendQuit();
    // Checked before kill(): if the farewell caused a failure, this throws with the app still
    // running, so its state can be described and pictured.
    checkHealth();
    kill();
}

bool Player::close() {
    if (!running) return true;
    running->requestQuit();
    running->sendQuit();
    // The game has withdrawn the request, so the app stays as it is.
    if (!running->quitRequested()) return false;
    checkHealth();
    kill();
    return true;
}

void Player::goAway(std::int64_t seconds) {
    if (running) running->setInBackground(true);
    device().clock.shift(seconds);
    if (!running) return;
    // Runs after the shift, so background work finds the clock already moved.
    for (const auto& work : running->backgroundWork) work();
    running->setInBackground(false);
    runFrames();
}

void Player::switchDevice(const std::string& name) {
    quit();
    std::unique_ptr<TestDevice>& chosen = devices[name];
    if (!chosen) {
        chosen = std::make_unique<TestDevice>(options);
        // Gives the next new phone other random numbers: from seed 5, the first phone gets 5 and
        // the second 1005.
        options.seed += 1000;
        if (currentDevice) chosen->settings = currentDevice->settings;
    }
    // Done on every switch, not just for a new phone, so that time does not jump back to when this
    // one was last used.
    if (currentDevice) chosen->clock = currentDevice->clock;
    currentDevice = chosen.get();
}

void Player::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!running) throw std::runtime_error("the game is not running");
        if (beforeFrame) beforeFrame();
        running->runFrame();
        if (afterFrame) afterFrame();
        checkHealth();
        listen();
        if (GM && GM->gBtnID != BTN_NONE) winners.push_back(GM->gBtnObject);
        // Ends early without an error, even with frames left to run; only the next call throws for
        // want of an app.
        if (running->quitRequested()) return quit();
    }
}

void Player::checkHealth() {
    // Taken even when failures are tolerated, so that old ones do not surface once the flag is
    // cleared.
    const std::vector<std::string> failures = logging::takeFailures();
    if (toleratesFailures) return;
    if (GM && GM->isErrorMainProc) throw std::runtime_error("the error screen: " + GM->ErrorDispMessage);
    if (!failures.empty()) throw std::runtime_error("the game logged: " + failures.front());
}

void Player::listen() {
    std::string page = messageText();
    std::erase(page, ' ');
    // A page grows as it is typed; only what is new is added.
    heard += page.starts_with(lastPage) ? page.substr(lastPage.size()) : "\n" + page;
    // If "He" grows to "Hello", only "llo" is added; if "Bye" follows, it goes on a line of its
    // own. An unchanged page adds nothing.
    lastPage = std::move(page);
}

void Player::waitUntil(const std::function<bool()>& holds, const std::string& what, int patience) {
    // Asked before the first frame, so a condition that already holds costs no time.
    for (int frame = 0; !holds(); ++frame) {
        if (frame >= patience) throw std::runtime_error("waited in vain for " + what);
        runFrames();
    }
}

void Player::settle() {
    auto mark = progressMark();
    for (int still = 0, frame = 0; still < SETTLED_FRAMES && frame < LONGEST_SETTLING && running; ++frame) {
        runFrames();
        // exchange() stores the new mark and returns the old one. A single change sets the count
        // back to 0, so the frames of stillness must be consecutive.
        still = std::exchange(mark, progressMark()) == progressMark() ? still + 1 : 0;
    }
}

Reach Player::bestReach(const Target& target) const {
    std::optional<Reach> best;
    for (const NodeRef& node : target.matches()) {
        const Reach reach = reachFor(node);
        if (reach.kind != Reach::Blocked) return reach;
        // When every match is blocked, the first one is kept for its obstacle, which ends up in
        // the error message.
        if (!best) best = reach;
    }
    return best.value_or(Reach{.obstacle = "nothing on screen goes by that name"});
}

bool Player::canTap(const Target& target) const {
    return bestReach(target).kind != Reach::Blocked;
}

Reach Player::approach(const Target& target) {
    Reach reach;
    // Each turn counts as three frames of patience, however long settling or dragging takes;
    // scrolls have a limit of their own.
    for (int frame = 0, scrolls = 0; frame < PATIENCE_FRAMES && scrolls < MOST_SCROLLS; frame += 3) {
        const Vec2 before = (reach = bestReach(target)).point;
        if (reach.kind == Reach::Blocked || !isTouchEnabled()) {
            runFrames(3);
            continue;
        }
        settle();
        reach = bestReach(target);
        // The point must be where it was before settling, or the target was still moving and the
        // tap could miss it.
        if (reach.kind == Reach::Tap && reach.point == before && isTouchEnabled()) return reach;
        if (reach.kind != Reach::Scroll) continue;
        const auto step = [](float wanted) { return std::clamp(wanted, -400.f, 400.f); };
        // A long way takes several drags: 1000 units go as 400, 400 and 200 if the list follows
        // the finger. The default rest before lifting keeps it from being a flick.
        drag(reach.point, {step(reach.scrollBy.x), step(reach.scrollBy.y)});
        ++scrolls;
    }
    throw std::runtime_error(fmt::format("cannot tap {}: {}", target.description(),
                                         reach.obstacle.empty() ? "it never takes touches" : reach.obstacle));
}

void Player::tap(const Target& target, int heldFrames) {
    const Reach reach = approach(target);
    const Ref<buttonAction> button = reach.taker ? reach.taker->get<buttonAction>() : nullptr;
    // Worked out before the tap, after which the button may be gone. Buttons without an id never
    // enter `winners`, and those that want holding may not answer a short tap.
    const bool mustReport = button && button->gBtnID != BTN_NONE && button->holdTime == 0 && !SystemOverlay::top();
    tapAt(reach.point, heldFrames);
    // A button that has gone with the tap has plainly taken it.
    if (mustReport && reach.taker && std::ranges::find(winners, reach.taker) == winners.end())
        throw std::runtime_error(fmt::format("the tap on {} did not reach it", target.description()));
}

void Player::tapAt(Vec2 point, int heldFrames) {
    const Vec2 onScreen = worldToScreen(point);
    // Cleared just before the press, so that tap() finds only buttons won by this touch.
    winners.clear();
    engine().input.pressFinger(FINGER, onScreen);
    runFrames(heldFrames);
    // The app may have quit under the finger, and then there is no input left to release.
    if (running) running->input.releaseFinger(FINGER, onScreen);
    for (int frame = 0; frame < 3 && running; ++frame) runFrames();
}

void Player::drag(Vec2 from, Vec2 by, int frames, int restFrames) {
    const Vec2 start = worldToScreen(from), end = worldToScreen(from + by);
    engine().input.pressFinger(FINGER, start);
    runFrames(2);
    for (int frame = 1; frame <= frames; ++frame) {
        // By default each frame covers a twelfth of the way, and the last step lands exactly on
        // the end.
        engine().input.moveFinger(FINGER, start + (end - start) * (static_cast<float>(frame) / frames));
        runFrames();
    }
    runFrames(restFrames);
    engine().input.releaseFinger(FINGER, end);
    runFrames(3);
}

void Player::pressBack() {
    settle();
    engine().input.pressBackKey();
    runFrames(2);
}

void Player::type(const std::string& text, bool isConfirmed) {
    waitUntil([] { return engine().keyboard.visible(); }, "the keyboard");
    runFrames(SETTLED_FRAMES);
    Keyboard& keyboard = engine().keyboard;
    while (!keyboard.text().empty()) keyboard.eraseLast();
    keyboard.type(text);
    if (isConfirmed) tap(Target("keyboardDone"));
}

void Player::compose(const std::string& text) {
    waitUntil([] { return engine().keyboard.visible(); }, "the keyboard");
    engine().keyboard.compose(text, -1);
    runFrames(2);
}

void Player::talk() {
    const long long giveUpAt = engine().frameCount() + LONGEST_TALK;
    auto mark = progressMark();
    for (int quiet = 0; running && !SystemOverlay::top(); ++quiet) {
        if (engine().frameCount() > giveUpAt) throw std::runtime_error("the talk never ends");
        // Outside the main room, a state that offers nothing to tap yet is taken as loading, and
        // its silence does not count as the end of the talk.
        const bool isLoading =
            GM && GM->nowGameEvent != MAINROOM && !offersChoice() && GM->nowGameEvent <= UNDES_OBJECT;
        // The exchange comes first because `||` stops at the first true operand, and the mark must
        // be renewed every turn.
        if (std::exchange(mark, progressMark()) != progressMark() || isMessageUp() || isLoading) quiet = 0;
        if (quiet >= QUIET_FRAMES && !isScriptRunning()) return;
        // The script is still running but has put up something to choose, which is left to the
        // caller.
        if (quiet >= WAITING_FRAMES && offersChoice()) return;

        // Without a message a script may still be waiting for a tap, as it does under a banner.
        const bool wantsTap = isMessageUp() ? GP::gMes->isMessageWaiting() : quiet > WAITING_FRAMES && quiet % 10 == 0;
        // Under a banner the taps come at 110 quiet turns, 120 and so on, until something changes
        // and the count starts again.
        wantsTap&& isTouchEnabled() ? tapAt(idlePoint()) : runFrames();
    }
}

void Player::screenshot(const std::filesystem::path& file) {
    const Vec2 size = engine().screenSize();
    const Bytes png = engine().capture(cameraView(), static_cast<int>(size.x), static_cast<int>(size.y)).encodePng();
    // ofstream does not create missing folders, so they are made first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.count());
}

std::string Player::describeState() const {
    if (!running) return "  the game is not running\n";
    std::string state = fmt::format("  frame {}, scene {}", running->frameCount(), running->scene.currentName());
    if (GM) state += fmt::format(", state {}, phase {}", static_cast<int>(GM->nowGameEvent), GM->eventPhase);
    // Every global is tested before use, as this also describes a game that failed before it was
    // fully set up.
    for (int slot = 0; GP::gEvt && slot < GP::gEvt->eventMaxNumber; ++slot)
        if (GP::gEvt->isEventActive[slot]) state += ", script " + GP::gEvt->getEventerName(slot);
    if (const std::string message = messageText(); !message.empty()) state += "\n  message: " + message;
    for (const Reach& reach : tappables()) state += "\n  can tap: " + describeTappable(reach.taker);
    return state + "\n";
}
