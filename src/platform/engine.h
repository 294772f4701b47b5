#pragma once

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <typeindex>

class Camera;
class Display;
class LaterNotices;
class SpriteMask;
class SystemOverlay;

constexpr int FRAMES_PER_SECOND = 60;
constexpr float FRAME_SECONDS = 1.f / FRAMES_PER_SECOND;
/// About the pixels of pictures that a renderer without a graphics card makes ready in a few milliseconds.
constexpr float PREPARED_PIXELS_PER_FRAME = 150'000;

struct AppInfo {
    Language systemLanguage = Language::English;
    std::filesystem::path picturesFolder;
    std::string version = "1.0.0";
    std::string deviceModel = "Linux", deviceName = "desktop";
};

struct Notification {
    std::string title, text;
    /// Pictures' resource paths.
    std::string smallIcon, largeIcon;
    int badgeNumber = 0;
    bool isImportant = false;
};

/// What the desktop does for the game. This base, which the tests use, only remembers the requests.
class Desktop {
public:
    virtual ~Desktop() = default;
    /// Opens a page in the user's browser. Anything but http and https is refused.
    bool openUrl(const std::string& url);
    virtual void setClipboard(const std::string& text) { clipboard = text; }
    virtual void showNotification(const Notification& notification) { notifications.push_back(notification); }
    /// Those that the app has shown, and those that were shown for it after it had been handed them.
    void removeNotifications();
    /// Hands the notification over to be shown in `seconds`, whether or not the app still runs then.
    /// False where nothing can take it: the app then shows it itself while it runs.
    virtual bool scheduleNotification(const Notification& notification, std::int64_t seconds);
    /// Those handed over by this run or an earlier one.
    void cancelScheduledNotifications();

    std::string lastOpenedUrl, clipboard;
    List<Notification> notifications;
    /// The desktop's ids of those that were shown after they had been handed over, and were taken off.
    List<std::uint32_t> closedNotifications;
    /// What takes them over; none in tests unless they give one.
    std::shared_ptr<LaterNotices> laterNotices;

private:
    virtual bool launchBrowser(const std::string&) { return true; }
    virtual void removeShownNotifications() { notifications.clear(); }
    virtual void closeNotification(std::uint32_t id) { closedNotifications.push_back(id); }
};

/// The outside world that an Engine runs in. It can outlive the engine and serve the next.
struct Device {
    Display& display;
    AudioDevice& audio;
    Desktop& desktop;
    Clock& clock;
    std::filesystem::path dataFolder;
    Settings settings;
    AppInfo app;
    std::uint64_t seed = 1;
    /// See workRunsAlong: true for the window, false for the tests.
    bool runsWorkAlong = false;
};

/// One run of the app, from its start to its quit. There is one at a time; see engine().
class Engine {
public:
    explicit Engine(const Device& device);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Display& display;
    AudioDevice& audio;
    Desktop& desktop;
    Clock& clock;
    Settings settings;
    AppInfo app;
    DataFolder files;
    RandomSource random;
    Input input;
    Keyboard keyboard;
    Scene scene;
    /// 0 stops animators and timed waits; ticks go on.
    float timeScale = 1;
    const bool runsWorkAlong;

    Vec2 screenSize() const;
    /// Draws a rectangle of the world into an image of any size, whatever the window's.
    Image capture(const Rect& world, int width, int height);
    /// The app ends after this frame.
    void requestQuit() { isQuitRequested = true; }
    /// From a quit callback: the app runs on.
    void cancelQuit() { isQuitRequested = false; }
    bool quitRequested() const { return isQuitRequested; }
    long long frameCount() const { return frames; }

    /// A further service (network, ads), made on first use and kept for the run.
    template <class T> T& service() {
        std::shared_ptr<void>& slot = services[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // From the window, or from a test.
    void runFrame();
    void draw();
    /// Loads some of the pictures that drawing the scene as it is will need, until about `mostPixels` pixels of them
    /// are, so that a screen that comes up behind a cover shows at once. True once none is missing, or once it has been
    /// asked for a second and a half in a row, so that no screen waits for ever.
    bool prepareDrawing(float mostPixels);
    /// The same for all that is under the node, hidden or not, such as the pages of a window that are still to come.
    bool prepareDrawingOf(const SceneNode& root, float mostPixels);
    /// Sends the focus and pause callbacks. No frames run in the background.
    void setInBackground(bool background);
    bool inBackground() const { return isInBackground; }
    /// Called about once a second while in the background.
    List<std::function<void()>> backgroundWork;
    void sendQuit();

    // Kept by the components themselves, so that nothing has to search the scene each frame.
    List<Ref<Camera>> cameras;
    List<Ref<SpriteMask>> masks;
    List<Ref<SystemOverlay>> overlays;

private:
    std::map<std::type_index, std::shared_ptr<void>> services;
    long long frames = 0;
    int framesPreparing = 0;
    bool isInBackground = false, isQuitRequested = false;
};

/// The running engine; throws when there is none.
Engine& engine();

/// Puts static state back before each run, since the tests play many games in one process:
///     static const AtRunStart resetHub([] { GP::isInited = false; });
struct AtRunStart {
    explicit AtRunStart(void (*reset)());
};
