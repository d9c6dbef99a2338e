#pragma once
// The device's local-notification service: channels, one-shot notifications at a local time,
// cancelling and dismissing, the badge, the received callback and the permission request.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace eng {

struct LocalNotification {
    std::optional<int32_t> id;
    std::string title;
    std::string text;
    std::string data;
    int32_t badge = 0;
    bool showInForeground = true;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  // local
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

class NotificationCentre {
public:
    virtual ~NotificationCentre() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Sends under the notification's id, or under a new one when it has none; returns the id used.
    virtual int32_t Send(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAll() = 0;
    virtual void Dismiss(int32_t id) = 0;
    virtual void DismissAll() = 0;
    virtual std::optional<LocalNotification> LastOpened() const = 0;
    virtual void ClearBadge() = 0;
    virtual bool HasPermission() const = 0;
    // The answer arrives through `done` (at once where no question is asked).
    virtual void RequestPermission(std::function<void(bool granted)> done) = 0;
    void SetReceivedHandler(std::function<void(const LocalNotification&)> handler) { _onReceived = std::move(handler); }
    bool HasReceivedHandler() const { return bool(_onReceived); }

protected:
    void RaiseReceived(const LocalNotification& n) {
        if (_onReceived) _onReceived(n);
    }

private:
    std::function<void(const LocalNotification&)> _onReceived;
};

}  // namespace eng
