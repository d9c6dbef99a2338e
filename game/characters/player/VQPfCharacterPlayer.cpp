/*
 * Turns touch controls into walking, turning and looking, and drives the player's other per-frame
 * work. Awake wires the control callbacks, which forward to the player's handlers. Drags do not
 * rotate anything themselves: they set a target yaw and a target height for the camera's look-at
 * point, and the update steps ease toward those. A scripted turn toward a target takes over both
 * axes while it runs, then writes its end values into the same targets so that manual control
 * continues from there. Either the navigation agent or the character controller moves the body,
 * depending on one flag.
 */
#include "game/characters/player/VQPfCharacterPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/characters/camera/ControllerCameraManager.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/MyHelper.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe {
namespace {

// The engine's "vector equals zero" test on the squared length.
constexpr float kRestSqrMagnitude = 9.99999944e-11f;
constexpr float kYawSnapDegrees = 0.1f;

eng::Quaternion YawRotation(float degrees) { return eng::Math::Euler(0.f, degrees, 0.f); }

}  // namespace

ControllerGame* VQPfCharacterPlayer::gameController() const { return _gameController.Get(); }
void VQPfCharacterPlayer::SetGameController(ControllerGame* controller) { _gameController = controller; }

// Stops at the first missing part. The control callbacks are already set by the time the aim and
// the bar are checked, but components are cached and input is switched off only when everything is
// present.
void VQPfCharacterPlayer::Awake() {
    VQPfUIInputHandlerSimulator* controls = _inputSimulator.Get();
    if (!controls) return;
    // The controls and the bar may outlive the player: their handlers hold it weakly.
    const eng::Ref<VQPfCharacterPlayer> self(this);
    controls->OnHoldBegin = [self](VQPfInteractableObjectBase* o) {
        if (auto* p = self.Get()) p->_OnTouchHoldBegin(o);
    };
    controls->OnHolding = [self](VQPfInteractableObjectBase* o, float progress) {
        if (auto* p = self.Get()) p->_OnTouchHolding(o, progress);
    };
    controls->OnHoldEnd = [self](VQPfInteractableObjectBase* o, bool ok) {
        if (auto* p = self.Get()) p->_OnTouchHoldEnd(o, ok);
    };
    controls->OnHoldStaffBegin = [self](IVQPfNPCStaffBase* s) {
        if (auto* p = self.Get()) p->_OnTouchHoldStaffBegin(s);
    };
    controls->OnHoldingStaff = [self](IVQPfNPCStaffBase* s, float progress) {
        if (auto* p = self.Get()) p->_OnTouchHoldingStaff(s, progress);
    };
    controls->OnHoldStaffEnd = [self](IVQPfNPCStaffBase* s, bool ok) {
        if (auto* p = self.Get()) p->_OnTouchHoldStaffEnd(s, ok);
    };
    controls->OnTapObject = [self](VQPfInteractableObjectBase* o) {
        if (auto* p = self.Get()) p->_OnTapObject(o);
    };
    controls->OnTapStaff = [self](IVQPfNPCStaffBase* s) {
        if (auto* p = self.Get()) p->_OnTapStaff(s);
    };
    controls->OnRotatingDelta = [self](float dx, float dy) {
        if (auto* p = self.Get()) p->_OnRotatingDelta(dx, dy);
    };
    IVQPfUIInteractableActions* bar = _uiInteractableAction.Get();
    if (!_aim || !bar) return;
    bar->OnInvokeInteractionType() = [self](eng::Component* button, VQInteractableType::VQInteractionType type,
                                            int32_t parameter) {
        if (auto* p = self.Get()) p->_OnInvokeInteractionType(button, type, parameter);
    };
    if (!_characterCamera || !_cameraLookAt || !_posEye || !_posWaist) return;
    _CacheComponents();
    _CalculateLookRange();
    EnableInput(false);
    // EnableInput has just set this flag, so it is cleared afterwards. Only a later call then
    // counts as the owner's choice, and Start respects it.
    _inputSwitchedByOwner = false;
    _inputOffAtCreation = true;
}

void VQPfCharacterPlayer::Start() {
    // Controls inside the player's own tree wake after it and switch themselves on; input stays
    // off until the owner asks for it.
    if (_inputOffAtCreation && !_inputSwitchedByOwner) EnableInput(false);
    // Exactly one of the two bodies is enabled, so they do not both try to place the same
    // transform. _UpdateForMove picks by the same flag.
    if (eng::NavMeshAgent* agent = _navAgent.Get()) agent->SetEnabled(_moveByNavMesh);
    if (eng::CharacterController* controller = _characterController.Get()) controller->SetEnabled(!_moveByNavMesh);
}

