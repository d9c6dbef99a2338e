#pragma once
// The thin client of the game-analytics service behind the front door: progression, design and
// ad events. Every send is ignored until Initialize; the service itself is the platform's, set
// once at start-up (none: events go nowhere).
#include <memory>
#include <optional>
#include <string>

#include "engine/device/AnalyticsService.h"
#include "game/core/hub/VQRewardElement.h"

namespace cafe {

class AnalyticsGameService {
public:
    // The ad network named in the ad events.
    static constexpr const char* kAdNetworkName = "mediation";

    static AnalyticsGameService* Instance();
    // Hands the platform's service to the client (null: none).
    static void SetService(std::shared_ptr<eng::AnalyticsService> service);
    static eng::AnalyticsService* Service();

    void Initialize();
    bool IsInitialized() const { return _bInitialized; }

    void AddNewProgressionEvent(eng::ProgressionStatus status, const std::string& progression01,
                                const std::string& progression02 = {}, const std::string& progression03 = {},
                                std::optional<int> score = std::nullopt);
    void AddNewDesignEvent(const std::string& eventName, float eventValue);
    // Placement: the reward type's name, or its number when the enum has no name for it.
    void AddNewADEventReward(VQRewardElement::VQRewardADType rewardType);
    void AddNewADEventInterstitial();
    void Flush();

    // Forgets the initialised state (tests start each run afresh).
    static void ResetForTests();

private:
    bool _bInitialized = false;
};

}  // namespace cafe
