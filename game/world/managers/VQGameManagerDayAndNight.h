#pragma once
// The cafe's day clock: game seconds since midnight, run at the cafe's time speed from opening to
// closing, kept in the cafe's day-and-night record, dimming the scene light in the late afternoon.
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/world/managers/VQGameManagerBase.h"

namespace eng {
class Light;
}

namespace cafe {

class IArchiveWorldClock;

class VQGameManagerDayAndNight : public VQGameManagerBase {
    ENG_DESIGNER_ACCESS;

public:
    using ClosingCallback = eng::BoundCallback<>;

    eng::TimeSpan GetCurrentTime() const;
    float GetCurrentSeconds() const { return _elapsedSecond; }
    bool IsTimeCafeClosed() const { return _isCafeClosingTime; }
    bool IsPaused() const { return _pause; }
    // From the cafe's day-and-night record; 0 without a save manager or cafe record.
    int GetCurrentDay() const;
    void Pause() { _pause = true; }
    void Resume() { _pause = false; }
    // A restored clock; sets the closing flag when its hour has reached closing (never clears it,
    // never calls the listener, never pauses).
    void ResetElapsedSecondsWith(float seconds);
    void ResetToStartingTime(float seconds) { _elapsedSecond = seconds; }
    // The clock step with both time steps 0.
    void ForceUpdateTime();
    void MoveToNextDay(bool updateArchive);
    // Working seconds (opening to closing of each day) since a saved moment; 999999 when an input
    // is negative or the hubs, the cafe record or the tables are missing.
    float ElapsedSecondsForWorkingHour(int fromDay, float fromSecond) const;
    float RemainedSecondsToClosingTime() const;
    // One slot: replaces the earlier listener and, when closing time has already come, calls it.
    void RegisterEvent_CafeClosing(ClosingCallback callback);
    // Clears the slot only when the same receiver and member are passed.
    void UnrgisterEvent_CafeClosing(const ClosingCallback& callback);

    // The sky and ambient parts of the light step for a factor.
    void _SetBrightnessFactor(float factor);

    void _OnAwake() override;
    void _OnStart() override;
    void _OnUpdate() override;
    void _OnStopGame() override {}
    void Cleanup() override;

    // The light the clock dims, if it has one now.
    eng::Light* DirectionalLight() const;

    // The clock step with a scaled step and an unscaled step; the light step.
    void _UpdateClock(float dt, float unscaledDt);
    void _UpdateLight();

protected:
    void OnDestroy() override;

private:
    // The current light factor 0..1 and its intensity for a clock value.
    float _LightFactorAt(float seconds, float* intensity) const;
    void _WriteRecord(bool saveNow);

    int LightDarkingStartHour = 16;
    int LightDarkingEndHour = 19;
    float _lightIntensityBright = 1;
    float _lightIntensityDark = 0;
    bool _useSkyboxExposure = false;
    float _skyboxExposureBright = 1;
    float _skyboxExposureDark = 0.2f;
    bool _useAbmientColor = true;
    eng::Color _colAmbientBright{0.74f, 0.74f, 0.74f, 1};
    eng::Color _colAmbientDark{0.377f, 0.377f, 0.377f, 1};
    eng::Ref<eng::Light> _directionalLight;
    float _lightDarkingStartSeconds = 0;
    float _lightDarkingEndSeconds = 0;
    ClosingCallback _OnCafeClosing;
    float _elapsedSecond = 0;
    float _elapsedFromLastSave = 0;
    bool _pause = false;
    bool _isCafeClosingTime = false;

    // Installed in the record links while this clock exists.
    std::shared_ptr<IArchiveWorldClock> _archiveClock;
};

}  // namespace cafe
