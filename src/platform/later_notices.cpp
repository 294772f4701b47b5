#include "platform/later_notices.h"

#include "platform/log.h"
#include "platform/resources.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

constexpr auto COMMAND_PATIENCE = std::chrono::seconds(3);

/// The service manager expands $NAME in a command line; "$$" is a plain "$".
std::string literally(const std::string& text) {
    return replaceAll(text, "$", "$$");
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

LaterNotices::LaterNotices(const std::string& appId, std::string appName, CommandRunner run)
    : unitPrefix(appId + "-notice-"), appName(std::move(appName)), run(std::move(run)) {}

bool LaterNotices::schedule(const Notification& notification, std::int64_t seconds) {
    // Named apart from those of earlier runs, which may still wait if the last cancel did not reach them.
    const std::string unit = fmt::format("{}{}-{}", unitPrefix, ::getpid(), ++scheduled);
    const bool isScheduled = run({
        "systemd-run",
        "--user",
        "--quiet",
        "--collect",
        "--unit=" + unit,
        "--description=" + appName,
        // A time of the wall clock, which comes after a sleep at once; a delay would wait out the sleep again.
        fmt::format("--on-calendar=@{}", firesAt(seconds)),
        "--timer-property=AccuracySec=1s",
        "notify-send",
        "--app-name=" + literally(appName),
        notification.isImportant ? "--urgency=normal" : "--urgency=low",
        "--icon=" + literally(resources::pictureFile(notification.smallIcon).string()),
        "--hint=string:image-path:" + literally(resources::pictureFile(notification.largeIcon).string()),
        "--",
        literally(notification.title),
        literally(notification.text),
    });
    if (!isScheduled) Log("The desktop could not keep the notification \"{}\" for later", notification.title);
    return isScheduled;
}

void LaterNotices::cancel() {
    run({"systemctl", "--user", "--quiet", "stop", unitPrefix + "*.timer", unitPrefix + "*.service"});
}
