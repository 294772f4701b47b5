/*
 * Runs one game at a time and ties the scene to the device's display, sound, input and clock. The
 * constructor makes the engine reachable through engine() and puts static state back; runFrame
 * then moves everything on by one frame, and draw shows the result. The desktop's requests are
 * here too, with those for later notifications passed on to laterNotices when there is one.
 */
#include "platform/engine.h"

#include "platform/background_work.h"
#include "platform/camera.h"
#include "platform/display.h"
#include "platform/later_notices.h"
#include "platform/log.h"
#include "platform/system_overlay.h"
#include "platform/url.h"

namespace {

Engine* runningEngine = nullptr;

// Made on first use, because AtRunStart objects in other files may register before this file's own
// statics are set up.
std::vector<void (*)()>& runStartResets() {
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

bool Desktop::openUrl(const std::string& url) {
    // A refused address leaves lastOpenedUrl as it was.
    if (!isWebAddress(url)) return false;
    lastOpenedUrl = url;
    return launchBrowser(url);
}

bool Desktop::scheduleNotification(const Notification& notification, std::int64_t seconds) {
    return laterNotices && laterNotices->schedule(notification, seconds);
}

void Desktop::cancelScheduledNotifications() {
    if (laterNotices) laterNotices->cancel();
}

void Desktop::removeNotifications() {
    removeShownNotifications();
    if (!laterNotices) return;
    for (const std::uint32_t id : laterNotices->takeShown()) closeNotification(id);
}

AtRunStart::AtRunStart(void (*reset)()) {
    runStartResets().push_back(reset);
}

Engine& engine() {
    if (!runningEngine) throw std::logic_error("No engine is running");
    return *runningEngine;
}

bool workRunsAlong() {
    return engine().runsWorkAlong;
}

Engine::Engine(const Device& device)
    : display(device.display), audio(device.audio), desktop(device.desktop), clock(device.clock),
      settings(device.settings), app(device.app), files(device.dataFolder), random(device.seed),
      runsWorkAlong(device.runsWorkAlong) {
    // A throw here leaves the running engine in place, since the destructor does not run for an
    // object that was never finished.
    if (runningEngine) throw std::logic_error("An engine is already running");
    if (settings.flag("debug.log")) logging::enabled = true;
    // Set before the resets run, so that they can already call engine().
    runningEngine = this;
    setCurrentLanguage(app.systemLanguage);
    for (const auto reset : runStartResets()) reset();
}

Engine::~Engine() {
    // The scene goes first, while engine() and the services still answer to components that are
    // being destroyed.
    scene.clear();
    services.clear();
    runningEngine = nullptr;
}

Vec2 Engine::screenSize() const {
    return display.screenSize();
}

Image Engine::capture(const Rect& world, int width, int height) {
    if (world.empty() || width <= 0 || height <= 0) return {};
    return display.render(buildDrawList(scene, world), width, height);
}

void Engine::runFrame() {
    if (isInBackground) return;
    audio.update();
    input.beginFrame();
    // A failure in the overlay is logged, and the scene still gets its frame.
    try {
        if (const Ref<SystemOverlay> overlay = SystemOverlay::top()) overlay->takeInput();
    } catch (const std::exception& error) {
        LogFailure(error.what());
    }
    // With a timeScale of 0 the scene still runs, by a step of 0, and the frame is counted.
    scene.runFrame(FRAME_SECONDS * timeScale);
    clock.countFrame();
    ++frames;
}

void Engine::draw() {
    display.show(buildDrawList(scene, cameraView()));
}

bool Engine::prepareDrawing(float mostPixels) {
    // A screen that keeps asking for pictures that are never ready, such as one made anew every frame, still comes up:
    // what is missing then is loaded as it is drawn.
    constexpr int MOST_FRAMES_PREPARING = FRAMES_PER_SECOND * 3 / 2;
    const bool isReady = display.prepareShown(buildDrawList(scene, cameraView()), mostPixels);
    // At 60 frames a second the limit is 90: the 90th call in a row that finds something missing
    // answers true anyway, and the count starts again for the next screen.
    if (isReady || ++framesPreparing >= MOST_FRAMES_PREPARING) {
        framesPreparing = 0;
        return true;
    }
    return false;
}

bool Engine::prepareDrawingOf(const SceneNode& root, float mostPixels) {
    return display.prepareShown(buildDrawListOfAll(root, cameraView()), mostPixels);
}

void Engine::setInBackground(bool background) {
    // Repeating the present state does nothing, so scripts hear only of changes.
    if (std::exchange(isInBackground, background) == background) return;
    input.cancelFingers();
    audio.setPaused(background);
    scene.forEachScript([background](NodeScript& script) { script.onAppFocus(!background); });
    scene.forEachScript([background](NodeScript& script) { script.onAppPause(background); });
}

void Engine::sendQuit() {
    scene.forEachScript([](NodeScript& script) { script.onAppQuit(); });
}
