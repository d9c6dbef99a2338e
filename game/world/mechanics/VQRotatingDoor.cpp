/*
 * Turns a door about one local axis, either at once or over time. Opening and closing both go
 * through _SwingTo, which settles the start and end angles; Update then interpolates between them
 * and reports completion. One callback is held at a time, and a new swing calls the earlier one
 * before it takes over.
 */
#include "game/world/mechanics/VQRotatingDoor.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/AfxGlobal.h"

namespace cafe {

eng::Transform* VQRotatingDoor::DoorRoot() const {
    return _doorRoot ? _doorRoot.Get() : transform();
}

float VQRotatingDoor::_CurrentAngle() const {
    const eng::Vector3 e = DoorRoot()->localEulerAngles();
    switch (_rotateAxis) {
        case VQRotateAxis::X:
            return e.x;
        case VQRotateAxis::Y:
            return e.y;
        default:
            return e.z;
    }
}

// The other two axes are written as zero, so a swing keeps no tilt on them.
eng::Vector3 VQRotatingDoor::_AxisVector(float angle) const {
    switch (_rotateAxis) {
        case VQRotateAxis::X:
            return {angle, 0, 0};
        case VQRotateAxis::Y:
            return {0, angle, 0};
        default:
            return {0, 0, angle};
    }
}

void VQRotatingDoor::_FlushPending() {
    // A caller waiting on an earlier swing is never left waiting.
    if (!_onComplete) return;
    // Moved out and cleared before the call, so the callback can start another swing without being
    // called twice or wiping the new callback.
    auto pending = std::move(_onComplete);
    _onComplete = nullptr;
    pending();
}

void VQRotatingDoor::OpenDoor(bool withAnimation, std::function<void()> onComplete) {
    _SwingTo(_angleOpened, _openRotateClockwise, _durationOpen, withAnimation, std::move(onComplete));
}

void VQRotatingDoor::CloseDoor(bool withAnimation, std::function<void()> onComplete) {
    _SwingTo(_angleClosed, _closeRotateClockwise, _durationClose, withAnimation, std::move(onComplete));
}

void VQRotatingDoor::_SwingTo(float targetAngle, bool clockwise, float duration, bool withAnimation,
                              std::function<void()> onComplete) {
    if (!_doorRoot) _doorRoot = transform();
    _FlushPending();
    if (!withAnimation) {
        _flagRotate = false;
        DoorRoot()->SetLocalEulerAngles(_AxisVector(targetAngle));
        if (onComplete) onComplete();
        return;
    }
    _onComplete = std::move(onComplete);
    float current = _CurrentAngle();
    float target = targetAngle;
    if (current != target) {
        current = AfxGlobal::AngleNormalized(current);
        target = AfxGlobal::AngleNormalized(target);
        // A full turn is added or taken away so that the door moves in the requested direction.
        // From 90 to 0 clockwise the target becomes 360, a turn of 270; from 0 to 90 the other way
        // it becomes -270.
        if (clockwise && target < current) target += 360.f;
        if (!clockwise && target > current) target -= 360.f;
    }
    _angleBegin = _AxisVector(current);
    _angleEnd = _AxisVector(target);
    // Update ignores a duration of zero or less, so without this floor such a swing would never
    // finish or call back.
    _duration = std::max(duration, 0.01f);
    _elapsed = 0;
    _flagRotate = true;
}

void VQRotatingDoor::Update() {
    if (!_flagRotate || !DoorRoot() || _duration <= 0) return;
    _elapsed += eng::Time::deltaTime();
    const float t = std::clamp(_elapsed / _duration, 0.f, 1.f);
    DoorRoot()->SetLocalEulerAngles(_angleBegin + t * (_angleEnd - _angleBegin));
    if (_elapsed >= _duration) {
        DoorRoot()->SetLocalEulerAngles(_angleEnd);
        // Cleared before the callback runs, so a swing started from inside it stays active.
        _flagRotate = false;
        _FlushPending();
    }
}

void VQRotatingDoor::Cleanup() {
    // Dropped first, because CloseDoor would otherwise call it; after a cleanup the waiting caller
    // hears nothing.
    _onComplete = nullptr;
    _flagRotate = false;
    CloseDoor(false);
}

void VQRotatingDoor::_KillTweenForDoor() {
    eng::Tweens::Kill(DoorRoot());
}

}  // namespace cafe
