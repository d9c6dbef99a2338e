/*
 * Turns raw finger events into look rotation, taps and holds, and passes the joystick's axes
 * through. Enabling registers three callbacks with the global touch handler; a press claims one
 * finger and finds the staff member or object under it, moves turn the look and may drop that
 * target, and the release decides on a tap. Update runs the hold clock for the same target. The
 * claimed finger and the target are separate state: losing the target ends the tap or hold, yet
 * the finger goes on turning the look until it lifts.
 */
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/input/VQPfGlobalTouchHandler.h"
#include "game/core/helpers/Define.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/hub/Managers.h"
#include "game/core/util/UtilComponentFinder.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/player/ArchiveOption.h"
#include "game/world/links/IVQPfNPCStaffBase.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe {
namespace {

constexpr float kReferenceScreenWidth = 1920.f;
// The options record's first-run look sensitivity.
constexpr float kDefaultSensitivity = 0.5f;

// The first collider a ray from the main camera through `screen` meets within the aim distance.
eng::GameObject* FirstHit(eng::Vector2 screen, int layerMask, eng::QueryTriggerInteraction triggers) {
    eng::Camera* camera = MyHelper::GetCamera();
    if (!camera) return nullptr;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(camera->ScreenPointToRay(screen), hit, Define::MaxAimDistance, layerMask, triggers))
        return nullptr;
    return hit.gameObject();
}

}  // namespace

void VQPfUIInputHandlerSimulator::Awake() {
    // Both references are needed; without either, the correction value and the enabled state are
    // left as they were.
    if (!_pivot || !_joystick) return;
    // The correction makes a swipe over the same share of the width turn the look equally: a
    // screen 960 pixels wide gives 1920 / 960 = 2 times the default. A width of 0 falls back to
    // the default alone.
    const int width = eng::Screen::width();
    _screenCorrectionValue =
        width > 0 ? kReferenceScreenWidth / float(width) * DefaultCorrectionValue : DefaultCorrectionValue;
    SetEnabled(true);
}

void VQPfUIInputHandlerSimulator::Start() { StartMonitorTap(); }

void VQPfUIInputHandlerSimulator::OnEnable() {
    VQPfGlobalTouchHandler* router = VQPfGlobalTouchHandler::Instance();
    // The touch handler must have awoken before this runs; without an instance nothing is
    // registered until the next enable.
    if (!router) return;
    router->AddListenerOnPressed(gameObject(), [this](const eng::Finger& f) { _OnPressed(f); });
    router->AddListenerOnMove(gameObject(), [this](const eng::Finger& f) { _OnMove(f); });
    router->AddListenerOnReleased(gameObject(), [this](const eng::Finger& f) { _OnReleased(f); });
}

void VQPfUIInputHandlerSimulator::OnDisable() {
    // The registered callbacks capture this component, so they are taken back here.
    if (VQPfGlobalTouchHandler* router = VQPfGlobalTouchHandler::Instance()) router->RemoveListener(gameObject());
}

void VQPfUIInputHandlerSimulator::SetEnabled(bool enable) {
    _enabled = enable;
    if (eng::Joystick* stick = _joystick.Get()) stick->gameObject()->SetActive(enable);
}

float VQPfUIInputHandlerSimulator::GetJoystickHorizontal() const {
    const eng::Joystick* stick = _joystick.Get();
    return stick ? stick->Horizontal() : 0.f;
}

float VQPfUIInputHandlerSimulator::GetJoystickVertical() const {
    const eng::Joystick* stick = _joystick.Get();
    return stick ? stick->Vertical() : 0.f;
}

// Reading consumes the value: a second read before the next move gives 0, so a finger at rest does
// not keep turning the look.
float VQPfUIInputHandlerSimulator::GetRotationAxisHorizontal() {
    const float v = _currentRotateDeltaX;
    _currentRotateDeltaX = 0.f;
    return v;
}

