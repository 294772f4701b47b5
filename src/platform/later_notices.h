#pragma once

#include "platform/engine.h"

#include <functional>

/// Runs a program, found on the PATH, with these arguments and no shell. True when it ended well.
using CommandRunner = std::function<bool(const List<std::string>& command)>;
/// Waits a few seconds at most: a desktop that does not answer must not hold the app up.
bool runCommand(const List<std::string>& command);

/// Notifications that the user's service manager shows at their time, as transient timers, so that
/// they come whether or not the app still runs.
///
/// The unit's command line holds nothing but fixed words: the service manager rewrites a "$" in it when it
/// reloads its units. What the notification says waits in `folder`, in a file that the service reads, and the
/// service leaves there the id that the desktop gave the notification, by which it is taken off again. The folder is
/// used only where nobody but the user can change it or put another in its place, since the service reads and
/// writes there long after the app has checked it; elsewhere nothing is scheduled.
class LaterNotices {
public:
    LaterNotices(const std::string& appId, std::string appName, std::filesystem::path folder,
                 CommandRunner run = runCommand);

    /// False where there is no service manager of the user's, or nothing to show a notification with.
    bool schedule(const Notification& notification, std::int64_t seconds);
    /// Every one of this app's, from this run or an earlier one.
    void cancel();
    /// The desktop's ids of those that have been shown, each once.
    List<std::uint32_t> takeShown();
    /// Seconds since the epoch, `seconds` from now.
    static std::int64_t firesAt(std::int64_t seconds);

private:
    std::string unitPrefix, appName;
    std::filesystem::path folder;
    CommandRunner run;
    int scheduled = 0;
};
