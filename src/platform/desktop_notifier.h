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
    /// The text as the desktop will show it as written: escaped where it reads markup.
    static std::string plainText(const std::string& text);

private:
    std::vector<_NotifyNotification*> shown;
};
