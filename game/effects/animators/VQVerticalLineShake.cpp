/*
 * Compares the object's x and y with those of the previous step and keeps the result as a strength
 * and a direction. GetShakePosition combines both with two curves to give the offset of any point
 * on the line. The chosen update method decides which engine callback measures.
 */
#include "game/effects/animators/VQVerticalLineShake.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cafe {

void VQVerticalLineShake::Awake() {
    const eng::Vector3 p = transform()->position();
    _previousPosition = {p.x, p.y};
}

void VQVerticalLineShake::Update() {
    if (_updateMethod == VQUpdateMethod::Update) _Measure(eng::Time::deltaTime());
}

void VQVerticalLineShake::FixedUpdate() {
    if (_updateMethod == VQUpdateMethod::FixedUpdate) _Measure(eng::Time::fixedDeltaTime());
}

void VQVerticalLineShake::_Measure(float dt) {
    const eng::Vector3 p = transform()->position();
    const eng::Vector2 now{p.x, p.y};
    // Old minus new points against the motion: moving from x = 1 to x = 3 gives -2, so the line
    // trails to the left.
    const eng::Vector2 delta = _previousPosition - now;
    const float length = eng::Math::Magnitude(eng::Vector3{delta, 0});
    // Distance per step, not per second: with a maximum of 0.05, a step of 0.025 gives 0.5. A
    // maximum of zero or less turns any movement into full strength and avoids the division.
    _currentMoveFactor = _maxDeltaDistance > 0 ? eng::Math::Clamp01(length / _maxDeltaDistance) : (length > 0 ? 1.f : 0.f);
    _currentDirection = eng::Math::Normalize(delta);
    _previousPosition = now;
    // Called last so that a listener asking for GetShakePosition gets this step's values.
    if (OnUpdateVerticalLine) OnUpdateVerticalLine(dt);
}

eng::Vector2 VQVerticalLineShake::GetShakePosition(float position) const {
    const float p = eng::Math::Clamp01(position);
    const float low = _verticalCurveMin.Evaluate(p);
    // Blends from the minimum to the maximum curve: values 0.2 and 1 at strength 0.5 give 0.6.
    const float offset = low + (_verticalCurveMax.Evaluate(p) - low) * _currentMoveFactor;
    return _currentDirection * offset;
}

}  // namespace cafe
