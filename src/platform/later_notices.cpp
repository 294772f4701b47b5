#include "platform/later_notices.h"

#include "platform/log.h"
#include "platform/resources.h"

#include <charconv>
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr auto COMMAND_PATIENCE = std::chrono::seconds(3);
constexpr std::string_view ARGUMENTS = ".args", SHOWN = ".id";

/// A file descriptor, closed with its holder.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
    int operator*() const { return number; }
    explicit operator bool() const { return number >= 0; }

private:
    int number;
};

constexpr int FOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

/// Whether nobody but this user and the system can change what the folder holds. In a shared folder with the sticky
/// bit, others may add names but not move or remove those of others, so it will do on the way to one's own folder.
bool isSafe(const struct stat& status, bool mayBeShared) {
    return S_ISDIR(status.st_mode) && (status.st_uid == ::geteuid() || status.st_uid == 0) &&
           ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (mayBeShared && (status.st_mode & S_ISVTX) != 0));
}

/// The folder, held open, when it is the user's own and nobody else can put anything in its place: it and the folder
/// that holds it are the user's, no link, and writable by nobody else, and every folder above is the user's or the
/// system's and lets nobody else move what it holds. So its path keeps leading to it after the app has closed, when the
/// service manager runs a timer there. With `make`, it is made for the user alone where it is missing.
///
/// Each step opens the next name within the folder held before, never following a link, and checks what it opened.
Descriptor openOwnFolder(const fs::path& folder, bool make) {
    if (!folder.is_absolute()) return Descriptor();
    List<std::string> names;
    for (const fs::path& name : folder.relative_path())
        if (!name.empty() && name != ".") names.push_back(name.string());
    if (names.empty() || std::ranges::count(names, "..") > 0) return Descriptor();

    Descriptor held(::open("/", FOLDER_FLAGS));
    struct stat status {};
    if (!held || ::fstat(*held, &status) != 0 || !isSafe(status, false)) return Descriptor();
    for (std::size_t at = 0; at < names.size(); ++at) {
        const char* name = names[at].c_str();
        Descriptor next(::openat(*held, name, FOLDER_FLAGS));
        if (!next && errno == ENOENT && make && (::mkdirat(*held, name, S_IRWXU) == 0 || errno == EEXIST))
            next = Descriptor(::openat(*held, name, FOLDER_FLAGS));
        const bool isOwnPart = at + 2 >= names.size();
        if (!next || ::fstat(*next, &status) != 0 || !isSafe(status, !isOwnPart) ||
            (isOwnPart && status.st_uid != ::geteuid()))
            return Descriptor();
        held = std::move(next);
    }
    return held;
}

/// The program's arguments, each ended by a zero byte, as xargs reads them, in a new file of the folder's.
bool writeArguments(const Descriptor& folder, const std::string& name, const List<std::string>& arguments) {
    ::unlinkat(*folder, name.c_str(), 0);
    const Descriptor file(
        ::openat(*folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file) return false;
    std::string bytes;
    for (std::string argument : arguments) {
        std::erase(argument, '\0');
        bytes += argument + '\0';
    }
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t count = ::write(*file, bytes.data() + written, bytes.size() - written);
        if (count <= 0) return false;
        written += std::size_t(count);
    }
    return true;
}

/// The names of this app's files of that kind in the folder.
List<std::string> filesOf(const Descriptor& folder, std::string_view prefix, std::string_view kind) {
    List<std::string> files;
    DIR* listing = ::fdopendir(::dup(*folder));
    if (!listing) return files;
    for (const dirent* entry = ::readdir(listing); entry; entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.starts_with(prefix) && name.ends_with(kind)) files.push_back(name);
    }
    ::closedir(listing);
    return files;
}

} // namespace

std::int64_t LaterNotices::firesAt(std::int64_t seconds) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count() + std::max<std::int64_t>(seconds, 1);
}

bool runCommand(const List<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &quiet, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failure != 0) return false;

    const auto deadline = std::chrono::steady_clock::now() + COMMAND_PATIENCE;
    int status = 0;
    for (;;) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0) return false;
        if (std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return false;
}

LaterNotices::LaterNotices(const std::string& appId, std::string appName, fs::path folder, CommandRunner run)
    : unitPrefix(appId + "-notice-"), appName(std::move(appName)), folder(std::move(folder)), run(std::move(run)) {}

bool LaterNotices::schedule(const Notification& notification, std::int64_t seconds) {
    // Named apart from those of earlier runs, which may still wait if the last cancel did not reach them.
    const std::string unit = fmt::format("{}{}-{}", unitPrefix, ::getpid(), ++scheduled);
    const Descriptor own = openOwnFolder(folder, true);
    const bool isWritten =
        own && writeArguments(own, unit + std::string(ARGUMENTS),
                              {
                                  "--app-name=" + appName,
                                  notification.isImportant ? "--urgency=normal" : "--urgency=low",
                                  "--icon=" + resources::pictureFile(notification.smallIcon).string(),
                                  "--hint=string:image-path:" + resources::pictureFile(notification.largeIcon).string(),
                                  "--",
                                  notification.title,
                                  // notify-send reads escapes such as "\\n" in the body, not in the title: a backslash
                                  // stays one if doubled.
                                  replaceAll(notification.text, "\\", "\\\\"),
                              });
    const bool isScheduled =
        isWritten &&
        run({
            "systemd-run",
            "--user",
            "--quiet",
            "--collect",
            "--unit=" + unit,
            "--description=" + appName,
            "--working-directory=" + folder.string(),
            // A time of the wall clock, which comes after a sleep at once; a delay would wait out the sleep again.
            fmt::format("--on-calendar=@{}", firesAt(seconds)),
            "--timer-property=AccuracySec=1s",
            "sh",
            "-c",
            fmt::format("exec xargs --null --arg-file={0}{1} notify-send --print-id >{0}{2}", unit, ARGUMENTS, SHOWN),
        });
    if (!isScheduled) Log("The desktop could not keep the notification \"{}\" for later", notification.title);
    return isScheduled;
}

void LaterNotices::cancel() {
    run({"systemctl", "--user", "--quiet", "stop", unitPrefix + "*.timer", unitPrefix + "*.service"});
    const Descriptor own = openOwnFolder(folder, false);
    if (!own) return;
    for (const std::string& file : filesOf(own, unitPrefix, ARGUMENTS)) ::unlinkat(*own, file.c_str(), 0);
}

List<std::uint32_t> LaterNotices::takeShown() {
    List<std::uint32_t> shown;
    const Descriptor own = openOwnFolder(folder, false);
    if (!own) return shown;
    for (const std::string& name : filesOf(own, unitPrefix, SHOWN)) {
        const Descriptor file(::openat(*own, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        char text[16] = "";
        const ssize_t count = file ? ::read(*file, text, sizeof text - 1) : -1;
        std::uint32_t id = 0;
        // Empty when the desktop refused it.
        if (count > 0 && std::from_chars(text, text + count, id).ec == std::errc() && id != 0) shown.push_back(id);
        ::unlinkat(*own, name.c_str(), 0);
    }
    return shown;
}
