#pragma once

#include "platform/engine.h"

struct NotificationChannel {
    std::string name, description;
    bool isImportant = false;
};

/// Notifications that wait for their time while the app is in the background. They end with the app.
/// Get it with engine().service<Notifications>().
class Notifications {
public:
    Notifications();

    /// Throws for an empty id.
    void registerChannel(const std::string& id, NotificationChannel channel);
    /// `fireAt` is in the clock's local seconds. A channel that was never registered shows nothing.
    void schedule(const std::string& channelId, Notification notification, std::int64_t fireAt);
    void cancelScheduled() { waiting.clear(); }

private:
    void showDue();

    std::map<std::string, NotificationChannel> channels;
    std::multimap<std::int64_t, Notification> waiting;
};
