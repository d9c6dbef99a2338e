/*
 * Turns vibration requests into device pulses, each checked against the saved option at the moment
 * it would play. Each of the three periodic channels is a running flag, an elapsed time and a
 * period: the start methods arm it, Update advances it and fires the impact, and the stop methods
 * clear it. The timed variants arm a channel and leave its stop to a delayed call run by the hub.
 */
#include "game/core/hub/HapticManager.h"

#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "game/core/hub/Managers.h"

namespace cafe {

namespace {

// One channel's step: at most one pulse a frame, the remainder carried.
bool Advance(bool running, float& elapsed, float period, float dt) {
    if (!running) return false;
    // With a period of 0.5 and frames of 0.2 s, elapsed reaches 0.6 on the third frame, one pulse
    // fires and 0.1 is carried over. A single 1.2 s frame also gives one pulse and leaves 0.7, so
    // the next frame fires again.
    elapsed += dt;
    if (elapsed > period) {
        elapsed -= period;
        return true;
    }
    return false;
}

}  // namespace

bool HapticManager::_VibrationOn() const {
    ArchiveManager* archive = nullptr;
    // HasInstance comes first because Instance would search for a hub and initialize it. Without a
    // hub the archive is looked up on this object, and with no archive at all vibration counts as
    // on.
    if (Managers::HasInstance()) archive = Managers::Instance()->Archive();
    if (!archive) archive = GetComponent<ArchiveManager>();
    return !archive || archive->Option().Vibration();
}

void HapticManager::HapticLightImpact() {
    if (_VibrationOn()) eng::Haptics::Play(eng::HapticImpact::Light);
}

void HapticManager::HapticMediumImpact() {
    if (_VibrationOn()) eng::Haptics::Play(eng::HapticImpact::Medium);
}

void HapticManager::HapticHeavyImpact() {
    if (_VibrationOn()) eng::Haptics::Play(eng::HapticImpact::Heavy);
}

void HapticManager::HapticsButtonClick() { HapticLightImpact(); }
void HapticManager::HapticsLevelSuccess() { HapticLightImpact(); }
void HapticManager::HapticsLevelFail() { HapticHeavyImpact(); }
void HapticManager::HapticsJewelRewarded() { _HapticsLightFor(1.f, 0.5f); }
void HapticManager::HapticsArriveAtFinishLine() { HapticMediumImpact(); }
void HapticManager::HapticsMoneyObtained() { HapticLightImpact(); }

void HapticManager::_HapticsStartLight(float period) {
    // Ignoring a start on a running channel keeps its elapsed time, so a caller that starts it
    // every frame does not hold the timer at zero and silence it. The other two channels follow
    // the same rule.
    if (_startLightHaptics) return;
    _lightHapticPeriod = period;
    _elapsedLightHaptics = 0;
    _startLightHaptics = true;
}

void HapticManager::_HapticsStopLight() {
    _startLightHaptics = false;
    _elapsedLightHaptics = 0;
}

void HapticManager::_HapticsStartMedium(float period) {
    if (_startMediumHaptics) return;
    _mediumHapticPeriod = period;
    _elapsedMediumHaptics = 0;
    _startMediumHaptics = true;
}

void HapticManager::_HapticsStopMedium() {
    _startMediumHaptics = false;
    _elapsedMediumHaptics = 0;
}

void HapticManager::_HapticsStartHeavy(float period) {
    if (_startHeavyHaptics) return;
    _heavyHapticPeriod = period;
    _elapsedHeavyHaptics = 0;
    _startHeavyHaptics = true;
}

void HapticManager::_HapticsStopHeavy() {
    _startHeavyHaptics = false;
    _elapsedHeavyHaptics = 0;
}

void HapticManager::HapticLightStart(float period) { _HapticsStartLight(period); }
void HapticManager::HapticMediumStart(float period) { _HapticsStartMedium(period); }
void HapticManager::HapticHeavyStart(float period) { _HapticsStartHeavy(period); }

void HapticManager::HapticLightStop() {
    _HapticsStopLight();
    _lightHapticPeriod = kDefaultLightPeriod;
}

void HapticManager::HapticMediumStop() {
    _HapticsStopMedium();
    _mediumHapticPeriod = kDefaultMediumPeriod;
}

void HapticManager::HapticHeavyStop() {
    _HapticsStopHeavy();
    _heavyHapticPeriod = kDefaultHeavyPeriod;
}

void HapticManager::HapticStopAll() {
    _HapticsStopLight();
    _HapticsStopMedium();
    _HapticsStopHeavy();
}

void HapticManager::_After(float delay, void (HapticManager::*stop)()) {
    // The reference is resolved when the delay ends, not now, so the stop is skipped if this
    // component is gone by then.
    eng::Ref<HapticManager> self(this);
    auto call = [self, stop] {
        if (HapticManager* h = self.Get()) (h->*stop)();
    };
    // A delay of zero or less makes the hub call the stop at once, before this returns.
    if (Managers::HasInstance())
        Managers::Instance()->InvokeDelayFunction(delay, std::move(call));
}

void HapticManager::_HapticsLightFor(float duration, float period) {
    _HapticsStartLight(period);
    _After(duration, &HapticManager::_HapticsStopLight);
}

void HapticManager::_HapticsMediumFor(float duration, float period) {
    _HapticsStartMedium(period);
    _After(duration, &HapticManager::_HapticsStopMedium);
}

void HapticManager::_HapticsHeavyFor(float duration, float period) {
    _HapticsStartHeavy(period);
    _After(duration, &HapticManager::_HapticsStopHeavy);
}

void HapticManager::PlayShort() {
    const float now = eng::Time::time();
    // Dropped taps do not move the stored time: of taps at 1.00, 1.05 and 1.08 s the second is
    // dropped and the third plays, being 0.08 s after the first. The time is stored even when the
    // option then mutes the pulse.
    if (now - _lastHapticTimeForShort < kShortInterval) return;
    _lastHapticTimeForShort = now;
    HapticLightImpact();
}

void HapticManager::Update() {
    // The channels are independent, so one frame can fire up to three impacts. Their timers keep
    // running while the option is off, and pulses resume once it is on again.
    const float dt = eng::Time::deltaTime();
    if (Advance(_startLightHaptics, _elapsedLightHaptics, _lightHapticPeriod, dt)) HapticLightImpact();
    if (Advance(_startMediumHaptics, _elapsedMediumHaptics, _mediumHapticPeriod, dt)) HapticMediumImpact();
    if (Advance(_startHeavyHaptics, _elapsedHeavyHaptics, _heavyHapticPeriod, dt)) HapticHeavyImpact();
}

}  // namespace cafe
