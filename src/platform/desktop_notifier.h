#pragma once

#include "platform/engine.h"

struct _NotifyNotification;

/// Puts notifications on the desktop. Where nothing shows them, they are only logged.
class DesktopNotifier {
public:
    explicit DesktopNotifier(const std::string& appName);
    DesktopNotifier(const DesktopNotifier&) = delete;
    ~DesktopNotifier();

    void show(const Notification& notification);
    void removeAll();
    /// One that was shown for the app while it did not run, by the id that the desktop gave it.
    void close(std::uint32_t id);
    /// The text as the desktop will show it as written: escaped where it reads markup.
    static std::string plainText(const std::string& text);

private:
    std::vector<_NotifyNotification*> shown;
};
