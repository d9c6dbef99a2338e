/*
 * Keeps one scene-surviving component that builds notifications and sends them through its centre
 * on a fixed channel. Awake settles which instance stays, Start registers the channel, and both
 * scheduling methods work out a delivery time and meet in _ScheduleNotificationDateTimeAndroid.
 * Regaining focus cancels what was scheduled while _removeAllNotificationOnForeground is set.
 */
#include "game/services/notifications/VQPfCrossPlatformLocalNotification.h"

#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/LoggedNotificationCentre.h"

namespace cafe {

// Falls back to a scene search when _instance is empty, for example before Awake has run;
// HasInstance makes no such search and can be false while this finds one.
VQPfCrossPlatformLocalNotification* VQPfCrossPlatformLocalNotification::Instance() {
    if (auto* c = _instance.Get()) return c;
    return eng::FindObjectOfType<VQPfCrossPlatformLocalNotification>();
}

// Creates the logged centre on first use if SetCentre gave none, so callers here use the result
// without a null test.
eng::NotificationCentre* VQPfCrossPlatformLocalNotification::Centre() {
    if (!_centre) _centre = std::make_shared<eng::LoggedNotificationCentre>();
    return _centre.get();
}

void VQPfCrossPlatformLocalNotification::Awake() {
    // A second instance destroys its own game object and leaves _instance alone.
    if (auto* other = _instance.Get(); other && other != this) {
        eng::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    eng::SceneManager::DontDestroyOnLoad(gameObject());
}

void VQPfCrossPlatformLocalNotification::OnDestroy() {
    // The comparison keeps a destroyed duplicate from clearing the surviving instance.
    if (_instance.Get() == this) _instance = nullptr;
}

void VQPfCrossPlatformLocalNotification::Start() {
    // Registers on the centre held at this moment; one passed to SetCentre later does not get the
    // channel from here.
    Centre()->RegisterChannel({_androidChannelID, "Default Channel", "Generic Notification", 3});
}

void VQPfCrossPlatformLocalNotification::_RequestPermission() {
    eng::NotificationCentre* centre = Centre();
    if (centre->HasPermission()) {
        _isAutorizationComplete = true;
        return;
    }
    // The answer may arrive after this component is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    eng::Ref<VQPfCrossPlatformLocalNotification> self(this);
    centre->RequestPermission([self](bool granted) {
        if (auto* c = self.Get()) c->_isAutorizationComplete = granted;
    });
}

VQPfCrossPlatformLocalNotification::VQNotificationID
VQPfCrossPlatformLocalNotification::_ScheduleNotificationDateTimeAndroid(const std::string& title,
                                                                         const std::string& message,
                                                                         eng::DateTime deliveryTime) {
    eng::LocalNotification n;
    n.title = title;
    n.text = message;
    n.smallIcon = _androidSmallIcon;
    n.largeIcon = _androidLargeIcon;
    n.fireTime = deliveryTime;
    return VQNotificationID{Centre()->Send(n, _androidChannelID), {}};
}

VQPfCrossPlatformLocalNotification::VQNotificationID VQPfCrossPlatformLocalNotification::ScheduleNotification(
    const std::string& title, const std::string& message, int32_t seconds) {
    return _ScheduleNotificationDateTimeAndroid(title, message, eng::Clock::Now().AddSeconds(seconds));
}

VQPfCrossPlatformLocalNotification::VQNotificationID VQPfCrossPlatformLocalNotification::ScheduleWeeklyNotification(
    const std::string& title, const std::string& message, int32_t day, int32_t hour, int32_t minute) {
    // Days run from Sunday 0 to Saturday 6; anything else returns id 0 and sends nothing.
    if (day < 0 || day > 6) return VQNotificationID{0, {}};
    const eng::DateTime now = eng::Clock::Now();
    // Starts from today's midnight plus the requested time, then steps day by day to the wanted
    // weekday. On a Wednesday (3) with day 1, five steps pass through 4, 5, 6 and 0 to reach
    // Monday.
    eng::DateTime when = now.Date().Add(
        eng::TimeSpan{int64_t(hour) * eng::TimeSpan::TicksPerHour + int64_t(minute) * eng::TimeSpan::TicksPerMinute});
    when.kind = now.kind;
    // Unlike the manager's weekly reminder, a time already gone today is not moved on first.
    for (int i = 0; i < 7 && when.DayOfWeek() != day; ++i)
        when = when.AddDays(1);
    return _ScheduleNotificationDateTimeAndroid(title, message, when);
}

void VQPfCrossPlatformLocalNotification::CancelNotification(const VQNotificationID& id) {
    Centre()->Cancel(id.AndroidID);
}

void VQPfCrossPlatformLocalNotification::CancelAllNotifications() { Centre()->CancelAll(); }

std::string VQPfCrossPlatformLocalNotification::_NextNotificatoinIDOfIOS() {
    static std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i)
        out += hex[rd() & 15u];
    return out;
}

void VQPfCrossPlatformLocalNotification::HandleFocus(bool hasFocus) {
    if (hasFocus && _removeAllNotificationOnForeground) CancelAllNotifications();
}

}  // namespace cafe
