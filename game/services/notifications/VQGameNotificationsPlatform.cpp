/*
 * Wraps a shared eng::NotificationCentre: construction registers one channel, outgoing
 * notifications are copied and sent on it, and incoming ones are wrapped and raised through
 * NotificationReceived. With a null centre the object still answers, doing nothing: scheduling
 * returns false, permission is reported as refused and the last notification is null. The centre's
 * received handler holds a raw this, so Dispose, which the destructor runs, has to detach it
 * before the object goes.
 */
#include "game/services/notifications/VQGameNotificationsPlatform.h"

namespace cafe {

VQGameNotificationsPlatform::VQGameNotificationsPlatform(std::shared_ptr<eng::NotificationCentre> centre,
                                                         std::string channelId, std::string channelName,
                                                         std::string channelDescription)
    : _centre(std::move(centre)), _channelId(std::move(channelId)) {
    if (!_centre) return;
    // Uses the member _channelId, since the parameter was already moved from in the initialiser
    // list.
    _centre->RegisterChannel({_channelId, std::move(channelName), std::move(channelDescription), 3});
    _centre->SetReceivedHandler([this](const eng::LocalNotification& n) {
        NotificationReceived(std::make_shared<VQGameNotification>(n));
    });
}

VQGameNotificationsPlatform::~VQGameNotificationsPlatform() { Dispose(); }

bool VQGameNotificationsPlatform::ScheduleNotification(VQGameNotification* gameNotification,
                                                       eng::DateTime deliveryTime, const std::string& smallIcon,
                                                       const std::string& largeIcon) {
    if (!gameNotification || !_centre) return false;
    // Time and icons are set on a local copy; the caller's notification receives just the id that
    // Send returns, which CancelNotification and DismissNotification take later.
    eng::LocalNotification n = gameNotification->InternalNotification();
    n.fireTime = deliveryTime;
    n.smallIcon = smallIcon;
    n.largeIcon = largeIcon;
    gameNotification->SetId(_centre->Send(n, _channelId));
    return true;
}

void VQGameNotificationsPlatform::CancelNotification(int32_t id) {
    if (_centre) _centre->Cancel(id);
}

void VQGameNotificationsPlatform::CancelAllScheduledNotifications() {
    if (_centre) _centre->CancelAll();
}

void VQGameNotificationsPlatform::DismissNotification(int32_t id) {
    if (_centre) _centre->Dismiss(id);
}

void VQGameNotificationsPlatform::DismissAllDisplayedNotifications() {
    if (_centre) _centre->DismissAll();
}

std::shared_ptr<VQGameNotification> VQGameNotificationsPlatform::GetLastNotification() const {
    if (!_centre) return nullptr;
    auto last = _centre->LastOpened();
    return last ? std::make_shared<VQGameNotification>(*last) : nullptr;
}

void VQGameNotificationsPlatform::OnForeground() {
    if (_centre) _centre->ClearBadge();
}

void VQGameNotificationsPlatform::RequestNotificationPermission(std::function<void(bool)> done) {
    if (!_centre) {
        if (done) done(false);
        return;
    }
    _centre->RequestPermission(std::move(done));
}

void VQGameNotificationsPlatform::Dispose() {
    // Repeating this is harmless, and _centre is kept, so sending still works after it.
    if (_centre) _centre->SetReceivedHandler(nullptr);
}

}  // namespace cafe
