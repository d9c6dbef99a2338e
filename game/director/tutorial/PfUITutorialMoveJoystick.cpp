/*
 * Moves a hand along the polyline through the path root's children and runs a callback when the
 * hint ends. StartTutorial resets the clock. On each update _MyUpdate checks for a press, advances
 * the time, rebuilds the path and places the hand.
 */
#include "game/director/tutorial/PfUITutorialMoveJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace cafe {

PfUITutorialMoveJoystick::PfUITutorialMoveJoystick()
    : _patternCurve(eng::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f)) {
    _patternCurve.SetPreWrapMode(eng::WrapMode::Loop);
    _patternCurve.SetPostWrapMode(eng::WrapMode::Loop);
}

void PfUITutorialMoveJoystick::StartTutorial(float delay) {
    if (eng::Transform* hand = _handRoot.Get()) hand->SetPosition(eng::Vector3{0});
    _time = 0.f;
    VQTutorialBase::StartTutorial(delay);
}

std::vector<eng::Vector3> PfUITutorialMoveJoystick::_PathPoints() const {
    std::vector<eng::Vector3> points;
    if (eng::Transform* root = _pathRoot.Get()) {
        for (eng::Transform* child : root->children()) {
            const eng::Vector3 p = child->position();
            points.push_back({p.x, p.y, 0.f});
        }
    }
    return points;
}

// Take points at x 0, 3 and 7 and a distance of 5: the first segment covers 3, so the result lies
// (5 - 3) / 4, or half way, along the second, at x = 5. Zero-length segments are skipped to avoid
// dividing by zero.
eng::Vector3 PfUITutorialMoveJoystick::PointAlongPath(const std::vector<eng::Vector3>& path, float distance) {
    if (path.empty()) return eng::Vector3{0};
    if (distance <= 0.f) return path.front();
    float walked = 0.f;
    for (size_t i = 1; i < path.size(); ++i) {
        const float segment = glm::length(path[i] - path[i - 1]);
        if (segment > 0.f && walked + segment >= distance) {
            return path[i - 1] + (path[i] - path[i - 1]) * ((distance - walked) / segment);
        }
        walked += segment;
    }
    return path.back();
}

void PfUITutorialMoveJoystick::_Finish() {
    // Moved out and cleared first, so a second finish cannot call it again. The callback may
    // destroy this object, hence the test after it.
    auto finished = std::move(OnTutorialFinished);
    OnTutorialFinished = nullptr;
    if (finished) finished();
    if (eng::IsAlive(this)) eng::Object::Destroy(gameObject());
}

void PfUITutorialMoveJoystick::_MyUpdate() {
    if (_destroyOnPress && eng::Input::GetMouseButtonDown(0)) {
        _Finish();
        return;
    }
    if (_totalDuration > 0.f) {
        _time += eng::Time::deltaTime();
        if (_time >= _totalDuration) {
            _Finish();
            return;
        }
    }
    eng::Transform* hand = _handRoot.Get();
    if (!hand) return;
    const std::vector<eng::Vector3> path = _PathPoints();
    float length = 0.f;
    for (size_t i = 1; i < path.size(); ++i) length += glm::length(path[i] - path[i - 1]);
    // With the linear looping curve and 2 seconds one way, 3 seconds gives 1.5, which wraps to
    // 0.5, half the path.
    const float f = _durationOneway > 0.f ? _patternCurve.Evaluate(_time / _durationOneway) : 0.f;
    hand->SetPosition(PointAlongPath(path, f * length));
}

}  // namespace cafe