void VQPfCharacterPlayer::OnEnable() {
    if (!VQGameManager::HasInstance()) return;
    if (VQGameManagerDayAndNight* clock = VQGameManager::Instance()->DayAndNight())
        clock->RegisterEvent_CafeClosing({this, &VQPfCharacterPlayer::_OnCafeClosing});
}

void VQPfCharacterPlayer::OnDisable() { _UnregisterCafeClosing(); }
void VQPfCharacterPlayer::OnDestroy() { _UnregisterCafeClosing(); }

// Runs on disable and again on destroy, so one registration may be removed twice. The object and
// method must match the pair registered in OnEnable.
void VQPfCharacterPlayer::_UnregisterCafeClosing() {
    if (!VQGameManager::HasInstance()) return;
    if (VQGameManagerDayAndNight* clock = VQGameManager::Instance()->DayAndNight())
        clock->UnrgisterEvent_CafeClosing({this, &VQPfCharacterPlayer::_OnCafeClosing});
}

// Called from Awake and from SetPosition, because a position may be set when Awake stopped early.
// Once the controller is found, further calls return at once.
void VQPfCharacterPlayer::_CacheComponents() {
    if (_characterController) return;
    _characterController = gameObject()->GetComponent<eng::CharacterController>();
    // Without a controller the agent is never looked up, so such a body cannot walk.
    if (_characterController) _navAgent = gameObject()->GetComponent<eng::NavMeshAgent>();
}

// Converts the vertical angle limits into heights of the look-at point, which lies z ahead in
// local space. At z = 2, limits of -45 and 45 degrees become heights of -2 and 2. The limits may
// be given in either order. With z at zero or below, the earlier range stays.
void VQPfCharacterPlayer::_CalculateLookRange() {
    const float z = _cameraLookAt->localPosition().z;
    if (z <= 0.f) return;
    const float smaller = std::min(_minVerticalAngle, _maxVerticalAngle);
    const float larger = std::max(_minVerticalAngle, _maxVerticalAngle);
    constexpr float kDegToRad = 3.14159265358979f / 180.f;
    _cameraLootAtMinPos = z * std::tan(smaller * kDegToRad);
    _cameraLootAtMaxPos = z * std::tan(larger * kDegToRad);
    const float span = std::fabs(larger - smaller);
    // Spreads the height range evenly over the angle range, so drag input scaled in degrees
    // becomes height. In the example above that is 4 / 90, about 0.044 per degree, times the
    // sensitivity. Equal limits would divide by zero, so they keep the earlier speed.
    if (span > 0.f)
        _cameraLookAtMoveSpeed =
            _verticalRotateSensitiveness * std::fabs(_cameraLootAtMaxPos - _cameraLootAtMinPos) / span;
}

void VQPfCharacterPlayer::EnableInput(bool enabled) {
    _inputSwitchedByOwner = true;
    if (VQPfUIAim* aim = _aim.Get()) aim->ShowAimUI(enabled);
    if (VQPfUIInputHandlerSimulator* controls = _inputSimulator.Get()) controls->SetEnabled(enabled);
}

// Does nothing without a controller, whereas GetPosition falls back to the player's own transform.
void VQPfCharacterPlayer::SetPosition(eng::Vector3 position) {
    _CacheComponents();
    eng::CharacterController* controller = _characterController.Get();
    if (!controller) return;
    controller->transform()->SetPosition(position);
    // An agent on the mesh would put the body back where it stood.
    if (eng::NavMeshAgent* agent = _navAgent.Get(); agent && agent->isActiveAndEnabled()) agent->Warp(position);
}

eng::Vector3 VQPfCharacterPlayer::GetPosition() const {
    const eng::CharacterController* controller = _characterController.Get();
    return controller ? controller->transform()->position() : transform()->position();
}

void VQPfCharacterPlayer::SetLookAt(eng::Vector3 point) {
    const eng::Vector3 own = transform()->position();
    // The point is brought to the player's own height, so the body turns about the vertical axis
    // and does not tilt.
    transform()->LookAt(eng::Vector3{point.x, own.y, point.z});
}

void VQPfCharacterPlayer::SetHorizontalRotateAngle(float angle) {
    // The target is set along with the rotation, so a later drag adds to this angle and not to an
    // older one.
    _targetRotateH = AfxGlobal::ClampAngle(angle, -360.f, 360.f);
    transform()->SetRotation(YawRotation(_targetRotateH));
}

eng::Transform* VQPfCharacterPlayer::GetBodyEyePoint() const {
    eng::Transform* eye = _posEye.Get();
    return eye ? eye : transform();
}

