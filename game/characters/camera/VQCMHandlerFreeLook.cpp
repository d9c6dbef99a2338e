/*
 * Holds a preset of free-look settings and brings a camera to it at once, over a fixed duration or
 * by dampening. Each way works on _Values snapshots: _Target gives the preset, _Read the camera's
 * present state, _Blend a mix of two, and _Apply writes back only what the override flags allow.
 * The Begin methods choose the camera and the mode, and Update advances the move until it clears
 * _started. The horizontal spin is separate and goes on with or without a move.
 */
#include "game/characters/camera/VQCMHandlerFreeLook.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {
namespace {

// One tolerance for field of view, axes, orbits, positions and angles alike.
constexpr float kCloseEnough = 0.01f;

eng::FreeLookCamera::Orbit LerpOrbit(eng::FreeLookCamera::Orbit a, eng::FreeLookCamera::Orbit b, float t) {
    return {eng::Math::LerpUnclamped(a.height, b.height, t), eng::Math::LerpUnclamped(a.radius, b.radius, t)};
}
bool OrbitClose(eng::FreeLookCamera::Orbit a, eng::FreeLookCamera::Orbit b) {
    return std::fabs(a.height - b.height) <= kCloseEnough || std::fabs(a.radius - b.radius) <= kCloseEnough;
}

}  // namespace

// Without a _cameraPosition transform the snapshot's camera position has no meaning; _Apply and
// the override checks test for the transform before using it.
VQCMHandlerFreeLook::_Values VQCMHandlerFreeLook::_Target() const {
    _Values v;
    v.fov = _FieldOfView;
    v.x = _xAxisValue;
    v.y = _yAxisValue;
    v.top = _topRig;
    v.middle = _middleRig;
    v.bottom = _bottomRig;
    v.lookAtPosition = _lookAtObjectPosition;
    v.lookAtRotation = _lookAtObjectRotation;
    if (const eng::Transform* t = _cameraPosition.Get()) v.cameraPosition = t->position();
    return v;
}

VQCMHandlerFreeLook::_Values VQCMHandlerFreeLook::_Read(const eng::FreeLookCamera* camera) const {
    _Values v;
    v.fov = camera->fieldOfView();
    v.x = camera->xAxisValue();
    v.y = camera->yAxisValue();
    v.top = camera->orbits()[0];
    v.middle = camera->orbits()[1];
    v.bottom = camera->orbits()[2];
    if (const eng::Transform* lookAt = camera->lookAt()) {
        v.lookAtPosition = lookAt->position();
        // Local Euler angles, to match what _Apply writes back.
        v.lookAtRotation = lookAt->localEulerAngles();
    }
    // A position set explicitly on the camera wins; otherwise the one in its current state is
    // taken.
    v.cameraPosition = camera->cameraPosition() ? *camera->cameraPosition() : camera->State().position;
    return v;
}

// Values whose override flag is off are left as the camera has them, so a preset can change a few
// settings and keep the rest.
void VQCMHandlerFreeLook::_Apply(eng::FreeLookCamera* camera, const _Values& v) const {
    if (_overrideFieldOfView) camera->SetFieldOfView(v.fov);
    // A spinning camera's horizontal axis belongs to the spin.
    if (_overrideXAxisValue && !_startedRotation) camera->SetXAxisValue(v.x);
    if (_overrideYAxisValue) camera->SetYAxisValue(v.y);
    if (_overrideTopRig) camera->SetOrbit(0, v.top);
    if (_overrideMiddleRig) camera->SetOrbit(1, v.middle);
    if (_overrideBottomRig) camera->SetOrbit(2, v.bottom);
    if (eng::Transform* lookAt = camera->lookAt()) {
        if (_overrideLookAtObjectPosition) lookAt->SetPosition(v.lookAtPosition);
        if (_overrideLookAtObjectRotation) lookAt->SetLocalEulerAngles(v.lookAtRotation);
    }
    if (_overrideCameraPosition && _cameraPosition) camera->SetCameraPosition(v.cameraPosition);
}

