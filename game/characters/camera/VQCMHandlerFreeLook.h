/*
 * Stores camera settings in pairs, a switch and a value, and keeps the state of one move and one
 * spin beside them. A caller fills the pairs through the setters, then passes the camera to one of
 * the two Begin methods that start a move; the Update override is the per-frame hook. Moving and
 * spinning have separate flags, so each can be stopped without the other. The object holds one
 * camera reference and one elapsed time, so a preset tracks a single move at a time.
 */
#pragma once
// A camera preset: free-look values, each behind its own override switch, applied to a free-look
// camera at once, over `Duration` seconds, or with damping. It can also spin the camera it moves.
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/core/links/IVQCMHandlerFreeLook.h"

namespace cafe {

class VQCMHandlerFreeLook : public eng::Component, public IVQCMHandlerFreeLook {
public:
    using Orbit = eng::FreeLookCamera::Orbit;

    void BeginMoveCamera(eng::FreeLookCamera* camera, bool instant);
    // The damping strength is an argument, stored apart from the preset's own _dampenValue, so a
    // caller that wants the preset's number has to pass DampenValue().
    void BeginMoveCameraByDampen(eng::FreeLookCamera* camera, float dampening);
    // Clears the flag alone: the camera reference, the elapsed time and the begin values stay as
    // they were, and a running spin goes on.
    void StopMoveCamera() { _started = false; }
    // Takes no camera. The only one the object knows is _camera, so a move has to have supplied it
    // beforehand.
    void BeginCameraRotation() { _startedRotation = true; }
    void StopCamereaRotation() { _startedRotation = false; }
    bool IsMoving() const { return _started; }
    bool IsRotating() const { return _startedRotation; }

    void CopyFreeLookCamera(const eng::FreeLookCamera* camera);
    void CopyLookAtObject(const eng::Transform* t);
    // Each part whose switch is on here becomes the blend of a's and b's (camera position excepted).
    void Lerp(const VQCMHandlerFreeLook* a, const VQCMHandlerFreeLook* b, float factor);

    float Duration() const override { return _movingDuration; }
    void SetDuration(float d) { _movingDuration = d; }
    float RotationSpeed() const { return _rotationSpeed; }
    float DampenValue() const { return _dampenValue; }