eng::Transform* VQPfCharacterPlayer::GetBodyWaistPoint() const {
    eng::Transform* waist = _posWaist.Get();
    return waist ? waist : transform();
}

// Only prepares the turn; _UpdateForSimulateInput plays it. A second call during a turn restarts
// it with the new goal.
void VQPfCharacterPlayer::TryToShowCameraAtTarget(eng::Transform* target) {
    if (!eng::IsAlive(target)) return;
    const eng::Vector3 direction = target->position() - transform()->position();
    // Only the yaw of the direction is kept, so a target above or below does not tilt the body.
    const float goalYaw = eng::Math::Repeat(eng::Math::ToEuler(eng::Math::LookRotation(direction)).y, 360.f);
    const eng::Quaternion goal = YawRotation(goalYaw);
    const float angle = eng::Math::Angle(goal, transform()->rotation());
    // The speed grows with the angle, so mid-sized turns take a third of a second: 90 degrees at
    // 270 per second, if the upper limit allows it. A 3 degree turn is raised to 20 per second and
    // takes 0.15 s, while very wide turns hit the limit and take longer.
    const float speed = eng::Math::Clamp(angle * 3.f, 20.f, _simulateInputSpeedH);
    _simulateInputHStart = YawRotation(_targetRotateH);
    _simulateInputHEnd = goal;
    _simulateInputElapsed = 0.f;
    _simulateInputDuration = speed > 0.f ? angle / speed : 0.01f;
    _simulateInputVStart = _targetCameraLootAtPos;
    // The view ends at the middle of the height range: limits of -1 and 2 give 0.5.
    _simulateInputVEnd = _cameraLootAtMinPos + (_cameraLootAtMaxPos - _cameraLootAtMinPos) * 0.5f;
    _simulateInputFlag = true;
}

void VQPfCharacterPlayer::DestroySelf() {
    if (VQPfInteractableObjectBase* held = _currentHoldingInteractable.Get()) {
        // The holding record is released while the object still exists, since its ID is needed for
        // that.
        if (VQGameManager::HasInstance()) VQGameManager::Instance()->ContainerBox_SetUnheldByStaff(held->ID());
        held->DestroySelf(0.f, 0.f);
        _currentHoldingInteractable = nullptr;
    }
    eng::Object::Destroy(gameObject());
}

void VQPfCharacterPlayer::Update() {
    const float dt = eng::Time::deltaTime();
    VQPfUIInputHandlerSimulator* controls = _inputSimulator.Get();
    // Walking and manual turning need enabled controls, and _UpdateForMove relies on this check
    // because it uses them without testing for null. The steps further down run even with input
    // off.
    if ((_characterController || _navAgent) && controls && controls->GetEnabled()) {
        _UpdateForMove(dt);
        _UpdateForRotateH(dt);
        _UpdateForRotateV(dt);
    }
    if (_aim) {
        const float now = eng::Time::time();
        // The staff and object aim checks run at most once per period, while the installable area
        // is followed on every frame.
        if (now - _lastCheckTimeAiming >= _lastCheckTimePeriod) {
            _UpdateForAimingStaff();
            _UpdateForAimingInteractable();
            _lastCheckTimeAiming = now;
        }
        _UpdateForAimingInstallableArea();
    }
    _UpdateForPositionOfInstallableItem();
    _UpdateForCheckout();
    _UpdateForWaitForClosingCafe();
    // Runs after the manual rotation steps, so during a scripted turn its pose is the one that
    // remains for the frame.
    _UpdateForSimulateInput(dt);
}

void VQPfCharacterPlayer::_UpdateForMove(float dt) {
    VQPfUIInputHandlerSimulator* controls = _inputSimulator.Get();
    _inputMove = {controls->GetJoystickHorizontal(), controls->GetJoystickVertical()};
    // The speed only ever rises towards the top speed, stick or no stick.
    _currentSpeed += (_moveSpeed - _currentSpeed) * eng::Math::Clamp01(_accelaration * dt);
    // Rounded to thousandths. With a top speed of 4, an acceleration of 5 and frames of 0.02 s,
    // each frame closes a tenth of the gap: 0.4, then 0.76. The clamp above keeps a long frame
    // from overshooting.
    _currentSpeed = float(eng::Math::RoundToInt(_currentSpeed * 1000.f)) / 1000.f;
    // Added with or without stick input, so a standing body is still pulled. The vector points up,
    // so a downward pull needs a negative _gravity.
    const eng::Vector3 fall = eng::Math::Up * (_gravity * dt);
    eng::Vector3 direction = fall;
    // A stick at rest leaves only the fall. Otherwise its axes follow the body's right and
    // forward, so pushing up walks where the player faces. The input is not normalised here, so
    // half a push gives half the horizontal movement.
    if (eng::Math::Dot(eng::Vector3{_inputMove, 0.f}, eng::Vector3{_inputMove, 0.f}) >= kRestSqrMagnitude)
        direction = transform()->right() * _inputMove.x + transform()->forward() * _inputMove.y + fall;
    const eng::Vector3 displacement = direction * (_MoveDirectionNomalizeFactor * _currentSpeed * dt);
    if (_moveByNavMesh) {
        if (eng::NavMeshAgent* agent = _navAgent.Get()) agent->Move(displacement);
    } else if (eng::CharacterController* controller = _characterController.Get()) {
        controller->Move(displacement);
    }
}

