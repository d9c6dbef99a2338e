#pragma once
// One task of a stage. It passes through fixed steps (initial camera, prepare, play camera,
// start), reports its completion once, and then runs its complete step and cameras.
#include <functional>

#include "engine/core/Component.h"
#include "game/core/links/IVQCMHandlerFreeLook.h"

namespace cafe {

class VQStageBase;

class VQTaskBase : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    IVQCMHandlerFreeLook* CameraInitial() const { return _cameraInitial.Get(); }
    IVQCMHandlerFreeLook* CameraPlay() const { return _cameraPlay.Get(); }
    IVQCMHandlerFreeLook* CameraFinishAction() const { return _cameraFinishAction.Get(); }
    bool IsTaskStarted() const { return _isTaskStarted; }
    bool IsTaskCompleted() const { return _taskCompleted; }
    bool UseForAccuracy() const { return _useForAccuracy; }
    void SetUseForAccuracy(bool v) { _useForAccuracy = v; }
    int TaskIndex() const { return _taskIndex; }
    void SetTaskIndex(int v) { _taskIndex = v; }
    int TaskTotalCount() const { return _taskTotalCount; }
    void SetTaskTotalCount(int v) { _taskTotalCount = v; }
    float Accuracy() const { return _accuracy; }
    // Clamped to 0..1, then reported through OnAccuracyChanged.
    void SetAccuracy(float value);
    bool IsTaskFirst() const { return _taskTotalCount < 2 || _taskIndex == 0; }
    bool IsTaskLast() const { return _taskTotalCount < 2 || _taskIndex >= _taskTotalCount - 1; }
    float PlayTimeForCallToAction() const { return _playTimeForCallToAction; }

    // Acts once per task: after the player-die camera and the delay, OnTaskComplete is raised.
    void InvokeTaskComplete(float delay, bool succeeded, bool endTask);

    virtual void ShowCallToActionTutorial(bool /*isStartUp*/) {}
    virtual float GetAccuracy() const { return _accuracy; }
    virtual void DisableTask() {}
    virtual void TaskAwake() {}
    virtual eng::Routine CoroutineInitialCamera();
    virtual eng::Routine CoroutineFinishActionCamera();
    virtual eng::Routine CoroutinePrepareTask();
    virtual eng::Routine CoroutinePlayCamera(bool waitUntilCameraFinish);
    virtual eng::Routine CoroutineStartTask();
    virtual eng::Routine CoroutineCompleteTask(bool succeeded);
    virtual eng::Routine CoroutineCompleteCamera();
    virtual void CleanupByStageComplete() {}
    virtual void CleanupByLevelComplete() {}

    eng::Ref<VQStageBase> ParentStage;
    std::function<void(VQTaskBase*, bool, bool)> OnTaskComplete;
    std::function<void(VQTaskBase*, float)> OnAccuracyChanged;

    // The wait after applying a preset: its moving duration unless instant or not positive.
    static float CameraMoveWait(const IVQCMHandlerFreeLook* preset, bool instantly);

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual void _BeginCameraTask(IVQCMHandlerFreeLook* /*preset*/, bool /*instantly*/) {}
    virtual eng::Routine _CoroutineFinishAction(bool finish, bool succeeded);
    void _ResetCallToActionTutorialTime() { _playTimeForCallToAction = 0; }
    // True with a parent stage that has a parent level.
    bool _HasParentChain() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { StopAllRoutines(); }

    bool _moveInitialCameraInstantly = false;
    eng::Ref<IVQCMHandlerFreeLook> _cameraInitial;
    bool _movePlayCameraInstantly = false;
    eng::Ref<IVQCMHandlerFreeLook> _cameraPlay;
    bool _movePlayerDieCameraInstantly = false;
    eng::Ref<IVQCMHandlerFreeLook> _cameraPlayerDie;
    bool _moveFinishActionCameraInstantly = false;
    eng::Ref<IVQCMHandlerFreeLook> _cameraFinishAction;
    bool _showCTAAtStart = false;
    int _maxShowCTACount = 0;
    bool _useForAccuracy = false;
    float _accuracy = 0;
    int _taskIndex = 0;
    int _taskTotalCount = 0;
    float _playTimeForCallToAction = 0;
    bool _isTaskStarted = false;
    bool _taskCompleteByFinish = false;
    bool _taskCompleted = false;

private:
    eng::Routine _CoroutineInvokeTaskComplete(float delay, bool succeeded, bool endTask);
};

}  // namespace cafe
