/*
 * Adds the outside services to the hub and builds the play scene's reminders and the cover for ad
 * offers. BuildHub loads the settings once, calls AddAdManager and later AddHubServices; that
 * order matters, because the second looks for the test ad network the first may have created. The
 * settings decide between the two ad managers and whether a network is made at all. Texts go
 * through Term, which falls back to English.
 */
#include "content/services/ServicesContent.h"

#include <memory>

#include "content/ui/style/UIStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/EventLogAnalytics.h"
#include "engine/device/LoggedNotificationCentre.h"
#include "engine/device/TestAdNetwork.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/AnalyticsGameService.h"
#include "game/core/hub/AnalyticsWrapper.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/services/ads/ADManagerMediation.h"
#include "game/services/ads/ADManagerPMK.h"
#include "game/services/ads/VQPfUIADLoadChecker.h"
#include "game/services/analytics/AnalyticsAttribution.h"
#include "game/services/analytics/AnalyticsInstallTracker.h"
#include "game/services/notifications/VQGameNotificationsManager.h"
#include "game/services/notifications/VQLocalNotificationController.h"
#include "game/ui/banners/VQUISpinRotation.h"

// The one place that writes the underscore fields of the reminder controller and the load checker;
// the builders below go through it.
template <>
struct eng::Designer<struct ServicesTag> {
    static void Reminders(cafe::VQLocalNotificationController& c, int hour, int minute,
                          std::vector<cafe::VQLocalNotificationController::_VQNotificationItems> items) {
        c._fireTimeHour = hour;
        c._fireTimeMinute = minute;
        c._weeklyNotification = std::move(items);
    }
    static void Checker(cafe::VQPfUIADLoadChecker& c, eng::Transform* pivot) { c._pivot = pivot; }
};

namespace cafe::content {

namespace {

using Designer = eng::Designer<ServicesTag>;

std::string Term(const char* key, const char* english) {
    // Asks first, because calling Instance() could create the handler here as a side effect.
    // Before the handler exists the English text is used.
    if (!VQLocaleHandler::HasInstance()) return english;
    std::string text = VQLocaleHandler::Instance()->GetLocalizedString(key);
    // An empty text, or the key handed back unchanged, counts as untranslated: if "TestAdTitle"
    // comes back as "TestAdTitle", the result is "Test ad".
    return text.empty() || text == key ? std::string(english) : text;
}

}  // namespace

eng::ServiceSettings LoadServiceSettings() { return eng::ServiceSettings::LoadFor(ArchivePaths::Root()); }

void AddAdManager(eng::GameObject& hub, const eng::ServiceSettings& settings) {
    // The kit variant: rewarded ads through the publisher kit's ads manager and its own network.
    if (settings.KitAds()) {
        // No network is made here, since BuildKit gives the kit's own ads manager its network.
        hub.AddComponent<ADManagerPMK>();
        return;
    }
    // The designer gates stay at their defaults: no install or period gate, the rewarded ad restarts
    // the interstitial timer, no level gate, no automatic interstitials.
    auto* ads = hub.AddComponent<ADManagerMediation>();
    // The units are set even with ads off, as the check for that comes after.
    ads->SetUnits({settings.mediationSdkKey, settings.bannerUnit, settings.interstitialUnit, settings.rewardedUnit});
    // With ads off the manager still sits on the hub, so code that fetches it finds one, but it
    // has no network.
    if (settings.AdsOff()) return;
    auto* go = eng::GameObject::Create("TestAdNetwork");
    // The network is a root object and not a child of the hub, so it has to be kept across scene
    // loads by itself. Otherwise the ad manager would be left pointing at a destroyed component.
    eng::SceneManager::DontDestroyOnLoad(go);
    auto* network = go->AddComponent<eng::TestAdNetwork>();
    network->Configure(settings.testLoadSeconds, settings.testAdSeconds);
    ads->SetNetworkComponent(network);
}

void AddHubServices(eng::GameObject& hub, const eng::ServiceSettings& settings) {
    // The service is put in place before the wrapper joins the hub, so it is there when the
    // wrapper wakes.
    AnalyticsGameService::SetService(std::make_shared<eng::EventLogAnalytics>(
        ArchivePaths::Root(), settings.analyticsMaxLogBytes, settings.analyticsKeptFiles, "game"));
    AnalyticsAttribution::Instance()->SetTokens(settings.attributionInterstitialToken, settings.attributionRewardToken);
    AnalyticsInstallTracker::Instance()->SetDevKey(settings.installTrackerDevKey);
    hub.AddComponent<AnalyticsWrapper>();
    auto centre = std::make_shared<eng::LoggedNotificationCentre>();
    centre->SetUseWindowPresenter(settings.notificationsMessageBox);
    // Likewise set before the manager is added. The manager class and this function share
    // ownership of the centre, so it outlives this call.
    VQGameNotificationsManager::SetCentre(centre);
    hub.AddComponent<VQGameNotificationsManager>();
    // Finds nothing when ads are off, and then there is no one to give the texts to.
    if (eng::TestAdNetwork* network = eng::FindObjectOfType<eng::TestAdNetwork>())
        network->SetTexts(TestAdTexts());
}

eng::TestAdNetwork::Texts TestAdTexts() {
    return {Term("TestAdTitle", "Test ad"), Term("TestAdRewardEarned", "Reward earned"), "X"};
}

VQLocalNotificationController* BuildReminders() {
    using C = VQLocalNotificationController;
    std::vector<C::_VQNotificationTextData> texts{
        {"Notif_Daily_1_Title", "Notif_Daily_1_Body"},
        {"Notif_Daily_2_Title", "Notif_Daily_2_Body"},
        {"Notif_Daily_3_Title", "Notif_Daily_3_Body"},
    };
    std::vector<C::_VQNotificationItems> items;
    // Seven entries, days 0 to 6, each at 20:00 with the same three text pairs. The hour and
    // minute passed to Reminders below repeat this time, so change them together.
    for (int day = 0; day < 7; ++day)
        items.push_back({day, false, 20, 0, texts});
    auto* controller = eng::GameObject::Create("VQLocalNotificationController")->AddComponent<C>();
    Designer::Reminders(*controller, 20, 0, std::move(items));
    return controller;
}

VQPfUIADLoadChecker* AddAdLoadCover(eng::Transform* panel) {
    // A missing panel builds nothing and gives null, so callers have to expect a null checker.
    if (!panel) return nullptr;
    // Stretched over the whole panel, whatever its size.
    eng::RectTransform* cover = eng::UIFactory::CreateRect("AdLoadingCover", panel, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* dark = cover->gameObject()->AddComponent<eng::Image>();
    dark->SetColor(UIStyle::kDim);
    // Touches still reach the offer: with no ad its tap says so.
    dark->SetRaycastTarget(false);
    eng::Image* ring = UIStyle::Icon("Ring", cover, "Sprites/UI/PendingRing", {0, 30}, {128, 128});
    // Turns the ring alone; the label below is a child of the cover and stays upright.
    ring->gameObject()->AddComponent<VQUISpinRotation>();
    UIStyle::Label("Description", cover, Term("TextLoadingAd", "Loading ad\u2026"), UIStyle::kTextSmall, {0, -76},
                   {480, 60}, UIStyle::kWhite, true);
    // Sits on the panel and not on the cover, so hiding the cover does not switch off the checker
    // that has to show it again.
    auto* checker = panel->gameObject()->AddComponent<VQPfUIADLoadChecker>();
    Designer::Checker(*checker, cover);
    return checker;
}

}  // namespace cafe::content
