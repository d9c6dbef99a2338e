#pragma once
// The outside services as the scenes carry them: the hub's ad manager over the network the
// service settings choose, the analytics front door over the event log, the notification manager,
// the play scene's weekly reminders and the cover over a rewarded offer while no ad is loaded.
#include <filesystem>

#include "engine/device/ServiceSettings.h"
#include "engine/device/TestAdNetwork.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe {
class VQLocalNotificationController;
class VQPfUIADLoadChecker;
}  // namespace cafe

namespace cafe::content {

// The settings of the data folder the saves live in (or of $CAFE_SERVICES_FILE).
eng::ServiceSettings LoadServiceSettings();
// Adds the ad manager to the hub object (before the hub itself wakes and fetches it).
void AddAdManager(eng::GameObject& hub, const eng::ServiceSettings& settings);
// Adds the analytics front door and the notification manager to the hub object.
void AddHubServices(eng::GameObject& hub, const eng::ServiceSettings& settings);
// The test ad's panel texts in the player's language.
eng::TestAdNetwork::Texts TestAdTexts();
// The play scene's reminders: 20:00 on every weekday, three text pairs each.
VQLocalNotificationController* BuildReminders();
// A cover over `panel` (dark layer, turning ring, "Loading ad…") shown while no rewarded ad is
// loaded; the checker sits on the panel.
VQPfUIADLoadChecker* AddAdLoadCover(eng::Transform* panel);

}  // namespace cafe::content
