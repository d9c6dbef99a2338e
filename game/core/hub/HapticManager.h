#pragma once
// The hub's vibration service: three impact strengths, named events mapped onto them, periodic
// vibration on three channels (one per strength) and a rate-limited short tap. Every vibration
// waits on the saved vibration option, read at each request. The cafe game itself only stops the
// channels when a level is prepared, so play never vibrates.
#include "engine/core/Component.h"
#include "game/core/hub/IGameManager.h"

namespace cafe {

class HapticManager : public eng::Component, public IGameManager {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kDefaultLightPeriod = 0.3f;
    static constexpr float kDefaultMediumPeriod = 0.5f;
    static constexpr float kDefaultHeavyPeriod = 0.5f;
    static constexpr float kShortInterval = 0.07f;

    ManagerStatus status() const override { return _status; }
    void Initialize() override { _status = ManagerStatus::Started; }

    // Impacts, each one preset of the device when vibration is on.
    virtual void HapticLightImpact();
    virtual void HapticMediumImpact();
    virtual void HapticHeavyImpact();

    // Named events.
    virtual void HapticsButtonClick();
    virtual void HapticsLevelSuccess();
    virtual void HapticsLevelFail();
    virtual void HapticsJewelRewarded();
    virtual void HapticsArriveAtFinishLine();
    virtual void HapticsMoneyObtained();

    // Periodic channels. A start on a running channel keeps its period; a stop puts the default
    // period back.
    virtual void HapticLightStart(float period = kDefaultLightPeriod);
    virtual void HapticLightStop();
    virtual void HapticMediumStart(float period = kDefaultMediumPeriod);
    virtual void HapticMediumStop();
    virtual void HapticHeavyStart(float period = kDefaultHeavyPeriod);
    virtual void HapticHeavyStop();
    // Every channel stopped; periods kept.
    virtual void HapticStopAll();
    // A light impact at most once per 0.07 s of game time.
    virtual void PlayShort();

    bool IsLightRunning() const { return _startLightHaptics; }
    bool IsMediumRunning() const { return _startMediumHaptics; }
    bool IsHeavyRunning() const { return _startHeavyHaptics; }
    float LightPeriod() const { return _lightHapticPeriod; }
    float MediumPeriod() const { return _mediumHapticPeriod; }
    float HeavyPeriod() const { return _heavyHapticPeriod; }

protected:
    void Update() override;

    void _HapticsStartLight(float period);
    void _HapticsStopLight();
    void _HapticsStartMedium(float period);
    void _HapticsStopMedium();
    void _HapticsStartHeavy(float period);
    void _HapticsStopHeavy();
    // Starts the channel (when stopped) and stops it `duration` game seconds later, whatever ran
    // in between: the delayed stop is never cancelled.
    void _HapticsLightFor(float duration, float period);
    void _HapticsMediumFor(float duration, float period);
    void _HapticsHeavyFor(float duration, float period);

    ManagerStatus _status = ManagerStatus::Shutdown;

private:
    bool _VibrationOn() const;
    void _After(float delay, void (HapticManager::*stop)());

    bool _startLightHaptics = false;
    bool _startMediumHaptics = false;
    bool _startHeavyHaptics = false;
    float _elapsedLightHaptics = 0.f;
    float _elapsedMediumHaptics = 0.f;
    float _elapsedHeavyHaptics = 0.f;
    float _lightHapticPeriod = kDefaultLightPeriod;
    float _mediumHapticPeriod = kDefaultMediumPeriod;
    float _heavyHapticPeriod = kDefaultHeavyPeriod;
    float _lastHapticTimeForShort = 0.f;
};

}  // namespace cafe
