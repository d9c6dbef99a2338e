#pragma once
// The manager's way to the device's notification service: opens the channel, sends, cancels and
// dismisses, clears the badge and re-raises received notifications wrapped.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "engine/device/NotificationCentre.h"
#include "game/services/notifications/VQGameNotification.h"

namespace cafe {

class VQGameNotificationsPlatform {
public:
    VQGameNotificationsPlatform(std::shared_ptr<eng::NotificationCentre> centre, std::string channelId,
                                std::string channelName, std::string channelDescription);
    ~VQGameNotificationsPlatform();

    std::shared_ptr<VQGameNotification> CreateNotification() const { return std::make_shared<VQGameNotification>(); }
    // Sends once at deliveryTime (icons given), storing the id used; false without a notification.
    bool ScheduleNotification(VQGameNotification* gameNotification, eng::DateTime deliveryTime,
                              const std::string& smallIcon = {}, const std::string& largeIcon = {});
    void CancelNotification(int32_t id);
    void CancelAllScheduledNotifications();
    void DismissNotification(int32_t id);
    void DismissAllDisplayedNotifications();
    std::shared_ptr<VQGameNotification> GetLastNotification() const;
    void OnForeground();
    void OnBackground() {}
    void RequestNotificationPermission(std::function<void(bool)> done);
    void Dispose();

    eng::NotificationCentre* Centre() const { return _centre.get(); }
    const std::string& ChannelId() const { return _channelId; }

    eng::Signal<std::shared_ptr<VQGameNotification>> NotificationReceived;

private:
    std::shared_ptr<eng::NotificationCentre> _centre;
    std::string _channelId;
};

}  // namespace cafe
