/*
 * Shows notifications through libnotify and keeps a reference to each bubble that the desktop
 * took, so that removeAll can close it later. Bubbles from an earlier run have no object here and
 * are closed by id alone.
 */
#include "platform/desktop_notifier.h"

#include "platform/log.h"
#include "platform/resources.h"

#include <libnotify/notify.h>

/// Most desktops read the text as markup, and it may hold a name that the player typed.
std::string DesktopNotifier::plainText(const std::string& text) {
    GList* abilities = notify_get_server_caps();
    const bool readsMarkup = g_list_find_custom(abilities, "body-markup", reinterpret_cast<GCompareFunc>(g_strcmp0));
    g_list_free_full(abilities, g_free);
    // The ampersand goes first: done last, it would also escape the ampersands that the other two
    // replacements bring in.
    return readsMarkup ? replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;") : text;
}

DesktopNotifier::DesktopNotifier(const std::string& appName) {
    notify_init(appName.c_str());
}

DesktopNotifier::~DesktopNotifier() {
    // Comes before notify_uninit, since closing a bubble still needs the library.
    removeAll();
    notify_uninit();
}

void DesktopNotifier::show(const Notification& notification) {
    NotifyNotification* bubble =
        notify_notification_new(notification.title.c_str(), plainText(notification.text).c_str(),
                                resources::pictureFile(notification.smallIcon).c_str());
    notify_notification_set_hint_string(bubble, "image-path", resources::pictureFile(notification.largeIcon).c_str());
    notify_notification_set_urgency(bubble, notification.isImportant ? NOTIFY_URGENCY_NORMAL : NOTIFY_URGENCY_LOW);
    // On success the reference passes to the list, and removeAll drops it.
    if (notify_notification_show(bubble, nullptr)) return shown.push_back(bubble);
    Log("The desktop did not take the notification \"{}\"", notification.title);
    g_object_unref(bubble);
}

void DesktopNotifier::removeAll() {
    for (NotifyNotification* bubble : std::exchange(shown, {})) {
        notify_notification_close(bubble, nullptr);
        g_object_unref(bubble);
    }
}

void DesktopNotifier::close(std::uint32_t id) {
    // A larger id would turn negative in the cast to gint.
    if (id > G_MAXINT32) return;
    NotifyNotification* bubble = notify_notification_new("", nullptr, nullptr);
    // The close request names a notification by its id, so an empty bubble that borrows the id
    // will do.
    g_object_set(bubble, "id", static_cast<gint>(id), nullptr);
    // The player may have closed it already.
    notify_notification_close(bubble, nullptr);
    g_object_unref(bubble);
}
