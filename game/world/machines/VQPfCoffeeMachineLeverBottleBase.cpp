/*
 * Moves a bottle between its rest pose and its pouring pose with one move tween and one rotate
 * tween on its own transform. A derived lever tilts, waits out _duration, pours and tilts back;
 * both moves kill running tweens first so that old and new ones don't pull at the same transform.
 */
#include "game/world/machines/VQPfCoffeeMachineLeverBottleBase.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace cafe {

void VQPfCoffeeMachineLeverBottleBase::_KillTween() {
    VQPfBeverageMachineLeverBase::_KillTween();
    eng::Tweens::Kill(transform());
}

void VQPfCoffeeMachineLeverBottleBase::_RestPose() {
    transform()->SetLocalPosition(_posFromInLocal);
    transform()->SetLocalEulerAngles(_angleLocalFrom);
}

bool VQPfCoffeeMachineLeverBottleBase::_TiltToPouringPoint() {
    eng::Transform* pouringPoint = _pouringPoint.Get();
    // Nothing has moved at this point, so the callers skip their wait on false.
    if (!pouringPoint) return false;
    eng::Transform* t = transform();
    eng::Tweens::Kill(t);
    eng::Tweens::LocalMove(t, t->InverseTransformPoint(pouringPoint->position()), _duration);
    // Euler values are tweened as numbers so the bottle tips the way it was authored.
    eng::Tweens::LocalRotateEuler(t, _puringLocalAngle, _duration);
    return true;
}

void VQPfCoffeeMachineLeverBottleBase::_TiltBack() {
    eng::Transform* t = transform();
    eng::Tweens::Kill(t);
    eng::Tweens::LocalMove(t, _posFromInLocal, _duration);
    eng::Tweens::LocalRotateEuler(t, _angleLocalFrom, _duration);
}

}  // namespace cafe
