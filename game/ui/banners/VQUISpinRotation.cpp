/*
 * Runs one endless linear turn while the object is enabled. OnEnable drops any older tween and
 * resets the angle, so each showing starts upright.
 */
#include "game/ui/banners/VQUISpinRotation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace cafe {

void VQUISpinRotation::OnEnable() {
    eng::Transform* t = transform();
    eng::Tweens::Kill(t);
    t->SetLocalEulerAngles({0, 0, 0});
    // Clockwise on screen: the angle falls.
    eng::Tweens::LocalRotateEuler(t, {0, 0, -360}, _secondsPerTurn).SetEase(eng::Ease::Linear).SetLoops(-1);
}

void VQUISpinRotation::OnDisable() {
    eng::Tweens::Kill(transform());
}

}  // namespace cafe
