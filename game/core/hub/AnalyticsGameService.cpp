/*
 * Forwards progression, design and ad events to the platform service held in one slot shared by
 * the whole process. A send needs both the initialised flag and a service; when either is absent
 * the event is dropped, not queued. Initialize starts the service that is in the slot at that
 * moment, so SetService belongs before it. Flush needs only a service and ignores the flag.
 */
#include "game/core/hub/AnalyticsGameService.h"

#include <vector>

namespace cafe {

namespace {

// The slot is built on first use, so callers do not depend on the order in which static objects
// are constructed. It is returned by reference so that SetService can replace the pointer in
// place.
std::shared_ptr<eng::AnalyticsService>& ServiceSlot() {
    static std::shared_ptr<eng::AnalyticsService> service;
    return service;
}

}  // namespace

AnalyticsGameService* AnalyticsGameService::Instance() {
    static AnalyticsGameService instance;
    return &instance;
}

void AnalyticsGameService::SetService(std::shared_ptr<eng::AnalyticsService> service) {
    // The outgoing service is flushed before the slot lets go of it, since later Flush calls reach
    // only its successor.
    if (ServiceSlot()) ServiceSlot()->Flush();
    ServiceSlot() = std::move(service);
}

eng::AnalyticsService* AnalyticsGameService::Service() { return ServiceSlot().get(); }

void AnalyticsGameService::ResetForTests() { Instance()->_bInitialized = false; }

void AnalyticsGameService::Initialize() {
    if (eng::AnalyticsService* s = Service()) s->Initialize();
    _bInitialized = true;
}

void AnalyticsGameService::AddNewProgressionEvent(eng::ProgressionStatus status, const std::string& progression01,
                                                  const std::string& progression02,
                                                  const std::string& progression03, std::optional<int> score) {
    eng::AnalyticsService* s = Service();
    if (!_bInitialized || !s) return;
    std::vector<std::string> texts{progression01};
    // An empty middle text is kept when a third follows, so the third stays in its position: ("7",
    // "", "x") sends three texts, ("7", "2.5") two, and ("7") one.
    if (!progression02.empty() || !progression03.empty()) texts.push_back(progression02);
    if (!progression03.empty()) texts.push_back(progression03);
    s->Progression(status, texts, score);
}

void AnalyticsGameService::AddNewDesignEvent(const std::string& eventName, float eventValue) {
    eng::AnalyticsService* s = Service();
    if (!_bInitialized || !s) return;
    s->Design(eventName, eventValue);
}

void AnalyticsGameService::AddNewADEventReward(VQRewardElement::VQRewardADType rewardType) {
    eng::AnalyticsService* s = Service();
    if (!_bInitialized || !s) return;
    std::string placement = VQRewardElement::NameOf(rewardType);
    // A reward type without a name is still told apart from the others by its number.
    if (placement.empty()) placement = std::to_string(static_cast<int>(rewardType));
    s->Ad(eng::AdAnalyticsAction::Show, eng::AdAnalyticsType::RewardedVideo, kAdNetworkName, placement);
}

void AnalyticsGameService::AddNewADEventInterstitial() {
    eng::AnalyticsService* s = Service();
    if (!_bInitialized || !s) return;
    s->Ad(eng::AdAnalyticsAction::Show, eng::AdAnalyticsType::Interstitial, kAdNetworkName, "interstitial");
}

void AnalyticsGameService::Flush() {
    if (eng::AnalyticsService* s = Service()) s->Flush();
}

}  // namespace cafe
