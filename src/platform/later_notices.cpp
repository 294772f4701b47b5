#include "platform/later_notices.h"

#include "platform/log.h"
#include "platform/resources.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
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

/// The program's arguments, each ended by a zero byte, as xargs reads them.
bool writeArguments(const fs::path& file, const List<std::string>& arguments) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (std::string argument : arguments) {
        std::erase(argument, '\0');
        out << argument << '\0';
    }
    out.close();
    return !out.fail();
}

/// Whether the folder is a folder of this user's that nobody else may write to. In one that others may write to, a
/// link put there by them would have the words written over a file of theirs choosing, and ids of theirs taken off.
bool isOwnFolder(const fs::path& folder) {
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

/// Makes the folder, for this user alone, if it is not there.
bool makeOwnFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder.parent_path(), error);
    ::mkdir(folder.c_str(), S_IRWXU);
    return isOwnFolder(folder);
}

/// This app's files of that kind in the folder; none when there is no folder.
List<fs::path> filesOf(const fs::path& folder, std::string_view prefix, std::string_view kind) {
    List<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(kind)) files.push_back(entry->path());
    }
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
    const bool isWritten =
        makeOwnFolder(folder) &&
        writeArguments(folder / (unit + std::string(ARGUMENTS)),
                       {
                           "--app-name=" + appName,
                           notification.isImportant ? "--urgency=normal" : "--urgency=low",
                           "--icon=" + resources::pictureFile(notification.smallIcon).string(),
                           "--hint=string:image-path:" + resources::pictureFile(notification.largeIcon).string(),
                           "--",
                           notification.title,
                           // notify-send reads escapes such as "\\n" in the body, not in the title: a backslash stays
                           // one if doubled.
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
    std::error_code error;
    for (const fs::path& file : filesOf(folder, unitPrefix, ARGUMENTS)) fs::remove(file, error);
}

List<std::uint32_t> LaterNotices::takeShown() {
    List<std::uint32_t> shown;
    if (!isOwnFolder(folder)) return shown;
    for (const fs::path& file : filesOf(folder, unitPrefix, SHOWN)) {
        std::uint32_t id = 0;
        // Empty when the desktop refused it.
        if (std::ifstream(file) >> id && id != 0) shown.push_back(id);
        std::error_code error;
        fs::remove(file, error);
    }
    return shown;
}
