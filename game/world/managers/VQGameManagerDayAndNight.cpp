/*
 * Advances the cafe's clock each frame, stops it at the closing hour and fades the scene light to
 * match. _OnUpdate runs the clock step before the light step, so the light follows the second just
 * computed. _elapsedSecond is the live value; _WriteRecord copies it into the current cafe's
 * record, which ElapsedSecondsForWorkingHour reads back. Reaching closing sets _pause, which halts
 * both steps. MoveToNextDay resets the second and the closing flag but leaves the pause to Resume
 * or Cleanup.
 */
#include "game/world/managers/VQGameManagerDayAndNight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveLinks.h"
#include "game/data/archive/framework/IArchiveWorldClock.h"
#include "game/data/static/VQStaticDataCafeOption.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {

namespace {

constexpr float kUnknownWorkingSeconds = 999999.f;
constexpr const char* kLightName = "Directional Light";

int HourOf(float seconds) {
    return eng::TimeSpan::FromSeconds(seconds).Hours();
}

// The clock as the staff record reads it, while this clock exists.
class WorldClockLink : public IArchiveWorldClock {
public:
    // The reference is tested on each call, so a link that outlives its clock answers day 0,
    // second 0 and 999999 working seconds instead of reaching a destroyed object.
    explicit WorldClockLink(VQGameManagerDayAndNight* clock) : _clock(clock) {}
    int CurrentDay() const override { return _clock ? _clock->GetCurrentDay() : 0; }
    float ElapsedSeconds() const override { return _clock ? _clock->GetCurrentSeconds() : 0; }
    float ElapsedSecondsForWorkingHour(int startDay, float startSecond) const override {
        return _clock ? _clock->ElapsedSecondsForWorkingHour(startDay, startSecond) : kUnknownWorkingSeconds;
    }

private:
    eng::Ref<VQGameManagerDayAndNight> _clock;
};

}  // namespace

// The darkening hours are turned into seconds once, here: 16 and 19 become 57600 and 68400.
// Changing the hour fields later does not move the fade.
void VQGameManagerDayAndNight::_OnAwake() {
    _lightDarkingStartSeconds = float(LightDarkingStartHour) * 3600.f;
    _lightDarkingEndSeconds = float(LightDarkingEndHour) * 3600.f;
    _archiveClock = std::make_shared<WorldClockLink>(this);
    ArchiveLinks::SetWorldClock(_archiveClock);
}

void VQGameManagerDayAndNight::OnDestroy() {
    // Takes the link down only while it is still the installed one, so a clock that awoke later
    // and put in its own link keeps it.
    if (_archiveClock && ArchiveLinks::WorldClock() == _archiveClock.get())
        ArchiveLinks::SetWorldClock(nullptr);
    _archiveClock.reset();
}

// Starts the day at opening, so an opening hour of 9 gives second 32400. Without the option table
// the second stays as it was.
void VQGameManagerDayAndNight::_OnStart() {
    // The tables' load-time check reports hours the day cannot run on (closing past 23, opening
    // at or after closing).
    if (const VQStaticDataCafeOption* option = VQGameManager::CafeOption())
        _elapsedSecond = float(option->OpeningHour) * 3600.f;
}

void VQGameManagerDayAndNight::_OnUpdate() {
    _UpdateClock(eng::Time::deltaTime(), eng::Time::unscaledDeltaTime());
    _UpdateLight();
}

// Zero steps move no time, but the closing check and the record write still run, under the same
// conditions as a normal step.
void VQGameManagerDayAndNight::ForceUpdateTime() {
    _UpdateClock(0, 0);
}

eng::TimeSpan VQGameManagerDayAndNight::GetCurrentTime() const {
    return eng::TimeSpan::FromSeconds(_elapsedSecond);
}

int VQGameManagerDayAndNight::GetCurrentDay() const {
    ArchiveCityDataWrapper* city = VQGameManager::CurrentCityData();
    return city ? city->DayAndNight().GetCurrentDay() : 0;
}

