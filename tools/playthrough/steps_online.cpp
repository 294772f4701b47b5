/*
 * Simulates the world around the game for a playthrough: a test server, a transfer code carried
 * from one screen to another, a web link and time spent in the background. Steps pass things on
 * through `play.kept`, under "server" and "code". So start_server has to run before kill_server or
 * expect_rows, and note_code before enter_code.
 */
#include <algorithm>
#include <cctype>

#include "control/game_manager.h"
#include "online/transfer_windows.h"
#include "playthrough/playthrough.h"
#include "playthrough/test_server.h"

namespace {

// The cast needs exactly the type that start_server stores, a shared_ptr to TestServer.
TestServer& serverOf(Playthrough& play) {
    if (!play.kept.contains("server")) throw std::runtime_error("no server has been started");
    return *std::any_cast<std::shared_ptr<TestServer>>(play.kept["server"]);
}

/// Devices that are picked up later inherit the address.
const StepKind startServer(
    "start_server",
    [](Playthrough& play, const Step& step) {
        // A second start_server starts the same server object again; the words of that step are
        // then not used.
        if (play.kept.contains("server"))
            serverOf(play).start();
        else
            play.kept["server"] = std::make_shared<TestServer>(step.from(1));
        // The device's settings serve later starts of the game; an engine that is already running
        // has to be told separately.
        play.player.device().settings.set("server.address", serverOf(play).address());
        if (play.player.isRunning()) engine().settings.set("server.address", serverOf(play).address());
    },
    StepKind::Nothing);

const StepKind killServer(
    "kill_server", [](Playthrough& play, const Step&) { serverOf(play).kill(); }, StepKind::Nothing);

const StepKind expectRows(
    "expect_rows",
    [](Playthrough& play, const Step& step) {
        const int rows = serverOf(play).count(step.text(1), step.text(2));
        if (rows != play.number(step.text(3))) throw std::runtime_error(fmt::format("the server has {}", rows));
    },
    StepKind::Nothing);

const StepKind noteCode("note_code", [](Playthrough& play, const Step&) {
    const Target code("transferCode");
    play.player.waitUntil([&] { return code.isVisible(); }, "a transfer code");
    // The code is read only after the screen has settled, not as soon as its node is visible.
    play.player.settle();
    play.kept["code"] = code.matches()[0]->get<GOS_DispTranferCode>()->codeText->text;
});

/// `enter_code lower` types it as a player who does not hold shift would.
const StepKind enterCode("enter_code", [](Playthrough& play, const Step& step) {
    // A copy, so `lower` leaves the noted code unchanged; at() throws if no code was noted.
    auto code = std::any_cast<std::string>(play.kept.at("code"));
    if (step.words.size() > 1 && step.words[1] == "lower")
        std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
    play.player.tap(Target("BTN_USE:0"));
    // The code is split at its first hyphen, which is not typed: `AB12-CD34` puts AB12 in the
    // first field and CD34 in the second.
    play.player.type(code.substr(0, code.find('-')));
    play.player.tap(Target("BTN_USE:1"));
    play.player.type(code.substr(code.find('-') + 1));
});

/// A link on a web page is no button.
const StepKind followLink("follow_link", [](Playthrough& play, const Step& step) {
    const Target link(step.words[1]);
    play.player.waitUntil([&] { return link.isVisible(); }, "the link");
    play.player.tapAt(link.matches()[0]->get<Label>()->bounds().center());
});

/// The two halves of `away`, for looking at the desktop in between.
const StepKind leaveFor("leave_for", [](Playthrough&, const Step& step) {
    // The order matters: the background work must run after the clock has moved, to see the later
    // time. The game stays in the background until come_back.
    engine().setInBackground(true);
    engine().clock.shift(parseDuration(step.text(1)));
    for (const auto& work : engine().backgroundWork) work();
});
const StepKind comeBack("come_back", [](Playthrough&, const Step&) { engine().setInBackground(false); });

const GameValue notifications(
    "notifications", [](int) { return engine().desktop.notifications.count(); }, nullptr);
const GameValue callCooldown("call_cooldown", [](int) -> int& { return GM->player->callCooldown; });
const GameValue transferPhase("transfer_phase", [](int) -> int& { return GM->player->trasferPhase; });

} // namespace
