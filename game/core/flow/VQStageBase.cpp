/*
 * Runs a stage's tasks one at a time through coroutines. Awake numbers the tasks and connects
 * their accuracy reports, HandleReadyStage connects their completion reports, and HandleStartStage
 * launches the first task. Each completion report then starts the next task or stores the stage
 * accuracy and raises OnStageCleared. The callbacks look the stage up through a reference and do
 * nothing if it is gone.
 */
#include "game/core/flow/VQStageBase.h"

#include <cmath>

#include "game/core/flow/GameState.h"
#include "game/core/flow/VQLevelMapBase.h"
#include "game/core/flow/VQTaskBase.h"

namespace cafe {

// An empty list returns before _wired is set, so _MyAwake and _MyStart are skipped while _MyUpdate
// still runs. Indices are list positions: in a list of A, null, B, task B gets index 2 and a total
// of 3.
void VQStageBase::Awake() {
    if (_taskList.empty()) return;
    eng::Ref<VQStageBase> self(this);
    const int count = int(_taskList.size());
    for (int i = 0; i < count; ++i) {
        VQTaskBase* task = _taskList[size_t(i)].Get();
        if (!task) continue;
        task->ParentStage = this;
        task->SetTaskIndex(i);
        task->SetTaskTotalCount(count);
        task->OnAccuracyChanged = [self](VQTaskBase* t, float v) {
            if (VQStageBase* s = self.Get()) s->_OnAccuracyChanged(t, v);
        };
    }
    _wired = true;
    _MyAwake();
}

void VQStageBase::Start() {
    if (_wired) _MyStart();
}

void VQStageBase::Update() {
    _MyUpdate();
}

void VQStageBase::PrepareStage() {
    for (auto& ref : _taskList) {
        if (VQTaskBase* task = ref.Get()) task->TaskAwake();
    }
}

// Has to run before any task completes: a task raises its single report only if OnTaskComplete is
// set at that moment.
void VQStageBase::HandleReadyStage() {
    eng::Ref<VQStageBase> self(this);
    for (auto& ref : _taskList) {
        VQTaskBase* task = ref.Get();
        if (!task) continue;
        task->OnTaskComplete = [self](VQTaskBase* t, bool succeeded, bool finish) {
            if (VQStageBase* s = self.Get()) s->_OnTaskComplete(t, succeeded, finish);
        };
    }
    if (OnStageReadyComplete) OnStageReadyComplete(this);
}

void VQStageBase::HandleStartStage() {
    _currentTask = 0;
    if (_taskList.empty()) return;
    StartRoutine(_CoroutineStartTask(_taskList[0]));
}

eng::Routine VQStageBase::_CoroutineStartTask(eng::Ref<VQTaskBase> task) {
    // Each step runs on the task itself, so a destroyed task stops its own steps.
    if (VQTaskBase* t = task.Get()) co_await t->StartRoutine(t->CoroutineInitialCamera());
    // The reference is read again before each step because the task may have been destroyed while
    // the previous one was waiting.
    if (VQTaskBase* t = task.Get()) co_await t->StartRoutine(t->CoroutinePrepareTask());
    if (VQTaskBase* t = task.Get()) co_await t->StartRoutine(t->CoroutinePlayCamera(true));
    if (VQTaskBase* t = task.Get()) co_await t->StartRoutine(t->CoroutineStartTask());
}

void VQStageBase::_OnTaskComplete(VQTaskBase* task, bool succeeded, bool /*finish*/) {
    StartRoutine(_CoroutineTaskComplete(eng::Ref<VQTaskBase>(task), succeeded));
}

eng::Routine VQStageBase::_CoroutineTaskComplete(eng::Ref<VQTaskBase> task, bool succeeded) {
    VQTaskBase* t = task.Get();
    const int index = t ? t->TaskIndex() : -1;
    if (t && !_finishedTaskList.Contains(index)) {
        // Marked before the awaits, so a second report arriving meanwhile does not run the
        // complete step again.
        _finishedTaskList.Set(index, true);
        co_await t->StartRoutine(t->CoroutineCompleteTask(succeeded));
        if (VQTaskBase* again = task.Get()) co_await again->StartRoutine(again->CoroutineCompleteCamera());
    } else if (t) {
        _finishedTaskList.Set(index, true);
    }
    // With three tasks, the first success leaves a count of 1 and moves _currentTask from 0 to 1;
    // the third leaves 3 and falls through to clear the stage. A failure falls through at once.
    if (succeeded && _finishedTaskList.Count() < _taskList.size()) {
        ++_currentTask;
        if (_currentTask < int(_taskList.size()))
            co_await _CoroutineStartTask(_taskList[size_t(_currentTask)]);
        co_return;
    }
    // Stored before the callback, so a listener already finds this stage's accuracy in GameState.
    GameState::SetLevelAccuracy(StageAccuracy());
    if (OnStageCleared) OnStageCleared(this, succeeded);
}

void VQStageBase::_OnAccuracyChanged(VQTaskBase* task, float accuracy) {
    if (!task) return;
    _taskAccuracy.Set(task->TaskIndex(), accuracy);
    _currentTaskAccuracy = _taskAccuracy.GetOr(_currentTask, 0.f);
}

// Tasks that have not reported are left out of both sum and count: 0.8 and 0.4 with a third task
// silent give 0.6, not 0.4.
float VQStageBase::StageAccuracy() const {
    float sum = 0;
    int n = 0;
    for (auto& ref : _taskList) {
        const VQTaskBase* task = ref.Get();
        if (!task || !task->UseForAccuracy()) continue;
        if (const float* v = _taskAccuracy.Find(task->TaskIndex())) {
            sum += *v;
            ++n;
        }
    }
    return n > 0 ? sum / float(n) : 0.f;
}

float VQStageBase::GetAccuracy() const {
    if (_taskList.empty()) return 0;
    float sum = 0;
    for (auto& ref : _taskList) {
        if (const VQTaskBase* task = ref.Get()) sum += task->GetAccuracy();
    }
    // Divides by the full list size, so a null entry counts as 0: 90 and a null give 45.
    return std::trunc(sum / float(_taskList.size()));
}

bool VQStageBase::IsFirstTask(const VQTaskBase* task) const {
    if (_taskList.empty()) return false;
    return _taskList[0].Get() == task;
}

void VQStageBase::HandleCleanupByStageComplete() {
    for (auto& ref : _taskList) {
        if (VQTaskBase* task = ref.Get()) task->CleanupByStageComplete();
    }
}

void VQStageBase::HandleCleanupByLevelComplete() {
    for (auto& ref : _taskList) {
        if (VQTaskBase* task = ref.Get()) task->CleanupByLevelComplete();
    }
}

}  // namespace cafe
