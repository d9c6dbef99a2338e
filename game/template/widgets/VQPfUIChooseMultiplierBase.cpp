/*
 * Runs the spin clock: while not paused, Update adds game time to _elapsed, evaluates the curve at
 * elapsed over duration, passes the factor to the subclass and then reports the multiplier to the
 * listener. StartSpin and StopSpin both rewind the clock, while the inline PauseSpin and
 * ResumeSpin leave it where it stands.
 */
#include "game/template/widgets/VQPfUIChooseMultiplierBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace cafe {

void VQPfUIChooseMultiplierBase::Start() {
    _MyStart();
    if (_autoStart) StartSpin();
}

void VQPfUIChooseMultiplierBase::Update() {
    if (!_pause) {
        _elapsed += eng::Time::deltaTime();
        // A zero duration would divide by zero; it reads as the end of the curve.
        const float t = _durationForOneSpin > 0 ? _elapsed / _durationForOneSpin : 1.f;
        const float factor = _curveMovePattern.Evaluate(t);
        // The factor goes out before the multiplier is read, because a subclass may pick its item
        // from it.
        _OnSpinFactorChanged(factor);
        if (OnMultiplierChanged) {
            // Called through a copy, so a handler may replace or clear OnMultiplierChanged while
            // it runs.
            auto callback = OnMultiplierChanged;
            callback(_DetermineMultiplier());
        }
    }
    _MyUpate();
}

void VQPfUIChooseMultiplierBase::StartSpin() {
    _elapsed = 0;
    _pause = false;
}

void VQPfUIChooseMultiplierBase::StopSpin() {
    _elapsed = 0;
    _pause = true;
}

float VQPfUIChooseMultiplierBase::TakeSnapShot() {
    PauseSpin();
    return GetCurrentMultiplier();
}

void VQPfUIChooseMultiplierBase::ShowObject(bool bShow, bool withEffect) {
    eng::RectTransform* pivot = _pivot.Get();
    if (!pivot) {
        SceneBehaviourProperty::ShowObject(bShow, withEffect);
        return;
    }
    if (pivot->gameObject()->activeSelf() == bShow) return;
    pivot->gameObject()->SetActive(bShow);
    if (bShow && withEffect) {
        eng::Tweens::Kill(pivot);
        eng::Tweens::LocalScale(pivot, eng::Vector3{1}, kShowDuration).From(eng::Vector3{0});
    }
}

void VQPfUIChooseMultiplierBase::OnDestroy() {
    if (eng::RectTransform* pivot = _pivot.Get()) {
        eng::Tweens::Kill(pivot);
        pivot->SetLocalScale(eng::Vector3{1});
    }
}

}  // namespace cafe
