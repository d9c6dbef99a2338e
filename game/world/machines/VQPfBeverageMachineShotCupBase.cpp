/*
 * Tips a shot cup over for pouring and brings it back with tweens on its own transform, and
 * switches its liquid drip on and off. Pose and liquid are separate, so moving the cup does not
 * start the pour and resetting it does not stop one. Each move first kills the tweens before it,
 * so a reset may interrupt a tip halfway.
 */
#include "game/world/machines/VQPfBeverageMachineShotCupBase.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/VQPfEffectLiquidDrip.h"

namespace cafe {

float VQPfBeverageMachineShotCupBase::ShowMixAnimation(VQType /*ingredientType*/, eng::Vector3 /*posTarget*/,
                                                       float actionSpeed) {
    _KillTimer();
    _actionSpeed = actionSpeed;
    eng::Transform* t = transform();
    _posFrom = t->localPosition();
    _angleFrom = t->localEulerAngles();
    _posTo = _localPosPouringPos;
    _angleTo = _pouringAngle;
    eng::Tweens::LocalMove(t, _localPosPouringPos, _durationPouring).SetEase(_moveTimingPattern);
    // Euler values are tweened as numbers so the cup tips the way it was authored.
    eng::Tweens::LocalRotateEuler(t, _pouringAngle, _durationPouring).SetEase(_rotateTimingPattern);
    // Both tweens run side by side for this time, so one wait of 0.5 s covers them, whatever
    // actionSpeed was passed.
    return _durationPouring;
}

// Starts from wherever the cup is now and takes 0.2 s to reach local position zero and
// _beginAngle; the call returns before the cup arrives.
void VQPfBeverageMachineShotCupBase::ResetToOriginal() {
    _KillTimer();
    eng::Transform* t = transform();
    _posFrom = t->localPosition();
    _angleFrom = t->localEulerAngles();
    eng::Tweens::LocalRotateEuler(t, _beginAngle, _durationReset);
    eng::Tweens::LocalMove(t, eng::Vector3{0.f}, _durationReset);
}

void VQPfBeverageMachineShotCupBase::StartEffectPouring(VQType /*ingredientType*/) {
    VQPfEffectLiquidDrip* drip = _effectLiquidDrip.Get();
    // Asking again during a drip leaves the running flow alone.
    if (drip && !drip->IsDripping()) drip->StartLiquidFlow();
}

void VQPfBeverageMachineShotCupBase::StopEffectPouring() {
    if (VQPfEffectLiquidDrip* drip = _effectLiquidDrip.Get()) drip->StopLiquidFlow();
}

void VQPfBeverageMachineShotCupBase::Cleanup() {
    StopEffectPouring();
}

void VQPfBeverageMachineShotCupBase::_KillTimer() {
    eng::Tweens::Kill(transform());
}

void VQPfBeverageMachineShotCupBase::Update() {
    if (!_flagAnim) return;
    _elapsed += eng::Time::deltaTime() * _actionSpeed;
    const float t = _durationMove > 0.f ? eng::Math::Clamp01(_elapsed / _durationMove) : 1.f;
    transform()->SetLocalPosition(eng::Math::LerpUnclamped(_posFrom, _posTo, t));
    transform()->SetLocalEulerAngles(eng::Math::LerpUnclamped(_angleFrom, _angleTo, t));
    if (t >= 1.f) _flagAnim = false;
}

}  // namespace cafe