// Does not clamp t, so callers pass a value from 0 to 1. For example, a field of view going from
// 40 to 60 at 0.25 gives 45.
VQCMHandlerFreeLook::_Values VQCMHandlerFreeLook::_Blend(const _Values& a, const _Values& b, float t) {
    _Values v;
    v.fov = eng::Math::LerpUnclamped(a.fov, b.fov, t);
    v.x = eng::Math::LerpUnclamped(a.x, b.x, t);
    v.y = eng::Math::LerpUnclamped(a.y, b.y, t);
    v.top = LerpOrbit(a.top, b.top, t);
    v.middle = LerpOrbit(a.middle, b.middle, t);
    v.bottom = LerpOrbit(a.bottom, b.bottom, t);
    // Euler angles blend component by component, as the designers set them.
    v.lookAtPosition = eng::Math::LerpUnclamped(a.lookAtPosition, b.lookAtPosition, t);
    v.lookAtRotation = eng::Math::LerpUnclamped(a.lookAtRotation, b.lookAtRotation, t);
    v.cameraPosition = eng::Math::LerpUnclamped(a.cameraPosition, b.cameraPosition, t);
    return v;
}

// The camera position counts only when its transform is assigned too, the same condition _Apply
// uses.
bool VQCMHandlerFreeLook::_AnyOverride() const {
    return _overrideFieldOfView || _overrideXAxisValue || _overrideYAxisValue || _overrideTopRig ||
           _overrideMiddleRig || _overrideBottomRig || _overrideLookAtObjectPosition ||
           _overrideLookAtObjectRotation || (_overrideCameraPosition && _cameraPosition);
}

// One overridden value within the tolerance is enough to return true; values without an override
// are not looked at. A field of view of 59.995 against a target of 60 differs by 0.005 and so
// counts as close.
bool VQCMHandlerFreeLook::_AnyCloseEnough(const _Values& now, const _Values& target) const {
    using eng::Math::Distance;
    if (_overrideFieldOfView && std::fabs(now.fov - target.fov) <= kCloseEnough) return true;
    if (_overrideXAxisValue && std::fabs(now.x - target.x) <= kCloseEnough) return true;
    if (_overrideYAxisValue && std::fabs(now.y - target.y) <= kCloseEnough) return true;
    if (_overrideTopRig && OrbitClose(now.top, target.top)) return true;
    if (_overrideMiddleRig && OrbitClose(now.middle, target.middle)) return true;
    if (_overrideBottomRig && OrbitClose(now.bottom, target.bottom)) return true;
    if (_overrideLookAtObjectPosition && Distance(now.lookAtPosition, target.lookAtPosition) <= kCloseEnough)
        return true;
    if (_overrideLookAtObjectRotation && Distance(now.lookAtRotation, target.lookAtRotation) <= kCloseEnough)
        return true;
    return _overrideCameraPosition && _cameraPosition &&
           Distance(now.cameraPosition, target.cameraPosition) <= kCloseEnough;
}

// The starting snapshot is used only by timed moves; a dampened move reads the camera again each
// frame.
void VQCMHandlerFreeLook::_Start(eng::FreeLookCamera* camera) {
    _camera = camera;
    _begin = _Read(camera);
    _elapsed = 0.f;
    _started = true;
}

void VQCMHandlerFreeLook::BeginMoveCamera(eng::FreeLookCamera* camera, bool instant) {
    if (!eng::IsAlive(camera)) return;
    _moveByDampen = false;
    // Besides serving instant requests, this keeps a zero or negative duration away from the
    // division in Update. Clearing _started also ends a move already under way, while _camera is
    // still stored so that a spin can turn it.
    if (_movingDuration <= 0.f || instant) {
        _camera = camera;
        _started = false;
        _Apply(camera, _Target());
        return;
    }
    _Start(camera);
}

