#pragma once

#include "platform/engine.h"

struct NotificationChannel {
    std::string name, description;
    bool isImportant = false;
};

/// Notifications that wait for their time. The desktop keeps them past the end of the app where it
/// can; elsewhere they wait in the app, and end with it. Get it with engine().service<Notifications>().
class Notifications {
public:
    Notifications();

    /// Throws for an empty id.
    void registerChannel(const std::string& id, NotificationChannel channel);
    /// `fireAt` is in the clock's local seconds. A channel that was never registered shows nothing.
    void schedule(const std::string& channelId, Notification notification, std::int64_t fireAt);
    void cancelScheduled();

private:
    void showDue();

    std::map<std::string, NotificationChannel> channels;
    std::multimap<std::int64_t, Notification> waiting;
};
