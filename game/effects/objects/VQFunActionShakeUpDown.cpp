/*
 * StartAction arms a cycle, and Update moves the pivot along the curve and re-arms at each cycle's
 * end while _repeat holds.
 */
#include "game/effects/objects/VQFunActionShakeUpDown.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cafe {

eng::AnimationCurve VQFunActionShakeUpDown::_DefaultPattern() {
    return eng::AnimationCurve(
        {{0, 0, 0, 0}, {0.125f, -0.2f, 0, 0}, {0.25f, 0, 0, 0}, {0.375f, -0.2f, 0, 0}, {0.5f, 0, 0, 0}, {1, 0, 0, 0}});
}

void VQFunActionShakeUpDown::Awake() {
    // The curve's offsets are added to this fixed point, so they don't build up from frame to
    // frame.
    if (eng::Transform* p = _movePivot.Get()) _originalLocalPos = p->localPosition();
}

void VQFunActionShakeUpDown::Start() {
    if (_autoStart) StartAction();
}

void VQFunActionShakeUpDown::StartAction() {
    _repeat = true;
    _remainedCount = 1;
}

void VQFunActionShakeUpDown::Update() {
    eng::Transform* pivot = _movePivot.Get();
    if (_remainedCount <= 0 || !pivot) return;
    _elapsed += eng::Time::deltaTime();
    const float t = _duration > 0 ? eng::Math::Clamp01(_elapsed / _duration) : 1.f;
    pivot->SetLocalPosition(_originalLocalPos + eng::Vector3{0, _movePattern.Evaluate(t), 0});
    if (t >= 1) {
        // Carries the overshoot into the next cycle to keep the rhythm: 0.52 s into a 0.5 s cycle
        // leaves 0.02.
        _elapsed -= _duration;
        if (_elapsed < 0) _elapsed = 0;
        _remainedCount = _repeat ? 1 : 0;
    }
}

}  // namespace cafe