void VQGameManagerDayAndNight::ResetElapsedSecondsWith(float seconds) {
    _elapsedSecond = seconds;
    const VQStaticDataCafeOption* option = VQGameManager::CafeOption();
    if (option && HourOf(_elapsedSecond) >= option->ClosingHour) _isCafeClosingTime = true;
}

void VQGameManagerDayAndNight::_WriteRecord(bool saveNow) {
    if (ArchiveCityDataWrapper* city = VQGameManager::CurrentCityData())
        city->DayAndNight().SetElapsedSeconds(_elapsedSecond, saveNow);
}

void VQGameManagerDayAndNight::_UpdateClock(float dt, float unscaledDt) {
    const VQStaticDataCafeOption* option = VQGameManager::CafeOption();
    // While any of these fails, neither the clock nor the save timer moves, and the record is left
    // alone.
    if (!option || !VQGameManager::CurrentCityData() || !_gameStarted || _pause) return;
    _elapsedSecond += option->TimeSpeedForCafe * dt;
    // Counts unscaled time, so the save rhythm does not change with the engine's time scale or the
    // cafe's time speed.
    _elapsedFromLastSave += unscaledDt;
    if (HourOf(_elapsedSecond) >= option->ClosingHour) {
        // Drops the overshoot of the last step: with closing at 22, a clock that lands on 79203 is
        // set back to 79200, and that exact second is recorded.
        _elapsedSecond = float(option->ClosingHour) * 3600.f;
        _WriteRecord(true);
        // The flag goes up before the listener runs, so IsTimeCafeClosed already answers true
        // inside it. The pause is set after the call, so a Resume made by the listener does not
        // last.
        _isCafeClosingTime = true;
        _OnCafeClosing();
        _pause = true;
    }
    // The record gets the new second on every step, which keeps its readers current; a save is
    // requested only once a full second has gathered.
    if (_elapsedFromLastSave >= 1.0f) {
        _WriteRecord(true);
        _elapsedFromLastSave = 0;
    } else {
        _WriteRecord(false);
    }
}

// Fades linearly between the two darkening moments. With the default fields, 17:30 is second
// 63000, so the factor is (63000 - 57600) / 10800 = 0.5 and the intensity is 0.5.
float VQGameManagerDayAndNight::_LightFactorAt(float t, float* intensity) const {
    const float start = _lightDarkingStartSeconds;
    const float end = _lightDarkingEndSeconds;
    float factor;
    if (t <= start) {
        factor = 0;
        *intensity = _lightIntensityBright;
    } else if (t >= end) {
        factor = 1;
        *intensity = _lightIntensityDark;
    } else {
        factor = end - start > 0 ? std::clamp((t - start) / (end - start), 0.f, 1.f) : 0.f;
        *intensity = _lightIntensityBright + factor * (_lightIntensityDark - _lightIntensityBright);
    }
    return factor;
}

eng::Light* VQGameManagerDayAndNight::DirectionalLight() const {
    return _directionalLight.Get();
}

void VQGameManagerDayAndNight::_UpdateLight() {
    // A paused clock leaves the light at its last level, including on the frame that reaches
    // closing, because the clock step has just set the pause.
    if (_pause) return;
    if (!_directionalLight) {
        // Each reloaded play scene brings its own light; the old one reads as gone.
        eng::GameObject* go = eng::GameObject::Find(kLightName);
        if (go) _directionalLight = go->GetComponent<eng::Light>();
        // With no light found, the sky and ambient colour are left alone too, and the search runs
        // again next frame.
        if (!_directionalLight) return;
    }
    float intensity = 0;
    const float factor = _LightFactorAt(_elapsedSecond, &intensity);
    _directionalLight->SetIntensity(intensity);
    _SetBrightnessFactor(factor);
}