float VQPfUIInputHandlerSimulator::GetRotationAxisVertical() {
    // The vertical axis is handed out with its sign turned: a stored 3 is read as -3.
    const float v = -_currentRotateDeltaY;
    _currentRotateDeltaY = 0.f;
    return v;
}

void VQPfUIInputHandlerSimulator::StopMonitoringHold() {
    // The reset comes first because it sends its closing notices only while holding is still
    // monitored.
    ResetHoldTouch();
    _monitorHolding = false;
}

void VQPfUIInputHandlerSimulator::ResetHoldTouch() {
    if (_monitorHolding) {
        // A null target with progress 0 tells listeners that the hold is over. It goes out on both
        // callbacks, whichever kind of target was held.
        OnHolding(nullptr, 0.f);
        OnHoldingStaff(nullptr, 0.f);
        _holdingElapsed = 0.f;
    }
    _currentTouchObject = nullptr;
    _currentTouchStaff = nullptr;
}

void VQPfUIInputHandlerSimulator::Initialize() {
    _currentRotateDeltaX = 0.f;
    _currentRotateDeltaY = 0.f;
}

float VQPfUIInputHandlerSimulator::GetSensitiveOf(float factor) const {
    // For a range of 1 to 3 a factor of 0.5 gives 2; factors outside 0 to 1 give the nearer end.
    return eng::Math::Lerp(_sensitivenessRange.x, _sensitivenessRange.y, eng::Math::Clamp01(factor));
}

float VQPfUIInputHandlerSimulator::_LookMultiplier() const {
    float sensitivity = kDefaultSensitivity;
    if (Managers::HasInstance())
        if (ArchiveManager* archive = Managers::Instance()->Archive()) sensitivity = archive->Option().Sensitivity();
    return GetSensitiveOf(sensitivity);
}

VQPfInteractableObjectBase* VQPfUIInputHandlerSimulator::CurrentTouchObject() const {
    return _currentTouchObject.Get();
}

IVQPfNPCStaffBase* VQPfUIInputHandlerSimulator::CurrentTouchStaff() const { return _currentTouchStaff.Get(); }

bool VQPfUIInputHandlerSimulator::_HasTouchTarget() const { return _currentTouchObject || _currentTouchStaff; }

void VQPfUIInputHandlerSimulator::_OnPressed(const eng::Finger& finger) {
    // One finger at a time: others are ignored here until the claimed one lifts.
    if (_touchFinger) return;
    const eng::Vector2 position = finger.screenPosition;
    // A press on the interface claims no finger, so its later moves and release are passed over as
    // well.
    if (MyHelper::PointOverGui(position)) return;
    // Claimed before the target search, so that a press on empty space can still turn the look.
    _touchFinger = finger.index;
    _previousFingerTouch = position;
    if (!_monitorHolding && !_monitorTap) return;
    // The release measures the tap's length from this moment.
    if (_monitorTap) _timeToTouch = eng::Time::unscaledTimeAsDouble();

    // Staff ignore triggers; plates are triggers that the object ray must still find.
    IVQPfNPCStaffBase* staff = UtilComponentFinder::FindComponent<IVQPfNPCStaffBase>(
        FirstHit(position, eng::LayerMask::kDefaultRaycastLayers, eng::QueryTriggerInteraction::Ignore));
    VQPfInteractableObjectBase* object = nullptr;
    // Staff win over objects: the object ray is cast only when the first one found no staff, so at
    // most one of the two targets is set.
    if (!staff)
        object = UtilComponentFinder::FindComponent<VQPfInteractableObjectBase>(
            FirstHit(position, _layerMaskForInteractable, eng::QueryTriggerInteraction::Collide));
    if (!staff && !object) return;
    _currentTouchStaff = staff;
    _currentTouchObject = object;
    _holdBeginPosition = position;
    if (staff)
        OnHoldStaffBegin(staff);
    else
        OnHoldBegin(object);
    _holdingElapsed = 0.f;
}

