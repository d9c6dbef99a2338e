/*
 * Keeps the list of enabled cameras and works out the position, rotation and lens values each one
 * asks for. Enabling a camera stamps it and adds it to the list, disabling removes it, and
 * AllEnabled hands the list out. The base State places a camera from its follow and look-at
 * targets; the free look version starts from that result and moves it onto an orbit around the
 * target. The remaining functions mix two states and shape the progress of a blend.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/SplinePath.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace eng {
namespace {

// Shared by all cameras and only ever raised, so a larger stamp means a later activation. The
// first one given is 1, leaving 0 for a camera not yet activated.
uint64_t g_stamp = 0;

// The enabled cameras of the current engine, so the brain picks the live one without searching
// the scene each frame. A new engine (a reset) starts a new list.
std::unique_ptr<std::vector<Ref<VirtualCamera>>> g_enabled;
// Weak, so that the list does not itself keep the token alive and hide the end of the engine.
std::weak_ptr<int> g_enabledContext;

std::vector<Ref<VirtualCamera>>& EnabledList() {
    if (!g_enabled || g_enabledContext.expired()) {
        g_enabled = std::make_unique<std::vector<Ref<VirtualCamera>>>();
        auto token = std::make_shared<int>(0);
        g_enabledContext = token;
        // The hook lives as long as this engine; its token tells the list when the engine goes.
        Engine::Instance().AddHook(Phase::LateSystems, 0, [token] {});
    }
    return *g_enabled;
}

}  // namespace

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    // The position and lens blends below are unclamped, so this is what keeps them between a and
    // b.
    t = Math::Clamp01(t);
    CameraState s;
    s.position = Math::LerpUnclamped(a.position, b.position, t);
    s.rotation = Math::Slerp(a.rotation, b.rotation, t);
    s.fieldOfView = Math::LerpUnclamped(a.fieldOfView, b.fieldOfView, t);
    s.orthographicSize = Math::LerpUnclamped(a.orthographicSize, b.orthographicSize, t);
    return s;
}

// The stamp is left out: a copy starts at 0 and gets its own when it is enabled.
VirtualCamera::VirtualCamera(const VirtualCamera& o)
    : Component(o),
      _priority(o._priority),
      _follow(o._follow),
      _lookAt(o._lookAt),
      _followOffset(o._followOffset),
      _fieldOfView(o._fieldOfView),
      _orthographicSize(o._orthographicSize) {}

VirtualCamera::~VirtualCamera() = default;

void VirtualCamera::OnEnable() {
    Prioritize();
    EnabledList().emplace_back(this);
}

void VirtualCamera::OnDisable() {
    if (!g_enabled || g_enabledContext.expired()) return;
    // Entries whose camera has gone are dropped in the same pass.
    std::erase_if(*g_enabled, [this](const Ref<VirtualCamera>& r) { return !r || r.Get() == this; });
}

const std::vector<Ref<VirtualCamera>>& VirtualCamera::AllEnabled() {
    // Gives callers something to refer to when there is no list, without creating one or adding a
    // hook. Otherwise the reference is to the live list, so enabling or disabling a camera while
    // looping over it invalidates the loop.
    static const std::vector<Ref<VirtualCamera>> kNone;
    if (!g_enabled || g_enabledContext.expired()) return kNone;
    std::erase_if(*g_enabled, [](const Ref<VirtualCamera>& r) { return !r; });
    return *g_enabled;
}

void VirtualCamera::Prioritize() { _stamp = ++g_stamp; }

CameraState VirtualCamera::State() const {
    CameraState s;
    const Transform* t = transform();
    // The offset is added along world axes and does not turn with the target.
    s.position = _follow ? _follow->position() + _followOffset : t->position();
    s.rotation = t->rotation();
    if (_lookAt) {
        Vector3 d = _lookAt->position() - s.position;
        // With the target at the camera's own position there is no direction to face, so the
        // transform's rotation stays.
        if (!Math::IsApproximatelyZero(d)) s.rotation = Math::LookRotation(d);
    }
    s.fieldOfView = _fieldOfView;
    s.orthographicSize = _orthographicSize;
    return s;
}

void FreeLookCamera::SetOrbit(int index, Orbit o) {
    // Index 0 is the top orbit, 1 the middle and 2 the bottom. A NaN or infinite size would spread
    // into each position computed from it, so the old orbit is kept.
    if (index < 0 || index > 2 || !std::isfinite(o.height) || !std::isfinite(o.radius)) return;
    _orbits[size_t(index)] = o;
}

void FreeLookCamera::SetXAxisValue(float degrees) {
    if (std::isfinite(degrees)) _xAxis = Math::Repeat(degrees, 360.f);
}

void FreeLookCamera::AddInput(float x, float y, float dt) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(dt)) return;
    // Input is a rate, scaled by speed and frame time. Going through the setters keeps their
    // limits in force.
    SetXAxisValue(_xAxis + x * xAxisSpeed * dt);
    SetYAxisValue(_yAxis + y * yAxisSpeed * dt);
}

void FreeLookCamera::SetCameraPosition(Vector3 worldPosition) {
    if (std::isfinite(worldPosition.x) && std::isfinite(worldPosition.y) && std::isfinite(worldPosition.z))
        _cameraPosition = worldPosition;
}

Vector3 FreeLookCamera::OrbitOffset(float xDegrees, float y) const {
    y = Math::Clamp01(y);
    // Catmull-Rom through bottom, middle and top (with mirrored end points), so the path is
    // smooth through the middle orbit and meets each orbit exactly.
    const Vector2 bottom{_orbits[2].radius, _orbits[2].height};
    const Vector2 middle{_orbits[1].radius, _orbits[1].height};
    const Vector2 top{_orbits[0].radius, _orbits[0].height};
    Vector2 p0, p1, p2, p3;
    float t;
    // Each half of the range covers one curve segment, so y = 0.25 is t = 0.5 between bottom and
    // middle. With radii 2, 4, 2 from bottom to top, that gives 3.25, a little outside the
    // straight blend's 3.
    if (y < 0.5f) {
        p0 = bottom - (middle - bottom), p1 = bottom, p2 = middle, p3 = top;
        t = y * 2.f;
    } else {
        p0 = bottom, p1 = middle, p2 = top, p3 = top + (top - middle);
        t = (y - 0.5f) * 2.f;
    }
    const float t2 = t * t, t3 = t2 * t;
    Vector2 rh = 0.5f * ((2.f * p1) + (-p0 + p2) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                         (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
    // At x = 0 the camera sits behind the target (towards -Z) and looks along +Z.
    return Math::Euler(0, xDegrees, 0) * Vector3{0, rh.y, -rh.x};
}

CameraState FreeLookCamera::State() const {
    CameraState s = VirtualCamera::State();
    // Applied before the early return so that a set position holds even with no target.
    if (_cameraPosition) s.position = *_cameraPosition;
    const Transform* target = lookAt() ? lookAt() : follow();
    if (!target) return s;
    Vector3 center = target->position();
    float heading = _xAxis;
    // Adds the follow target's yaw so the orbit turns with it: a target facing +X adds 90 degrees.
    // One facing straight up or down has no yaw and adds nothing.
    if (_bindingMode == BindingMode::LockToTargetWithWorldUp) {
        if (const Transform* f = follow()) {
            const Vector3 forward = f->forward();
            if (forward.x != 0.f || forward.z != 0.f)
                heading += std::atan2(forward.x, forward.z) * Math::Rad2Deg;
        }
    }
    s.position = _cameraPosition ? *_cameraPosition : center + OrbitOffset(heading, _yAxis);
    Vector3 d = center - s.position;
    if (!Math::IsApproximatelyZero(d)) s.rotation = Math::LookRotation(d);
    return s;
}

float CameraBlendDefinition::Evaluate(float t) const {
    t = Math::Clamp01(t);
    switch (style) {
        // Already at the end when t is 0, so no mixed state is shown.
        case Style::Cut: return 1.f;
        case Style::EaseInOut: return EvaluateEase(Ease::InOutSine, t);
        case Style::EaseIn: return EvaluateEase(Ease::InQuad, t);
        case Style::EaseOut: return EvaluateEase(Ease::OutQuad, t);
        case Style::HardIn: return EvaluateEase(Ease::InCubic, t);
        case Style::HardOut: return EvaluateEase(Ease::OutCubic, t);
        case Style::Linear: return t;
    }
    // Reached by a style value with no case above, which then blends linearly.
    return t;
}

}  // namespace eng
