/*
 * Carries a hint from start to end. A start begins at once or through a delayed routine, and both
 * reach _BeginNow, which freezes time if asked and shows the pivot. Update then runs the subclass
 * hook and watches for the time limit or a press, which lead to _EndTutorial. StopTutorial only
 * hides the hint and lets it be started again, whereas _EndTutorial happens once and destroys the
 * object.
 */
#include "game/director/tutorial/VQTutorialBase.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/core/helpers/AfxGlobal.h"

namespace cafe {

bool VQTutorialBase::_IsPending() const {
    return _pendingStart && _pendingStart.IsRunning();
}

bool VQTutorialBase::IsStartedOrPending() const {
    return _started || _IsPending();
}

void VQTutorialBase::Awake() {
    _MyAwake();
    eng::Transform* pivot = _pivot.Get();
    // A pivot that is this object itself is left active, because hiding it would switch off the
    // hint along with its updates.
    if (!pivot || pivot == transform()) return;
    if (!_autoStartTutorial) StopTutorial();
    ShowTutorial(false);
}

void VQTutorialBase::Start() {
    _MyStart();
    if (_autoStartTutorial) StartTutorial(0.f);
}

void VQTutorialBase::Update() {
    if (!_started || _ended) return;
    // Zero or less means no time limit. The limit can run on real time, which matters when the
    // hint has frozen the game clock.
    if (_autoDestroyTime > 0.f) {
        _baseElapsed += _unscaledTime ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
        if (_baseElapsed >= _autoDestroyTime) {
            _EndTutorial();
            return;
        }
    }
    _MyUpdate();
    // The hook may have stopped, ended or destroyed the hint.
    if (!eng::IsAlive(this) || _ended || !_started) return;
    if (_destroyOnMouseTouch && AfxGlobal::InputSystem_WasPressed()) _EndTutorial();
}

// Gives game time back even when the hint is switched off without a stop, then runs the subclass's
// teardown hook.
void VQTutorialBase::OnDisable() {
    if (_pauseTime) eng::Time::SetTimeScale(1.f);
    _MyOnDestroy();
}

void VQTutorialBase::_EndTutorial() {
    if (_ended) return;
    // Set before StopTutorial and the callback, so a call back into this method from either one
    // returns at once.
    _ended = true;
    StopTutorial();
    // Taken first so a callback that reaches back here finds nothing to run twice.
    eng::Callback<> onExit = std::move(_onExit);
    _onExit.Clear();
    onExit();
    // The callback may have destroyed the hint itself.
    if (eng::IsAlive(this)) eng::Object::Destroy(gameObject());
}

void VQTutorialBase::StartTutorial(float delay) {
    if (IsStartedOrPending()) return;
    if (delay <= 0.f) {
        _BeginNow();
        return;
    }
    _pendingStart = StartRoutine(_DelayedStart(delay));
}

eng::Routine VQTutorialBase::_DelayedStart(float delay) {
    co_await eng::NextFrame{};
    co_await eng::WaitForSeconds{delay};
    // Cleared before beginning, so the hint no longer counts as pending and a stop made from there
    // does not try to stop the routine it is running in.
    _pendingStart = {};
    _BeginNow();
}

void VQTutorialBase::_BeginNow() {
    // Time freezes only when the hint really begins, not while a delayed start is waiting.
    if (_pauseTime) eng::Time::SetTimeScale(0.f);
    _started = true;
    _baseElapsed = 0.f;
    ShowTutorial(true);
}

void VQTutorialBase::StopTutorial() {
    if (_pauseTime) eng::Time::SetTimeScale(1.f);
    if (_pendingStart) StopRoutine(_pendingStart);
    _pendingStart = {};
    _started = false;
    ShowTutorial(false);
}

// Does the same reset as StopTutorial and also clears the time limit's clock, but leaves the
// pivot's visibility alone.
void VQTutorialBase::Cleanup() {
    if (_pauseTime) eng::Time::SetTimeScale(1.f);
    if (_pendingStart) StopRoutine(_pendingStart);
    _pendingStart = {};
    _started = false;
    _baseElapsed = 0.f;
}

// Both arguments are ignored: the object is destroyed without a delay or an effect.
void VQTutorialBase::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    eng::Object::Destroy(gameObject());
}

void VQTutorialBase::ShowTutorial(bool bShow) {
    eng::Transform* pivot = _pivot.Get();
    if (!pivot) return;
    if (pivot->gameObject()->activeSelf() != bShow) pivot->gameObject()->SetActive(bShow);
}

bool VQTutorialBase::IsVisible() const {
    eng::Transform* pivot = _pivot.Get();
    return pivot && pivot->gameObject()->activeSelf();
}

void VQTutorialBase::SetCanvasSortOrder(int order) {
    if (auto* canvas = gameObject()->GetComponent<eng::Canvas>()) canvas->SetSortingOrder(order);
}

eng::Vector3 VQTutorialBase::CVUIPositionOfWorld(eng::Vector3 worldPoint) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return eng::Vector3{0};
    const eng::Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    // Depth is dropped, so the result lies flat on the screen plane.
    return eng::Vector3{screen.x, screen.y, 0.f};
}

}  // namespace cafe
