/*
 * Turns focus changes into notification manager calls: losing focus schedules the configured
 * weekly items, and regaining it cancels them, so each absence starts from an empty schedule.
 * Texts are stored as locale keys and looked up at scheduling time, in the language then in use.
 * Without a manager instance nothing happens.
 */
#include "game/services/notifications/VQLocalNotificationController.h"

#include "game/core/helpers/RandomGenerator.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/services/notifications/VQGameNotificationsManager.h"

namespace cafe {

void VQLocalNotificationController::Start() {
    if (VQGameNotificationsManager::HasInstance()) (void)VQGameNotificationsManager::Instance();
}

void VQLocalNotificationController::HandleFocus(bool hasFocus) {
    if (!VQGameNotificationsManager::HasInstance()) return;
    VQGameNotificationsManager* manager = VQGameNotificationsManager::Instance();
    if (hasFocus) {
        manager->CancelAllNotifications();
        if (manager->Platform()) manager->DismissAllNotifications();
        return;
    }
    for (const _VQNotificationItems& item : _weeklyNotification) {
        if (item.NotificationText.empty()) continue;
        // The draw needs a non-empty list, hence the check above; an index outside the list is
        // skipped below before it is used.
        const int index = RandomGenerator::Instance().GetRange(0, int(item.NotificationText.size()));
        if (!VQLocaleHandler::HasInstance()) continue;
        if (index < 0 || index >= int(item.NotificationText.size())) continue;
        const _VQNotificationTextData& text = item.NotificationText[size_t(index)];
        VQLocaleHandler* locale = VQLocaleHandler::Instance();
        // Without the override both hour and minute come from the controller's own fields, 20:00
        // unless configured otherwise; the item's Hour and Minute are then ignored.
        const int hour = item.OverrideDeliveryTime ? item.Hour : _fireTimeHour;
        const int minute = item.OverrideDeliveryTime ? item.Minute : _fireTimeMinute;
        manager->ScheduleWeeklyNotification(locale->GetLocalizedString(text.strLocaleKeyTitle),
                                            locale->GetLocalizedString(text.strLocaleKeyMessage), item.Day, hour,
                                            minute);
    }
}

}  // namespace cafe
