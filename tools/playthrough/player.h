#pragma once

#include "playthrough/screen.h"
#include "playthrough/test_device.h"

#include <map>

/// Plays the real game without a window, through the same input as a person. Every operation throws
/// when it cannot be done, when the game logs a failure, and when the error screen comes up.
class Player {
public:
    static constexpr int PATIENCE_FRAMES = 30 * FRAMES_PER_SECOND;

    explicit Player(TestDeviceOptions options = {});
    ~Player();

    // The app.
    void start(const std::string& scene = "GameStart");
    bool isRunning() const { return running.has_value(); }
    /// As the app ends, whatever the game would rather.
    void quit();
    /// As by closing the window, which the game may hold back. True when the app has ended.
    bool close();
    /// As by pulling the plug: the game is told nothing.
    void kill() { running.reset(); }
    /// Leaves the app in the background for a time, which may be negative, and comes back.
    void goAway(std::int64_t seconds);
    /// Quits, and picks up another phone; each name has a data folder of its own.
    void switchDevice(const std::string& name);
    TestDevice& device() { return *currentDevice; }

    // Time.
    void runFrames(int count = 1);
    void waitUntil(const std::function<bool()>& holds, const std::string& what, int patience = PATIENCE_FRAMES);
    /// Until the game's phase and the fader have stood still for a moment, or for some seconds at most.
    void settle();

    // Fingers. Points are in the world.
    /// Waits until the target can be reached, scrolling to it if need be, and taps or holds it.
    void tap(const Target& target, int heldFrames = TAP_FRAMES);
    bool canTap(const Target& target) const;
    void tapAt(Vec2 point, int heldFrames = TAP_FRAMES);
    /// With `restFrames` the finger rests before it lifts; without, the drag is a flick.
    void drag(Vec2 from, Vec2 by, int frames = 12, int restFrames = 20);
    void pressBack();
    /// Replaces the keyboard's text and confirms it, or leaves the keyboard open.
    void type(const std::string& text, bool isConfirmed = true);
    /// Leaves the text as an IME's composition after what has been typed, not yet committed.
    void compose(const std::string& text);
    /// Taps through talk and scripts until they are over, or wait for something other than a tap.
    void talk();

    void screenshot(const std::filesystem::path& file);
    /// The game's state and phase, and what can be tapped.
    std::string describeState() const;

    /// Every page of the message window since the last clear.
    std::string heard;
    /// For tests of failures: while set, logged failures and the error screen end nothing.
    bool toleratesFailures = false;
    /// Called around every frame.
    std::function<void()> beforeFrame, afterFrame;

private:
    static constexpr int TAP_FRAMES = 2;

    Reach bestReach(const Target& target) const;
    Reach approach(const Target& target);
    void listen();
    void checkHealth();

    TestDeviceOptions options;
    std::map<std::string, std::unique_ptr<TestDevice>> devices;
    TestDevice* currentDevice = nullptr;
    std::optional<Engine> running;
    std::string lastPage;
    /// The buttons that have won a frame since the finger went down.
    List<NodeRef> winners;
};