void VQPfCharacterPlayer::_UpdateForRotateH(float dt) {
    if (!_flagRotateH) return;
    const eng::Quaternion target = YawRotation(_targetRotateH);
    const eng::Quaternion next =
        eng::Math::Nlerp(transform()->rotation(), target, MyHelper::DampenFactor(_DampenFactor, dt));
    // Each frame covers only a share of the remaining angle, so the easing alone would keep
    // creeping toward the target. Within a tenth of a degree it snaps and clears the flag, which
    // ends the work until the next drag.
    if (eng::Math::Angle(next, target) <= kYawSnapDegrees) {
        transform()->SetRotation(target);
        _flagRotateH = false;
        return;
    }
    transform()->SetRotation(next);
}

// Eases the height by the same damping as the yaw, but without a snap, and it leaves its flag set.
// The factor is clamped so that the height cannot pass the target.
void VQPfCharacterPlayer::_UpdateForRotateV(float dt) {
    eng::Transform* lookAt = _cameraLookAt.Get();
    if (!_flagRotateV || !lookAt) return;
    const float factor = eng::Math::Clamp01(MyHelper::DampenFactor(_DampenFactor, dt));
    _SetLookAtHeight(eng::Math::Lerp(lookAt->localPosition().y, _targetCameraLootAtPos, factor));
}

void VQPfCharacterPlayer::_SetLookAtHeight(float height) {
    eng::Transform* lookAt = _cameraLookAt.Get();
    if (!lookAt) return;
    eng::Vector3 p = lookAt->localPosition();
    p.y = height;
    lookAt->SetLocalPosition(p);
}

void VQPfCharacterPlayer::_OnRotatingDelta(float dx, float dy) {
    // Drags during a scripted turn are dropped, not queued, so they cannot alter the targets it
    // will overwrite at its end.
    if (_simulateInputFlag) return;
    if (dx != 0.f) {
        const float delta = _horizontalRotateSensitiveness * (_inverseRotateHorizontally ? -dx : dx);
        _targetRotateH = AfxGlobal::ClampAngle(_targetRotateH + delta, -360.f, 360.f);
        _flagRotateH = true;
    }
    if (dy != 0.f) {
        _flagRotateV = true;
        const float delta = _cameraLookAtMoveSpeed * (_inverseRotateVertically ? -dy : dy);
        // Clamping the target itself keeps drags from piling up beyond the limit. With a limit of
        // 1, a target of 0.9 and a delta of 0.3 stop at 1, and dragging back responds at once.
        _targetCameraLootAtPos =
            eng::Math::Clamp(_targetCameraLootAtPos + delta, _cameraLootAtMinPos, _cameraLootAtMaxPos);
    }
}

void VQPfCharacterPlayer::_UpdateForSimulateInput(float dt) {
    if (!_simulateInputFlag) return;
    _simulateInputElapsed += dt;
    // A turn that was already facing its goal has a duration of zero. It counts as complete on its
    // first step, which also avoids dividing by zero.
    const float a =
        _simulateInputDuration > 0.f ? eng::Math::Clamp01(_simulateInputElapsed / _simulateInputDuration) : 1.f;
    transform()->SetRotation(eng::Math::Nlerp(_simulateInputHStart, _simulateInputHEnd, a));
    _SetLookAtHeight(_simulateInputVStart + a * (_simulateInputVEnd - _simulateInputVStart));
    if (a < 1.f) return;
    _simulateInputFlag = false;
    _simulateInputElapsed = 0.f;
    _simulateInputDuration = 0.01f;
    // Hands the end pose to the manual targets. Without this, a manual turn still pending from
    // before would swing the body back to its old yaw, and the next drag would start from there.
    _targetRotateH = AfxGlobal::ClampAngle(eng::Math::ToEuler(_simulateInputHEnd).y, -360.f, 360.f);
    _targetCameraLootAtPos = _simulateInputVEnd;
}

}  // namespace cafe
