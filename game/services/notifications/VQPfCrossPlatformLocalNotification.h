#pragma once
// An earlier, simpler reminder component over the device's notification service: registers its
// own channel on its first frame and clears every notification when the app regains focus. The
// game's reminders go through the notification manager; nothing calls this one.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/device/NotificationCentre.h"

namespace cafe {

class VQPfCrossPlatformLocalNotification : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    struct VQNotificationID {
        int32_t AndroidID = 0;
        std::string IOSID;
    };

    static constexpr const char* _androidChannelID = "brewhollow_notification_channel_1";
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

    static VQPfCrossPlatformLocalNotification* Instance();
    static bool HasInstance() { return _instance.Get() != nullptr; }
    // The service the component talks to (none: the desktop's logged one).
    void SetCentre(std::shared_ptr<eng::NotificationCentre> centre) { _centre = std::move(centre); }
    eng::NotificationCentre* Centre();

    VQNotificationID ScheduleNotification(const std::string& title, const std::string& message, int32_t seconds);
    VQNotificationID ScheduleWeeklyNotification(const std::string& title, const std::string& message, int32_t day,
                                                int32_t hour, int32_t minute);
    void CancelNotification(const VQNotificationID& id);
    void CancelAllNotifications();
    bool IsAutorizationComplete() const { return _isAutorizationComplete; }
    // A random identifier as 32 hexadecimal digits.
    static std::string _NextNotificatoinIDOfIOS();
    // Denied permission leaves the flag false.
    void Callbacks_PermissionDenied(const std::string& /*permission*/) {}
    void HandleFocus(bool hasFocus);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override { HandleFocus(hasFocus); }
    void _RequestPermission();

private:
    VQNotificationID _ScheduleNotificationDateTimeAndroid(const std::string& title, const std::string& message,
                                                           eng::DateTime deliveryTime);

    static inline eng::Ref<VQPfCrossPlatformLocalNotification> _instance;
    bool _removeAllNotificationOnForeground = true;
    std::string _androidLargeIcon = "icon_0";
    std::string _androidSmallIcon = "icon_1";
    bool _isAutorizationComplete = false;
    std::shared_ptr<eng::NotificationCentre> _centre;
};

}  // namespace cafe
