/*
 * Starts the game on a desktop and turns a failure into a message the player can read.
 * runDesktopApp calls run, which reads the settings and locks the data folder first, then brings
 * up video, window, sound and desktop services, and last the engine that is given them. Control
 * stays in MainLoop until the game quits. The locals go in reverse order, so the engine is gone
 * before the window and SDL, and the folder lock is released after them.
 */
#include "platform/desktop_app.h"

#include "platform/desktop_notifier.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/later_notices.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/mixer.h"

#include <random>
#include <sstream>
#include <sys/utsname.h>

namespace fs = std::filesystem;

namespace {

class SdlDesktop final : public Desktop {
public:
    SdlDesktop(const std::string& appId, const std::string& appName) : notifier(appName) {
        // Where the user's service manager runs, and gone with it: an id kept there is one that the desktop
        // of this session gave out.
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/')
            laterNotices = std::make_shared<LaterNotices>(appId, appName, fs::path(runtime) / (appId + "-notices"));
    }

private:
    void setClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    bool launchBrowser(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
    void showNotification(const Notification& notification) override { notifier.show(notification); }
    void removeShownNotifications() override { notifier.removeAll(); }
    void closeNotification(std::uint32_t id) override { notifier.close(id); }
    // The base class schedules a copy whose text went through plainText, while showNotification
    // passes the text on as it came.
    bool scheduleNotification(const Notification& notification, std::int64_t seconds) override {
        Notification plain = notification;
        plain.text = DesktopNotifier::plainText(notification.text);
        return Desktop::scheduleNotification(plain, seconds);
    }

    DesktopNotifier notifier;
};

// Keeps SDL running for as long as it lives, so it has to be made before the window and outlive
// it.
class SdlVideo {
public:
    SdlVideo() {
        // SDL would otherwise report touches as mouse events too, and MainLoop would see two
        // fingers for one touch.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        // With no display to reach SDL falls back on a driver that shows nothing, and the game would run unseen;
        // one asked for by name is the user's choice.
        const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((!named || !*named) && (driver == "offscreen" || driver == "dummy")) {
            // The destructor does not run when the constructor throws, so SDL is shut down here.
            SDL_Quit();
            throw std::runtime_error("No display was found to show the game on. Start it on a desktop, where DISPLAY "
                                     "or WAYLAND_DISPLAY is set, or name a video driver in SDL_VIDEODRIVER.");
        }
    }
    SdlVideo(const SdlVideo&) = delete;
    ~SdlVideo() { SDL_Quit(); }
};

// Only an absolute path in the variable counts. With XDG_DATA_HOME unset or relative and
// HOME=/home/me, ".local/share" gives /home/me/.local/share.
fs::path xdgFolder(const char* variable, const char* belowHome) {
    if (const char* chosen = std::getenv(variable); chosen && chosen[0] == '/') return chosen;
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("HOME is not set");
    return fs::path(home) / belowHome;
}

/// As the desktop names it, in a line such as XDG_PICTURES_DIR="$HOME/Pictures".
fs::path findPicturesFolder() {
    // A few lines, one for each of the desktop's folders.
    constexpr std::size_t MOST_BYTES = 64 << 10;
    const std::string key = "XDG_PICTURES_DIR=", home = xdgFolder("HOME", "");
    // If nothing is read the stream is empty, the loop finds no line and the result is Pictures
    // below the home folder.
    const std::optional<Bytes> bytes = readFile(xdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs", MOST_BYTES);
    std::istringstream file(bytes ? std::string(bytes->begin(), bytes->end()) : std::string());
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(key)) return replaceAll(replaceAll(line.substr(key.size()), "\"", ""), "$HOME", home);
    return fs::path(home) / "Pictures";
}

AppInfo describeMachine() {
    AppInfo info;
    info.picturesFolder = findPicturesFolder();
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // The list runs from the most to the least preferred and ends with a null language; just the
    // first entry decides, so Japanese as a second choice does not count.
    if (locales && locales->language && std::string_view(locales->language) == "ja")
        info.systemLanguage = Language::Japanese;
    if (utsname system; uname(&system) == 0) {
        info.deviceModel = fmt::format("{} {}", system.sysname, system.machine);
        info.deviceName = system.nodename;
    }
    return info;
}

void run(const DesktopApp& app) {
    Settings settings;
    settings.overrideFrom(xdgFolder("XDG_CONFIG_HOME", ".config") / app.id / "settings.yaml");
    const fs::path dataFolder = xdgFolder("XDG_DATA_HOME", ".local/share") / app.id;
    // create_directories also returns false for a folder that is already there, so only the error
    // code tells a failure.
    if (std::error_code error; !fs::create_directories(dataFolder, error) && error)
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be made: {}.", dataFolder.string(), error.message()));
    // Taken before any window opens, so a second copy of the game stops here, and held until run
    // returns.
    const FolderLock lock(dataFolder);
    if (!lock.held()) throw std::runtime_error(app.title + " is already running.");

    const SdlVideo video;
    Window window(app.title, app.screenSize);
    if (const auto icon = Image::decodePng(resources::bytes(app.icon + ".png").value_or(Bytes())))
        window.setIcon(*icon);
    // Never null: without sound it is a plain AudioDevice, so it can be dereferenced below.
    const std::unique_ptr<AudioDevice> audio = openAudioDevice();
    SdlDesktop desktop(app.id, app.title);
    Clock clock(std::nullopt);

    Engine running(
        {window, *audio, desktop, clock, dataFolder, settings, describeMachine(), std::random_device()(), true});
    running.scene.load(app.firstScene);
    MainLoop(running, window).run();
}

} // namespace

// Kept in a variable that can be assigned; it must not be left empty, as runDesktopApp calls it
// while handling a failure.
std::function<void(const std::string&, const std::string&)> showFailureBox = [](const std::string& title,
                                                                                const std::string& text) {
    // Works without a window, and before the video is set up; where there is no desktop it fails quietly.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
};

// By the time the handler runs, the locals of run are destroyed, so the window is closed and the
// folder unlocked before the box appears.
int runDesktopApp(const DesktopApp& app) {
    try {
        run(app);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        logging::write(error.what());
        // Most such failures come before the window, where standard error is all there is otherwise.
        showFailureBox(app.title, fmt::format("起動できませんでした。\nThe game could not start.\n\n{}", error.what()));
        return EXIT_FAILURE;
    }
}
