#pragma once

#include <string>

/// Tells a player who is away that the food has run out.
class LocalPush {
public:
    void Init();
    /// At the end of every loading.
    void ClearAndEnableSet();
    /// Whenever the player leaves: replaces any earlier notification.
    void Set() const;

    bool isInit = false, isEnableSet = false;
};

/// The game's side of the platform's notifications.
class LocalPushNotification {
public:
    static void RegisterChannel(const std::string& cannelId, const std::string& title, const std::string& description);
    /// Both those that wait and those that show.
    static void AllClear();
    /// `elapsedTime` is in seconds from now.
    static void SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount,
                                       int elapsedTime, const std::string& cannelId);
    static void AddSchedule(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                            const std::string& cannelId) {
        SetAndroidNotification(title, message, badgeCount, elapsedTime, cannelId);
    }
};
