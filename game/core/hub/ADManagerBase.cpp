/*
 * Applies the timing, retry and completion rules around interstitial and reward ads. Initialize
 * needs the main-thread dispatcher before it starts the ad service and requests the first ads.
 * Update advances the timers that limit requests and automatic interstitials. A reward request
 * stores its callback, type and value together, and _InvokeCompleteRewardAD answers it once,
 * whether the ad was shown, failed or was replaced by a newer request.
 */
#include "game/core/hub/ADManagerBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/hub/AnalyticsWrapper.h"
#include "game/core/hub/MainThreadDispatcher.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void ADManagerBase::Initialize() {
    if (!gameObject() || !gameObject()->GetComponent<MainThreadDispatcher>()) {
        // Outside services call back through the dispatcher; without one the ads stay off.
        eng::Log::Error("Ad manager: no main-thread dispatcher on the hub object; ads stay off");
        return;
    }
    InitializeAdvertizing();
    _status = ManagerStatus::Started;
}

bool ADManagerBase::InitializeAdvertizing() {
    // A repeated call reports success without requesting ads again. If the service fails to start,
    // nothing is loaded and a later call can try again.
    if (IsInitialized()) return true;
    if (!_InitializeAdvertizing()) return false;
    _LoadIntestitial();
    _LoadReward();
    _bInitialized = true;
    return true;
}

void ADManagerBase::Update() {
    const float dt = eng::Time::deltaTime();
    _elapsedAfterInterstitialADRequest += dt;
    _elapsedAfterRewardADRequest += dt;
    _elapsedFromInterstitialShown += dt;
    if (_showInterstitalAutomatically && _elapsedFromInterstitialShown >= _minimumInterstitalPeriod) {
        ShowInterstitial(-1);
        // The timer restarts whatever the outcome, so the next automatic try waits a full period
        // instead of coming on the next frame.
        _elapsedFromInterstitialShown = 0;
    }
    _MyUpdate();
}

bool ADManagerBase::ShowRewardVideo(const std::string& placeName, VQRewardElement::VQRewardADType rvType,
                                    const VQRewardValue& rewardValue, VQRewardCallback onComplete) {
    // Refused before any state changes: the callback is not called and an earlier request stays
    // pending.
    if (rvType == VQRewardElement::VQRewardADType::None || !onComplete) return false;
    // A request still waiting is answered first, so no caller is left without its completion.
    _InvokeCompleteRewardAD(false, false);
    _OnRewardVideoComplete = std::move(onComplete);
    _rewardRVType = rvType;
    _rewardValue = rewardValue;
    if (_IsRewardLoaded()) {
        if (_ShowReward(placeName)) {
            if (AnalyticsWrapper::HasInstance()) AnalyticsWrapper::Instance()->AddLogEventADRewardVideo(rvType, rewardValue);
            return true;
        }
    } else if (_elapsedAfterRewardADRequest > _minimumAdRequestPeriod) {
        _LoadReward();
        _elapsedAfterRewardADRequest = 0;
    }
    _InvokeCompleteRewardAD(false, false);
    return false;
}

void ADManagerBase::_InvokeCompleteRewardAD(bool success, bool complete) {
    if (!_OnRewardVideoComplete) return;
    if (success && complete && AnalyticsWrapper::HasInstance())
        AnalyticsWrapper::Instance()->AddLogEventADRewardVideo(_rewardRVType, _rewardValue);
    // The callback is moved out and the member cleared before the call, so the callback may start
    // a new reward request without having it wiped afterwards.
    VQRewardCallback callback = std::move(_OnRewardVideoComplete);
    _OnRewardVideoComplete = nullptr;
    callback(success, complete, _rewardRVType, _rewardValue);
}

bool ADManagerBase::CheckInterstitialCondition() const {
    // A limit of zero or less switches the check off; otherwise missing archive data counts as
    // "not yet".
    if (_minimumPlayTimeSinceInstallFromAppInstall <= 0) return true;
    if (!Managers::HasInstance()) return false;
    ArchiveManager* archive = Managers::Instance()->Archive();
    if (!archive) return false;
    return archive->AppInfo().TotalSecondsSinceAppInstall >= _minimumPlayTimeSinceInstallFromAppInstall;
}

bool ADManagerBase::_IsPlayTimeEnoughToShowInterstitial() const {
    return _minimumInterstitalPeriod <= 0 || _elapsedFromInterstitialShown >= _minimumInterstitalPeriod;
}

void ADManagerBase::SetInterstialADTimer(float timerValue) {
    _minimumInterstitalPeriod = timerValue <= 0 ? 60.f : timerValue;
}

void ADManagerBase::_ResetElapsedTimeForInterstitialAD() {
    if (_resetElapsedTimeFroInterstitialOnRV) _elapsedFromInterstitialShown = 0;
}

// Doubles the wait with each failure and caps it: 0 earlier attempts give 2 seconds, 1 gives 4,
// and 5 or more give 64. Negative counts are treated as 0.
float ADManagerBase::RetryDelay(int attemptsBefore) {
    return std::pow(2.f, float(std::min(std::max(attemptsBefore, 0) + 1, 6)));
}

void ADManagerBase::_OnBaseInterstitalLoadFailed() {
    // Taken before the counter goes up, so the first failure waits the shortest time.
    const float delay = RetryDelay(_attemptInterstitial);
    ++_attemptInterstitial;
    if (!Managers::HasInstance()) return;
    eng::Ref<ADManagerBase> self(this);
    // The lambda holds a reference it can test, so a manager destroyed during the wait is skipped.
    Managers::Instance()->InvokeDelayFunction(delay, [self] {
        if (ADManagerBase* m = self.Get()) m->_LoadIntestitial();
    });
}

void ADManagerBase::_OnBaseRewardLoadFailed() {
    const float delay = RetryDelay(_attemptReward);
    ++_attemptReward;
    if (!Managers::HasInstance()) return;
    eng::Ref<ADManagerBase> self(this);
    Managers::Instance()->InvokeDelayFunction(delay, [self] {
        if (ADManagerBase* m = self.Get()) m->_LoadReward();
    });
}

void ADManagerBase::_OnBaseInterstitialClosed() {
    _elapsedFromInterstitialShown = 0;
    _LoadIntestitial();
}

void ADManagerBase::_OnBaseRewardAdClosed(bool bSuccess, bool bComplete) {
    if (bSuccess && _resetElapsedTimeFroInterstitialOnRV) _elapsedFromInterstitialShown = 0;
    // The next ad is requested before the callback runs, so loading is already under way if the
    // callback asks for another.
    _LoadReward();
    _InvokeCompleteRewardAD(bSuccess, bComplete);
}

}  // namespace cafe
