/*
 * Runs the countdown, progress and pulse of an event button. Update refreshes the label at
 * intervals, and SetEventStartTime refreshes it at once. The time left is worked out from the
 * expiry time and the UTC clock on each refresh, so uneven frames add no drift.
 */
#include "game/ui/hud/VQPfUIButtonSpecialSkinEvent.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/AfxGlobal.h"

namespace cafe {

// Until a start time is set the event counts as over, so the first refresh with a label reports
// completion.
VQPfUIButtonSpecialSkinEvent::VQPfUIButtonSpecialSkinEvent() : _eventExpireTime(eng::Clock::UtcNow()) {}

void VQPfUIButtonSpecialSkinEvent::Awake() {
    if (!_pivot || !_btnSkinEvent) return;
    _btnSkinEvent->OnButtonClicked = [self =
                                          eng::Ref<VQPfUIButtonSpecialSkinEvent>(this)](VQPfUISimpleButton*) {
        if (auto* p = self.Get()) p->OnButtonClicked(p);
    };
}

void VQPfUIButtonSpecialSkinEvent::Update() {
    _elapsed += eng::Time::deltaTime();
    if (_elapsed < kRefreshInterval) return;
    _elapsed = 0;
    _RefreshRemainedTime();
}

void VQPfUIButtonSpecialSkinEvent::OnDestroy() {
    _KillPulse();
}

void VQPfUIButtonSpecialSkinEvent::SetEventStartTime(eng::DateTime startUtc, double durationSeconds) {
    _eventExpireTime = startUtc.AddSeconds(durationSeconds);
    // Rearms the notice before refreshing, so an event that is already over is reported straight
    // away.
    Cleanup();
    _RefreshRemainedTime();
}

void VQPfUIButtonSpecialSkinEvent::Cleanup() {
    _onRemainedTimeCompleteInvoked = false;
    _elapsed = 0;
}

void VQPfUIButtonSpecialSkinEvent::_RefreshRemainedTime() {
    eng::Text* label = _textRemainedTime.Get();
    if (!label) return;
    const double remaining = (_eventExpireTime - eng::Clock::UtcNow()).TotalSeconds();
    if (remaining <= 0) {
        if (!_onRemainedTimeCompleteInvoked) {
            // Set before the callback runs, so a new start time set inside the callback keeps its
            // own rearmed flag.
            _onRemainedTimeCompleteInvoked = true;
            OnRemainedTimeComplete(this);
        }
        label->SetText(kTextEnded);
        return;
    }
    label->SetText(AfxGlobal::TimeToString(remaining, false));
}

void VQPfUIButtonSpecialSkinEvent::SetProgressValue(float value, bool progressively) {
    if (VQPfUIProgressBarEx* bar = _progressBar.Get()) bar->SetValue(value, progressively);
}

void VQPfUIButtonSpecialSkinEvent::_KillPulse() {
    if (eng::Transform* pivot = _pivot.Get()) {
        eng::Tweens::Kill(pivot);
        pivot->SetLocalScale(eng::Vector3{1});
    }
}

void VQPfUIButtonSpecialSkinEvent::ShowEffectScaling() {
    eng::Transform* pivot = _pivot.Get();
    if (!pivot) return;
    // Resets the scale to 1 first; a pulse begun halfway through another would otherwise return to
    // an in-between size. The two legs go 1 to 1.1 and back, 0.3 seconds together.
    _KillPulse();
    eng::Tweens::LocalScale(pivot, kPulseScale, kPulseLeg).SetLoops(2, eng::LoopType::Yoyo);
}

void VQPfUIButtonSpecialSkinEvent::ShowBadge(bool show) {
    if (VQPfUISimpleButton* b = _btnSkinEvent.Get()) b->ShowBadge(show);
}

void VQPfUIButtonSpecialSkinEvent::ShowObject(bool bShow, bool withEffect) {
    _KillPulse();
    SceneBehaviourProperty::ShowObject(bShow, withEffect);
}

}  // namespace cafe