// Ignores _movingDuration: the move lasts until Update finds a value close enough to its target.
void VQCMHandlerFreeLook::BeginMoveCameraByDampen(eng::FreeLookCamera* camera, float dampening) {
    if (!eng::IsAlive(camera)) return;
    _Start(camera);
    _moveByDampen = true;
    _dampening = dampening;
}

void VQCMHandlerFreeLook::Update() {
    eng::FreeLookCamera* camera = _camera.Get();
    if (!camera) return;
    const float dt = eng::Time::deltaTime();
    // Runs before the check for a move, so the spin needs only a camera. The step is scaled by
    // frame time: a speed of 30 over 0.02 adds 0.6.
    if (_startedRotation) camera->SetXAxisValue(camera->xAxisValue() + _rotationSpeed * dt);
    if (!_started) return;
    // Taken anew each frame, so changes to the preset or its position transform during a move are
    // picked up.
    const _Values target = _Target();
    if (_moveByDampen) {
        const float factor = eng::Math::Clamp01(MyHelper::DampenFactor(_dampening, dt));
        // Starts from the camera's present state, so each frame covers a share of what is left:
        // with a factor of 0.5, an axis at 0 heading for 10 goes to 5, then 7.5.
        const _Values now = _Blend(_Read(camera), target, factor);
        // Dampening only nears its target, so the move is ended by writing the target itself. With
        // no overrides there is nothing to measure, and without the first test the move would
        // never end.
        if (!_AnyOverride() || _AnyCloseEnough(now, target)) {
            _Apply(camera, target);
            _started = false;
            return;
        }
        _Apply(camera, now);
        return;
    }
    _elapsed += dt;
    // Clamped so that a long last frame lands on the target and does not overshoot: 1.2 elapsed of
    // a duration of 1 gives 1.
    const float t = eng::Math::Clamp01(_elapsed / _movingDuration);
    _Apply(camera, _Blend(_begin, target, t));
    if (t >= 1.f) _started = false;
}

// Fills the preset from a camera but leaves the override flags, the look-at values and the
// position transform alone.
void VQCMHandlerFreeLook::CopyFreeLookCamera(const eng::FreeLookCamera* camera) {
    if (!eng::IsAlive(camera)) return;
    _FieldOfView = camera->fieldOfView();
    _xAxisValue = camera->xAxisValue();
    _yAxisValue = camera->yAxisValue();
    _topRig = camera->orbits()[0];
    _middleRig = camera->orbits()[1];
    _bottomRig = camera->orbits()[2];
}

// Takes the position only; the stored look-at rotation stays.
void VQCMHandlerFreeLook::CopyLookAtObject(const eng::Transform* t) {
    if (eng::IsAlive(t)) _lookAtObjectPosition = t->position();
}

// Blends two presets into this one and touches no camera. This preset's own flags decide which
// fields change, and the camera position is left out because it comes from a transform. A move
// already running from this preset follows the new values at its next Update.
void VQCMHandlerFreeLook::Lerp(const VQCMHandlerFreeLook* a, const VQCMHandlerFreeLook* b, float factor) {
    if (!eng::IsAlive(a) || !eng::IsAlive(b)) return;
    const float t = eng::Math::Clamp01(factor);
    // Both presets are copied into snapshots before any field is written, so this preset may
    // itself be one of the two.
    const _Values v = _Blend(a->_Target(), b->_Target(), t);
    if (_overrideFieldOfView) _FieldOfView = v.fov;
    if (_overrideXAxisValue) _xAxisValue = v.x;
    if (_overrideYAxisValue) _yAxisValue = v.y;
    if (_overrideTopRig) _topRig = v.top;
    if (_overrideMiddleRig) _middleRig = v.middle;
    if (_overrideBottomRig) _bottomRig = v.bottom;
    if (_overrideLookAtObjectPosition) _lookAtObjectPosition = v.lookAtPosition;
    if (_overrideLookAtObjectRotation) _lookAtObjectRotation = v.lookAtRotation;
}

}  // namespace cafe