void VQGameManagerDayAndNight::_SetBrightnessFactor(float factor) {
    // This method can be called from outside the light step, so the factor is limited here as
    // well. At 0.5 the default ambient grey of 0.74 fades to 0.5585.
    const float f = std::clamp(factor, 0.f, 1.f);
    if (_useSkyboxExposure) {
        if (eng::Material* sky = eng::RenderSettings::skybox())
            sky->SetFloat("_Exposure",
                          _skyboxExposureBright + f * (_skyboxExposureDark - _skyboxExposureBright));
    }
    if (_useAbmientColor) {
        const eng::Color& a = _colAmbientBright;
        const eng::Color& b = _colAmbientDark;
        eng::RenderSettings::SetAmbientSkyColor(
            {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f});
    }
}

void VQGameManagerDayAndNight::MoveToNextDay(bool updateArchive) {
    ArchiveCityDataWrapper* city = VQGameManager::CurrentCityData();
    const VQStaticDataCafeOption* option = VQGameManager::CafeOption();
    if (!city || !option) return;
    _elapsedSecond = float(option->OpeningHour) * 3600.f;
    // The day is stored with its save flag off; updateArchive then goes to the second and the
    // daily report, after the new day is in the record.
    city->DayAndNight().SetCurrentDay(city->DayAndNight().GetCurrentDay() + 1, false);
    city->DayAndNight().SetElapsedSeconds(_elapsedSecond, updateArchive);
    city->DailyReport().ResetData(updateArchive);
    _isCafeClosingTime = false;
}

float VQGameManagerDayAndNight::ElapsedSecondsForWorkingHour(int fromDay, float fromSecond) const {
    if (fromSecond < 0 || fromDay < 0 || !Managers::HasInstance()) return kUnknownWorkingSeconds;
    ArchiveCityDataWrapper* city = VQGameManager::CurrentCityData();
    if (!city) return kUnknownWorkingSeconds;
    const int day = city->DayAndNight().GetCurrentDay();
    const float seconds = city->DayAndNight().GetElapsedSeconds();
    // A starting day still ahead of the record counts as no time passed.
    if (day < fromDay) return 0;
    const VQStaticDataCafeOption* option = VQGameManager::CafeOption();
    if (!option) return kUnknownWorkingSeconds;
    const float open = float(option->OpeningHour) * 3600.f;
    const float close = float(option->ClosingHour) * 3600.f;
    if (day == fromDay) return seconds - fromSecond;
    // Adds the rest of the first day, the full days between and the part of today. With hours 9 to
    // 22, from day 3 at 20:00 to day 5 at 10:00 gives 7200 + 46800 + 3600 = 57600.
    return (close - fromSecond) + float(day - fromDay - 1) * (close - open) + (seconds - open);
}

float VQGameManagerDayAndNight::RemainedSecondsToClosingTime() const {
    const VQStaticDataCafeOption* option = VQGameManager::CafeOption();
    if (!option) return 0;
    return std::max(0.f, float(option->ClosingHour) * 3600.f - _elapsedSecond);
}

void VQGameManagerDayAndNight::RegisterEvent_CafeClosing(ClosingCallback callback) {
    _OnCafeClosing = std::move(callback);
    if (_OnCafeClosing && _isCafeClosingTime) _OnCafeClosing();
}

void VQGameManagerDayAndNight::UnrgisterEvent_CafeClosing(const ClosingCallback& callback) {
    if (_OnCafeClosing == callback) _OnCafeClosing.Clear();
}

// Drops the closing listener, so it has to be registered again afterwards. The record is not
// written here; only the live clock goes back to opening.
void VQGameManagerDayAndNight::Cleanup() {
    _OnCafeClosing.Clear();
    const VQStaticDataCafeOption* option = VQGameManager::CafeOption();
    _elapsedSecond = option ? float(option->OpeningHour) * 3600.f : 0.f;
    _elapsedFromLastSave = 0;
    _pause = false;
    _isCafeClosingTime = false;
}

}  // namespace cafe
