/*
 * Passes each notification to the desktop, and keeps those that it does not take in `waiting`,
 * which the engine's background work checks through showDue.
 */
#include "platform/notifications.h"

Notifications::Notifications() {
    // The callback holds `this`, so the object must outlive it and stay in place.
    engine().backgroundWork.push_back([this] { showDue(); });
}

void Notifications::registerChannel(const std::string& id, NotificationChannel channel) {
    if (id.empty()) throw std::invalid_argument("A notification channel needs an id");
    channels[id] = std::move(channel);
}

void Notifications::schedule(const std::string& channelId, Notification notification, std::int64_t fireAt) {
    const auto channel = channels.find(channelId);
    if (channel == channels.end()) return;
    notification.isImportant = channel->second.isImportant;
    // The desktop gets a delay: 1000 at local second 940 becomes 60.
    if (engine().desktop.scheduleNotification(notification, fireAt - engine().clock.localSeconds())) return;
    waiting.emplace(fireAt, std::move(notification));
}

void Notifications::cancelScheduled() {
    waiting.clear();
    engine().desktop.cancelScheduledNotifications();
}

void Notifications::showDue() {
    // Ordered by time, so the first entry not yet due ends the loop.
    while (!waiting.empty() && waiting.begin()->first <= engine().clock.localSeconds())
        engine().desktop.showNotification(waiting.extract(waiting.begin()).mapped());
}