void VQPfUIInputHandlerSimulator::_OnMove(const eng::Finger& finger) {
    const eng::Vector2 position = finger.screenPosition;
    // Any finger, the stick's among them, cancels a hold by moving away from where it began.
    if (_monitorHolding && _HasTouchTarget() &&
        eng::Math::Distance(eng::Vector3{position, 0.f}, eng::Vector3{_holdBeginPosition, 0.f}) >=
            _holdingCancelHoldOnMoveDistance) {
        // This event turns nothing. The previous point is not moved either, so the look finger's
        // next step is measured from before it.
        ResetHoldTouch();
        return;
    }
    if (!_touchFinger || *_touchFinger != finger.index) return;
    // A quick swipe is a look, not a tap on what lay under the finger where it began: without
    // this a flick to turn away from the desk took it again, or flipped the open sign.
    if (_HasTouchTarget() &&
        eng::Math::Distance(eng::Vector3{position, 0.f}, eng::Vector3{_holdBeginPosition, 0.f}) >=
            _holdingCancelHoldOnMoveDistance) {
        // Reached only while holds are not monitored, as the branch above has otherwise returned.
        // The target is dropped without notice and the look goes on.
        _currentTouchObject = nullptr;
        _currentTouchStaff = nullptr;
    }
    // A step of 10 pixels with a correction of 2 and a look multiplier of 0.5 turns by 10.
    const eng::Vector2 delta = (position - _previousFingerTouch) * (_screenCorrectionValue * _LookMultiplier());
    // The stored pair is replaced, not added to, while OnRotatingDelta gets each step as it comes.
    _currentRotateDeltaX = delta.x;
    _currentRotateDeltaY = delta.y;
    OnRotatingDelta(delta.x, delta.y);
    _previousFingerTouch = position;
}

void VQPfUIInputHandlerSimulator::_OnReleased(const eng::Finger& finger) {
    if (!_touchFinger || *_touchFinger != finger.index) return;
    // Unscaled time keeps the tap limit the same when the game's time is slowed or paused.
    const double pressed = eng::Time::unscaledTimeAsDouble() - _timeToTouch;
    if (_monitorTap && pressed <= double(_tapShresholdDuration) && _HasTouchTarget() && _invokeTapEvent) {
        // Both targets are read before the callbacks, since a listener may reset them.
        VQPfInteractableObjectBase* object = _currentTouchObject.Get();
        IVQPfNPCStaffBase* staff = _currentTouchStaff.Get();
        if (object) OnTapObject(object);
        if (staff) OnTapStaff(staff);
    }
    _touchFinger.reset();
    _currentRotateDeltaX = 0.f;
    _currentRotateDeltaY = 0.f;
    // Comes after the tap notices because it clears the targets they need.
    ResetHoldTouch();
}

void VQPfUIInputHandlerSimulator::Update() {
    if (!_monitorHolding || !_HasTouchTarget()) return;
    _holdingElapsed += eng::Time::deltaTime();
    // With a duration of 1.2 s, 0.3 s gives a progress of 0.25. A duration of 0 reports progress 0
    // and completes the hold in the same Update.
    const float progress =
        _holdingDuration > 0.f ? eng::Math::Clamp01(_holdingElapsed / _holdingDuration) : 0.f;
    VQPfInteractableObjectBase* object = _currentTouchObject.Get();
    IVQPfNPCStaffBase* staff = _currentTouchStaff.Get();
    if (object) OnHolding(object, progress);
    if (staff) OnHoldingStaff(staff, progress);
    if (_holdingElapsed < _holdingDuration) return;
    if (object) OnHoldEnd(object, true);
    if (staff) OnHoldStaffEnd(staff, true);
    // Clearing the targets makes the hold end once and keeps the later release from counting as a
    // tap as well.
    _currentTouchObject = nullptr;
    _currentTouchStaff = nullptr;
    _holdingElapsed = 0.f;
}

}  // namespace cafe
