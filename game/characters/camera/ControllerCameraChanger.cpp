/*
 * Keeps at most one of the listed cameras switched on and moves the look-at parent frame by frame.
 * Awake builds the camera list and lifts the inert state; from then on each switch goes through
 * _SetActiveCamera. The setters only record a timed move, and Update carries it out. A followed
 * transform takes precedence there; without one, the position and rotation moves run side by side,
 * each with its own flag, clock and callback.
 */
#include "game/characters/camera/ControllerCameraChanger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/characters/camera/VQCMHandlerFreeLook.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {
namespace {

// Lower bound for a timed move, so Update divides by at least 0.01: a request for 0.004 runs as
// 0.01.
constexpr float kShortestMove = 0.01f;

}  // namespace

void ControllerCameraChanger::Awake() {
    const bool anyCamera = _camLevelStart || _camCharacterPlay || _camCharacterCustom;
    // Without at least one camera and both look-at transforms the component stays inert, and
    // _SetActiveCamera ignores every request.
    if (!anyCamera || !_virtualCameraLookAtParent || !_virtualCameraLookAtObject) return;
    _inert = false;
    _virtualCameras.clear();
    for (eng::FreeLookCamera* c : {_camLevelStart.Get(), _camCharacterPlay.Get(), _camCharacterCustom.Get()})
        if (c) _virtualCameras.emplace_back(c);
    for (auto& c : _virtualCameras)
        if (eng::VirtualCamera* cam = c.Get()) cam->gameObject()->SetActive(false);
    if (eng::FreeLookCamera* play = _camCharacterPlay.Get()) play->gameObject()->SetActive(true);
    // Forgotten on purpose: the first request runs even for the camera already on.
    _activeCamera = nullptr;
    _hasActiveRecord = false;
}

void ControllerCameraChanger::_SetActiveCamera(eng::VirtualCamera* camera) {
    if (_inert) return;
    // Null is a valid request meaning all off, so a null _activeCamera alone could not tell that
    // state from nothing requested yet; the flag does.
    if (_hasActiveRecord && _activeCamera.Get() == camera) return;
    for (auto& c : _virtualCameras) {
        eng::VirtualCamera* cam = c.Get();
        if (cam && cam != camera) cam->gameObject()->SetActive(false);
    }
    if (eng::IsAlive(camera)) camera->gameObject()->SetActive(true);
    _activeCamera = camera;
    _hasActiveRecord = true;
}

void ControllerCameraChanger::SetActiveCameraCustom(VQCMHandlerFreeLook* preset) {
    eng::FreeLookCamera* custom = _camCharacterCustom.Get();
    if (!custom) return;
    // The preset is applied before the camera is switched on. With a null preset the camera comes
    // on with the settings it already has.
    if (eng::IsAlive(preset)) preset->BeginMoveCamera(custom, true);
    _SetActiveCamera(custom);
}

eng::Vector3 ControllerCameraChanger::GetLookAtObjectPosition() const {
    const eng::Transform* t = _virtualCameraLookAtObject.Get();
    return t ? t->position() : eng::Vector3{0};
}

// Empties the stored slot before calling, so a callback may start a new timed move and store its
// own callback there without having it wiped afterwards.
void ControllerCameraChanger::_Finish(OnComplete& callback) {
    OnComplete fn = std::move(callback);
    callback = nullptr;
    if (fn) fn();
}

void ControllerCameraChanger::SetLookAtObjectPosition(eng::Vector3 position, float duration,
                                                      OnComplete onComplete) {
    eng::Transform* parent = _virtualCameraLookAtParent.Get();
    // While a target is followed the request is dropped, yet the callback still runs at once, so a
    // caller waiting for it can go on.
    if (parent && !_lookAtFollowing) {
        if (duration > 0.f) {
            _flagSetPosition = true;
            _setPositionElapsed = 0.f;
            _setPositionDuration = std::max(duration, kShortestMove);
            _posSetBegin = parent->position();
            _posSetEnd = position;
            _OnCompleteSetLookAtFollowingPosition = std::move(onComplete);
            return;
        }
        parent->SetPosition(position);
    }
    if (onComplete) onComplete();
}

// Independent of the position move: both may be under way together with different durations.
void ControllerCameraChanger::SetLookAtObjectRotation(eng::Quaternion rotation, float duration,
                                                      OnComplete onComplete) {
    eng::Transform* parent = _virtualCameraLookAtParent.Get();
    if (parent && !_lookAtFollowing) {
        if (duration > 0.f) {
            _flagSetRotation = true;
            _setRotationElapsed = 0.f;
            _setRotationDuration = std::max(duration, kShortestMove);
            _rotSetBegin = parent->rotation();
            _rotSetEnd = rotation;
            _OnCompleteSetLookAtFollowingRotation = std::move(onComplete);
            return;
        }
        parent->SetRotation(rotation);
    }
    if (onComplete) onComplete();
}

void ControllerCameraChanger::BeginFollowing(eng::Transform* target, eng::Vector3 offset, bool applyRotation,
                                             float dampening) {
    _lookAtFollowing = target;
    _lookAtFollowingOffset = offset;
    _lookAtFollowingUpdateRotation = applyRotation;
    _lookAtFollowingDampen = dampening;
    // A live target cancels the timed moves, which would otherwise resume from their old start
    // once following stops. Their callbacks are not run.
    if (eng::IsAlive(target)) {
        _flagSetPosition = false;
        _flagSetRotation = false;
    }
}

// The anchor stays where following left it.
void ControllerCameraChanger::StopFollowing() {
    _lookAtFollowing = nullptr;
    _lookAtFollowingOffset = eng::Vector3{0};
}

void ControllerCameraChanger::SetPlayCameraLenzOrthoSize(float size) {
    if (eng::FreeLookCamera* play = _camCharacterPlay.Get()) play->SetOrthographicSize(size);
}

void ControllerCameraChanger::Update() {
    eng::Transform* parent = _virtualCameraLookAtParent.Get();
    if (!parent) return;
    const float dt = eng::Time::deltaTime();
    if (const eng::Transform* target = _lookAtFollowing.Get()) {
        const float factor = MyHelper::DampenFactor(_lookAtFollowingDampen, dt);
        // The factor applies to the distance still left, so the approach slows down: with a factor
        // of 0.25, a gap of 8 shrinks by 2 to 6, then by 1.5 to 4.5.
        parent->SetPosition(eng::Math::LerpUnclamped(parent->position(),
                                                     target->position() + _lookAtFollowingOffset, factor));
        if (_lookAtFollowingUpdateRotation) parent->SetRotation(eng::Math::LookRotation(target->forward()));
        return;
    }
    if (_flagSetPosition) {
        _setPositionElapsed += dt;
        const float t = eng::Math::Clamp01(_setPositionElapsed / _setPositionDuration);
        parent->SetPosition(eng::Math::LerpUnclamped(_posSetBegin, _posSetEnd, t));
        if (t >= 1.f) {
            // Lowered before the callback runs, so a move started inside the callback keeps its
            // flag.
            _flagSetPosition = false;
            _Finish(_OnCompleteSetLookAtFollowingPosition);
        }
    }
    if (_flagSetRotation) {
        _setRotationElapsed += dt;
        const float t = eng::Math::Clamp01(_setRotationElapsed / _setRotationDuration);
        parent->SetRotation(eng::Math::Nlerp(_rotSetBegin, _rotSetEnd, t));
        if (t >= 1.f) {
            _flagSetRotation = false;
            _Finish(_OnCompleteSetLookAtFollowingRotation);
        }
    }
}

}  // namespace cafe
