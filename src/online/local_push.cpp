/*
 * Schedules one notification for the moment the dogs' food runs out. LocalPush decides whether and
 * when, and LocalPushNotification passes the result to the platform's service. Set does nothing
 * until both Init and ClearAndEnableSet have run, in either order.
 */
#include "online/local_push.h"

#include "control/game_manager.h"
#include "frame/services.h"
#include "platform/notifications.h"

namespace {

constexpr const char* CHANNEL = "channelId_fenwol";
constexpr int SHORTEST_DELAY_SECONDS = 45;

} // namespace

void LocalPush::Init() {
    LocalPushNotification::RegisterChannel(CHANNEL, "おしらせ", "いぬのぬらぺこのおしらせを通知します");
    isInit = true;
}

void LocalPush::ClearAndEnableSet() {
    LocalPushNotification::AllClear();
    isEnableSet = true;
}

void LocalPush::Set() const {
    if (!isInit || !isEnableSet) return;
    // Clearing comes before the checks below, so a return from them also leaves no outdated
    // notification waiting.
    LocalPushNotification::AllClear();
    const SaveData& player = *GM->player;
    if (player.notice == 0 || GM->isTimeSkiping || player.foodCharge <= 0) return;

    // Seconds from now until the last charge is eaten. With a last play at 1000, 3 charges and
    // steps of 600 seconds, the food ends at 2800; at 1100 the delay is 1700.
    const int delay = player.lastPlayTimeSec + player.foodCharge * GM->STEP_SECONDS - GP::gSys->currentTimeSec();
    Log("local push Timer = {}", delay);
    if (delay <= 0) return;

    const Text title{"ごはんがなくなりました", "The dogs' food has run out."};
    const Text text{"dedo「{}がおらん間は自分にまかせとき」",
                    "Dudederav: \"Make sure to leave things to me when yer not around, {}!\""};
    // A delay of 10 is raised to 45 seconds, but one of 0 or less has already returned above.
    LocalPushNotification::SetAndroidNotification(title, text.format(player.playerName), 1,
                                                  std::max(delay, SHORTEST_DELAY_SECONDS), CHANNEL);
}

void LocalPushNotification::RegisterChannel(const std::string& cannelId, const std::string& title,
                                            const std::string& description) {
    try {
        engine().service<Notifications>().registerChannel(cannelId, {title, description, true});
    } catch (const std::exception& failure) {
        // The failure is kept as text and goes no further, so Init carries on.
        GM->errorText = failure.what();
    }
}

void LocalPushNotification::AllClear() {
    engine().service<Notifications>().cancelScheduled();
    engine().desktop.removeNotifications();
}

void LocalPushNotification::SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount,
                                                   int elapsedTime, const std::string& cannelId) {
    const Notification notification{title, message, "Images/Notification/icon_stat_small",
                                    "Images/Notification/icon_stat_large", badgeCount};
    // The service takes a point in time, not a delay, hence the clock's local seconds are added.
    engine().service<Notifications>().schedule(cannelId, notification, engine().clock.localSeconds() + elapsedTime);
}