    bool OverrideFieldOfView() const { return _overrideFieldOfView; }
    void SetOverrideFieldOfView(bool v) { _overrideFieldOfView = v; }
    float FieldOfView() const { return _FieldOfView; }
    // Setting a value does not turn its switch on, here or in the setters below. On a new preset
    // SetFieldOfView(60) stores 60 but leaves _overrideFieldOfView false, so the switch has to be
    // set as well.
    void SetFieldOfView(float v) { _FieldOfView = v; }
    bool OverrideXAxisValue() const { return _overrideXAxisValue; }
    void SetOverrideXAxisValue(bool v) { _overrideXAxisValue = v; }
    float XAxisValue() const { return _xAxisValue; }
    void SetXAxisValue(float v) { _xAxisValue = v; }
    bool OverrideYAxisValue() const { return _overrideYAxisValue; }
    void SetOverrideYAxisValue(bool v) { _overrideYAxisValue = v; }
    float YAxisValue() const { return _yAxisValue; }
    void SetYAxisValue(float v) { _yAxisValue = v; }
    bool OverrideTopRig() const { return _overrideTopRig; }
    void SetOverrideTopRig(bool v) { _overrideTopRig = v; }
    Orbit TopRig() const { return _topRig; }
    void SetTopRig(Orbit v) { _topRig = v; }
    bool OverrideMiddleRig() const { return _overrideMiddleRig; }
    void SetOverrideMiddleRig(bool v) { _overrideMiddleRig = v; }
    Orbit MiddleRig() const { return _middleRig; }
    void SetMiddleRig(Orbit v) { _middleRig = v; }
    bool OverrideBottomRig() const { return _overrideBottomRig; }
    void SetOverrideBottomRig(bool v) { _overrideBottomRig = v; }
    Orbit BottomRig() const { return _bottomRig; }
    void SetBottomRig(Orbit v) { _bottomRig = v; }
    bool OverrideLookAtObjectPosition() const { return _overrideLookAtObjectPosition; }
    void SetOverrideLookAtObjectPosition(bool v) { _overrideLookAtObjectPosition = v; }
    eng::Vector3 LookAtObjectPosition() const { return _lookAtObjectPosition; }
    void SetLookAtObjectPosition(eng::Vector3 v) { _lookAtObjectPosition = v; }
    bool OverrideLookAtObjectRotation() const { return _overrideLookAtObjectRotation; }
    void SetOverrideLookAtObjectRotation(bool v) { _overrideLookAtObjectRotation = v; }
    eng::Vector3 LookAtObjectRotation() const { return _lookAtObjectRotation; }
    void SetLookAtObjectRotation(eng::Vector3 v) { _lookAtObjectRotation = v; }
    bool OverrideCameraPosition() const { return _overrideCameraPosition; }
    void SetOverrideCameraPosition(bool v) { _overrideCameraPosition = v; }
    // Can be null even with the switch on, because switch and reference are set separately. It is
    // a Transform, whereas _Values holds the camera position as a plain vector.
    eng::Transform* CameraPosition() const { return _cameraPosition.Get(); }
    void SetCameraPosition(eng::Transform* t) { _cameraPosition = t; }

protected:
    void Update() override;

private:
    ENG_DESIGNER_ACCESS;
    // The camera's values, or the preset's target values, part by part.
    struct _Values {
        float fov = 0, x = 0, y = 0;
        Orbit top, middle, bottom;
        eng::Vector3 lookAtPosition{0}, lookAtRotation{0}, cameraPosition{0};
    };
    _Values _Target() const;
    _Values _Read(const eng::FreeLookCamera* camera) const;
    void _Apply(eng::FreeLookCamera* camera, const _Values& v) const;
    // Being static, it cannot see any preset's switches, so they have to be checked where the
    // blended values are used.
    static _Values _Blend(const _Values& a, const _Values& b, float t);
    bool _AnyCloseEnough(const _Values& now, const _Values& target) const;
    bool _AnyOverride() const;
    void _Start(eng::FreeLookCamera* camera);

    bool _overrideFieldOfView = false;
    float _FieldOfView = 40.f;
    bool _overrideXAxisValue = false;
    float _xAxisValue = 0.f;
    bool _overrideYAxisValue = false;
    float _yAxisValue = 0.5f;
    bool _overrideTopRig = false;
    Orbit _topRig{12.f, 22.f};
    bool _overrideMiddleRig = false;
    Orbit _middleRig{6.f, 38.f};
    bool _overrideBottomRig = false;
    Orbit _bottomRig{1.f, 22.f};
    bool _overrideLookAtObjectPosition = false;
    eng::Vector3 _lookAtObjectPosition{0, 2, 0};
    // The one switch that starts on: an untouched preset already overrides the look-at rotation,
    // with zero angles, and _AnyOverride has to be read with that in mind.
    bool _overrideLookAtObjectRotation = true;
    eng::Vector3 _lookAtObjectRotation{0, 0, 0};
    bool _overrideCameraPosition = false;
    eng::Ref<eng::Transform> _cameraPosition;
    float _movingDuration = 0.75f;
    float _rotationSpeed = 30.f;
    float _dampenValue = 5.f;

    // From here on the fields are the state of the current move and spin, not settings of the
    // preset.
    eng::Ref<eng::FreeLookCamera> _camera;
    bool _started = false;
    bool _startedRotation = false;
    float _elapsed = 0.f;
    bool _moveByDampen = false;
    float _dampening = 0.f;
    _Values _begin;
};

}  // namespace cafe
