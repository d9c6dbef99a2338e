/*
 * Moves the lid between a closed pose, read from its own transform at Awake, and an open pose read
 * from a marker. Both directions share one helper that kills the running tween first, so a
 * reversal starts from wherever the lid is.
 */
#include "game/world/machines/VQPfBlenderMachineLid.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace cafe {

void VQPfBlenderMachineLid::Awake() {
    if (_posOpened) _VerifyAwake();
}

void VQPfBlenderMachineLid::OnDestroy() {
    _KillTween();
}

void VQPfBlenderMachineLid::_KillTween() {
    eng::Tweens::Kill(transform());
}

void VQPfBlenderMachineLid::_VerifyAwake() {
    if (_awakeVerified) return;
    eng::Transform* t = transform();
    _localPosClosed = t->localPosition();
    _localRotClosed = t->localRotation();
    if (eng::Transform* open = _posOpened.Get()) {
        // The marker's local pose is applied to the lid as its own local pose, so the two need the
        // same parent space.
        _localPosOpened = open->localPosition();
        _localRotOpened = open->localRotation();
    }
    _awakeVerified = true;
}

void VQPfBlenderMachineLid::_MoveTo(eng::Vector3 pos, eng::Quaternion rot, float duration) {
    _KillTween();
    eng::Transform* t = transform();
    if (duration <= 0.f) {
        t->SetLocalPositionAndRotation(pos, rot);
        return;
    }
    eng::Tweens::LocalMove(t, pos, duration);
    eng::Tweens::LocalRotate(t, rot, duration);
}

void VQPfBlenderMachineLid::OpenLid(float duration) {
    _MoveTo(_localPosOpened, _localRotOpened, duration);
}

void VQPfBlenderMachineLid::CloseLid(float duration) {
    _MoveTo(_localPosClosed, _localRotClosed, duration);
}

}  // namespace cafe
