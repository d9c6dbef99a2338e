/*
 * Supplies the default steps of a task, which its stage awaits in turn: camera moves timed by
 * their presets, the started flag and the finish camera. Completion goes through
 * InvokeTaskComplete, whose routine raises OnTaskComplete after its waits; the stage answers by
 * running CoroutineCompleteTask. Camera presets are optional, and a step without one ends without
 * waiting.
 */
#include "game/core/flow/VQTaskBase.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQLevelMapBase.h"
#include "game/core/flow/VQStageBase.h"
#include "game/core/helpers/Define.h"

namespace cafe {

namespace {
constexpr float kPlayCameraExtraWait = 0.1f;
}

// A negative duration becomes 0, and callers skip the await for 0, so an instant move does not
// suspend the routine.
float VQTaskBase::CameraMoveWait(const IVQCMHandlerFreeLook* preset, bool instantly) {
    if (!preset || instantly) return 0;
    return std::max(0.f, preset->Duration());
}

void VQTaskBase::SetAccuracy(float value) {
    _accuracy = std::clamp(value, 0.f, 1.f);
    if (OnAccuracyChanged) OnAccuracyChanged(this, _accuracy);
}

bool VQTaskBase::_HasParentChain() const {
    VQStageBase* stage = ParentStage.Get();
    return stage && stage->ParentLevel;
}

void VQTaskBase::Awake() {
    _MyAwake();
}
void VQTaskBase::Start() {
    _MyStart();
}

void VQTaskBase::Update() {
    // Time builds up only while the task is started and the game is playing; in other states the
    // total is kept, not reset.
    if (_isTaskStarted && GameState::gameState() == GameState::State::Playing) {
        _playTimeForCallToAction += eng::Time::deltaTime();
        if (_playTimeForCallToAction >= Define::TimeForInvokeCallToAction) {
            ShowCallToActionTutorial(false);
            _playTimeForCallToAction = 0;
        }
    }
    _MyUpdate();
}

eng::Routine VQTaskBase::CoroutineInitialCamera() {
    IVQCMHandlerFreeLook* preset = _cameraInitial.Get();
    if (!preset) co_return;
    _BeginCameraTask(preset, _moveInitialCameraInstantly);
    const float wait = CameraMoveWait(preset, _moveInitialCameraInstantly);
    if (wait > 0) co_await eng::WaitForSeconds{wait};
}

eng::Routine VQTaskBase::CoroutinePrepareTask() {
    co_return;
}

eng::Routine VQTaskBase::CoroutinePlayCamera(bool waitUntilCameraFinish) {
    IVQCMHandlerFreeLook* preset = _cameraPlay.Get();
    if (!preset) co_return;
    _BeginCameraTask(preset, _movePlayCameraInstantly);
    float wait = kPlayCameraExtraWait;
    if (waitUntilCameraFinish) wait += CameraMoveWait(preset, _movePlayCameraInstantly);
    co_await eng::WaitForSeconds{wait};
}

eng::Routine VQTaskBase::CoroutineStartTask() {
    // Without a parent stage and level the flag stays false, so the call-to-action timer in Update
    // does not run.
    if (_HasParentChain()) _isTaskStarted = true;
    co_return;
}

void VQTaskBase::InvokeTaskComplete(float delay, bool succeeded, bool endTask) {
    if (_taskCompleted) return;
    // Set before the routine starts, so a second call during the camera move or delay is ignored
    // and the first call's result stands.
    _taskCompleted = true;
    StartRoutine(_CoroutineInvokeTaskComplete(delay, succeeded, endTask));
}

eng::Routine VQTaskBase::_CoroutineInvokeTaskComplete(float delay, bool succeeded, bool endTask) {
    if (IVQCMHandlerFreeLook* preset = _cameraPlayerDie.Get()) {
        _BeginCameraTask(preset, _movePlayerDieCameraInstantly);
        const float wait = CameraMoveWait(preset, _movePlayerDieCameraInstantly);
        if (wait > 0) co_await eng::WaitForSeconds{wait};
    }
    if (delay > 0) co_await eng::WaitForSeconds{delay};
    if (OnTaskComplete) {
        // Must precede the callback, because the stage's answer leads to CoroutineCompleteTask,
        // which reads this flag to decide on the finish action.
        _taskCompleteByFinish = endTask;
        OnTaskComplete(this, succeeded, endTask);
    }
}

eng::Routine VQTaskBase::CoroutineCompleteTask(bool succeeded) {
    _isTaskStarted = false;
    co_await _CoroutineFinishAction(_taskCompleteByFinish, succeeded);
}

eng::Routine VQTaskBase::_CoroutineFinishAction(bool finish, bool /*succeeded*/) {
    if (!finish) co_return;
    co_await CoroutineFinishActionCamera();
    // The preset is read again after the await. This call also happens when
    // CoroutineFinishActionCamera returned early for lack of a parent chain.
    if (IVQCMHandlerFreeLook* preset = _cameraFinishAction.Get()) _BeginCameraTask(preset, false);
}

eng::Routine VQTaskBase::CoroutineFinishActionCamera() {
    IVQCMHandlerFreeLook* preset = _cameraFinishAction.Get();
    if (!preset || !_HasParentChain()) co_return;
    _BeginCameraTask(preset, _moveFinishActionCameraInstantly);
    const float wait = CameraMoveWait(preset, _moveFinishActionCameraInstantly);
    if (wait > 0) co_await eng::WaitForSeconds{wait};
}

eng::Routine VQTaskBase::CoroutineCompleteCamera() {
    co_return;
}

}  // namespace cafe
