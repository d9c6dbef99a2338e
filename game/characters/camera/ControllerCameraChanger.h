/*
 * Camera switches and placements without a duration act inside the call, while timed moves and
 * following are stored as state that Update works through each frame. Following shuts out the
 * placing methods until StopFollowing, and their callbacks still run.
 */
#pragma once
// Switches between the play scene's fixed free-look cameras (one active, the others off) and
// moves their shared look-at anchor: placed, moved over a time, or following a transform.
#include <functional>
#include <vector>

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"

namespace cafe {

class VQCMHandlerFreeLook;

class ControllerCameraChanger : public eng::Component {
public:
    using OnComplete = std::function<void()>;

    eng::FreeLookCamera* CamCharacterPlay() const { return _camCharacterPlay.Get(); }
    eng::FreeLookCamera* CamLevelStart() const { return _camLevelStart.Get(); }
    eng::FreeLookCamera* CamCharacterCustom() const { return _camCharacterCustom.Get(); }
    eng::VirtualCamera* ActiveCamera() const { return _activeCamera.Get(); }

    // If this camera is not assigned, null is passed on, which has the same effect as switching
    // all off.
    void SetActiveCameraPlay() { _SetActiveCamera(_camCharacterPlay.Get()); }
    void SetActiveCameraLevelStart() { _SetActiveCamera(_camLevelStart.Get()); }
    void SetActiveCameraAllOff() { _SetActiveCamera(nullptr); }
    // The camera need not be one of the three fixed ones, which are switched off when it differs
    // from them.
    void OverrideVirtualCamera(eng::VirtualCamera* camera) { _SetActiveCamera(camera); }
    // The preset goes onto the custom camera at once, then that camera is the active one.
    void SetActiveCameraCustom(VQCMHandlerFreeLook* preset);

    // Reads the look-at object, while the setters move _virtualCameraLookAtParent; gives zero when
    // the object is missing.
    eng::Vector3 GetLookAtObjectPosition() const;
    // onComplete runs inside this call unless a timed move starts; then Update calls it when the
    // move ends.
    void SetLookAtObjectPosition(eng::Vector3 position, float duration, OnComplete onComplete = nullptr);
    void SetLookAtObjectRotation(eng::Quaternion rotation, float duration, OnComplete onComplete = nullptr);
    void BeginFollowing(eng::Transform* target, eng::Vector3 offset, bool applyRotation, float dampening);
    void StopFollowing();
    void SetPlayCameraLenzOrthoSize(float size);

protected:
    void Awake() override;
    void Update() override;

private:
    ENG_DESIGNER_ACCESS;
    void _SetActiveCamera(eng::VirtualCamera* camera);
    static void _Finish(OnComplete& callback);

    eng::Ref<eng::FreeLookCamera> _camLevelStart;
    eng::Ref<eng::FreeLookCamera> _camCharacterPlay;
    eng::Ref<eng::FreeLookCamera> _camCharacterCustom;
    eng::Ref<eng::Transform> _virtualCameraLookAtParent;
    eng::Ref<eng::Transform> _virtualCameraLookAtObject;
    std::vector<eng::Ref<eng::VirtualCamera>> _virtualCameras;
    eng::Ref<eng::VirtualCamera> _activeCamera;
    // True once a request has been carried out, including one for null.
    bool _hasActiveRecord = false;
    // Cleared by Awake once the needed references are found.
    bool _inert = true;

    eng::Ref<eng::Transform> _lookAtFollowing;
    eng::Vector3 _lookAtFollowingOffset{0};
    // Overwritten by each BeginFollowing call.
    float _lookAtFollowingDampen = 4.f;
    bool _lookAtFollowingUpdateRotation = true;

    bool _flagSetPosition = false;
    float _setPositionElapsed = 0.f;
    // A divisor in Update, so it must stay above zero.
    float _setPositionDuration = 0.01f;
    eng::Vector3 _posSetBegin{0};
    eng::Vector3 _posSetEnd{0};
    OnComplete _OnCompleteSetLookAtFollowingPosition;
    bool _flagSetRotation = false;
    float _setRotationElapsed = 0.f;
    float _setRotationDuration = 0.01f;
    eng::Quaternion _rotSetBegin = eng::Math::Identity();
    eng::Quaternion _rotSetEnd = eng::Math::Identity();
    OnComplete _OnCompleteSetLookAtFollowingRotation;
};

}  // namespace cafe
