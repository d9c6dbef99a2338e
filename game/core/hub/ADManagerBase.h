#pragma once
// The hub's ad service. The game shows only rewarded ads, which the player chooses to watch;
// interstitial and banner requests answer true and show nothing. The behaviour towards an ad
// network lives in a variant; this base has no network: no ad is ever loaded and a rewarded
// request completes at once with (false, false).
#include <string>

#include "engine/core/Component.h"
#include "game/core/hub/IGameManager.h"
#include "game/core/hub/VQRewardElement.h"

namespace cafe {

class ADManagerBase : public eng::Component, public IGameManager {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kMinimumAdRequestPeriod = 5.f;

    ManagerStatus status() const override { return _status; }
    // Starts only when a main-thread dispatcher sits on the same object.
    void Initialize() override;
    bool InitializeAdvertizing();
    virtual bool IsInitialized() const { return _bInitialized; }

    virtual bool IsRewardLoaded() const { return _IsRewardLoaded(); }
    bool IsInterstitalLoaded() const { return _IsIntestitialLoaded(); }
    bool IsBannerLoaded() const { return _IsBannerLoaded(); }
    // Refused (false, nothing called) for None or a missing callback. Otherwise the request's result
    // always arrives through the callback, exactly once.
    virtual bool ShowRewardVideo(const std::string& placeName, VQRewardElement::VQRewardADType rvType,
                                 const VQRewardValue& rewardValue, VQRewardCallback onComplete);
    virtual bool ShowBanner(bool /*bShow*/) { return true; }
    virtual bool ShowInterstitial(int /*currentLevelIndex*/) { return true; }

    bool CheckInterstitialCondition() const;
    void SetInterstialADTimer(float timerValue);
    void SetMinimumPlayTimeSinceInstallForInterstitialAD(float seconds) {
        _minimumPlayTimeSinceInstallFromAppInstall = seconds;
    }

    // Read by tests and the debug tools.
    float MinimumInterstitalPeriod() const { return _minimumInterstitalPeriod; }
    float ElapsedFromInterstitialShown() const { return _elapsedFromInterstitialShown; }
    float ElapsedAfterRewardADRequest() const { return _elapsedAfterRewardADRequest; }
    int AttemptReward() const { return _attemptReward; }
    int AttemptInterstitial() const { return _attemptInterstitial; }
    bool HasPendingReward() const { return bool(_OnRewardVideoComplete); }

protected:
    void Awake() override { _MyAwake(); }
    void Start() override { _MyStart(); }
    void Update() override;

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual bool _InitializeAdvertizing() { return true; }
    virtual bool _IsBannerLoaded() const { return false; }
    virtual bool _IsIntestitialLoaded() const { return false; }
    virtual bool _IsRewardLoaded() const { return false; }
    virtual bool _LoadBanner() { return false; }
    virtual bool _LoadIntestitial() { return false; }
    virtual bool _LoadReward() { return false; }
    virtual bool _ShowBanner(bool /*bShow*/) { return false; }
    virtual bool _ShowInterstitial() { return false; }
    virtual bool _ShowReward(const std::string& /*placeName*/) { return false; }
    // Calls the stored callback once and clears it; a second completion finds nothing.
    virtual void _InvokeCompleteRewardAD(bool success, bool complete);

    bool _IsPlayTimeEnoughToShowInterstitial() const;
    void _ResetElapsedTimeForInterstitialAD();
    void _OnBaseInterstitalLoaded() { _attemptInterstitial = 0; }
    void _OnBaseRewardLoaded() { _attemptReward = 0; }
    void _OnBaseInterstitalLoadFailed();
    void _OnBaseRewardLoadFailed();
    void _OnBaseInterstitialClosed();
    void _OnBaseRewardAdClosed(bool bSuccess, bool bComplete);
    // 2^min(n + 1, 6) seconds for the n-th consecutive failure.
    static float RetryDelay(int attemptsBefore);

    ManagerStatus _status = ManagerStatus::Shutdown;
    bool _bInitialized = false;
    float _minimumPlayTimeSinceInstallFromAppInstall = 0;
    float _minimumInterstitalPeriod = 0;
    bool _resetElapsedTimeFroInterstitialOnRV = true;
    int _minimumLevelIndexForShowingInterstitial = -1;
    bool _showInterstitalAutomatically = false;
    VQRewardCallback _OnRewardVideoComplete;
    VQRewardElement::VQRewardADType _rewardRVType = VQRewardElement::VQRewardADType::None;
    VQRewardValue _rewardValue = 0.f;
    float _elapsedFromInterstitialShown = 0;
    int _attemptInterstitial = 0;
    int _attemptReward = 0;
    float _elapsedAfterRewardADRequest = 0;
    float _elapsedAfterInterstitialADRequest = 0;
    float _minimumAdRequestPeriod = kMinimumAdRequestPeriod;
};

}  // namespace cafe
