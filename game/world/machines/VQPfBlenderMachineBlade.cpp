/*
 * Forwards spin commands to the rotation component cached in Awake, doing nothing when that
 * component is absent. Tweens on the blade's own transform are killed separately, by request or
 * when the object is destroyed.
 */
#include "game/world/machines/VQPfBlenderMachineBlade.h"

#include "engine/tween/Tween.h"
#include "game/core/hub/ObstacleRotationByOffset.h"

namespace cafe {

void VQPfBlenderMachineBlade::Awake() {
    _rotator = GetComponent<ObstacleRotationByOffset>();
}

void VQPfBlenderMachineBlade::OnDestroy() {
    _KillTween();
}

void VQPfBlenderMachineBlade::_KillTween() {
    eng::Tweens::Kill(transform());
}

void VQPfBlenderMachineBlade::StartRotation() {
    if (ObstacleRotationByOffset* r = _rotator.Get()) r->StartRotation();
}

void VQPfBlenderMachineBlade::StopRotation() {
    if (ObstacleRotationByOffset* r = _rotator.Get()) r->StopRotation();
}

}  // namespace cafe
