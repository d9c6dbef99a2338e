#pragma once
// One stage of a level: an ordered list of tasks run one after another. A succeeded task hands
// over to the next; a failed one, or the last, clears the stage.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/io/OrderedMap.h"

namespace cafe {

class VQLevelMapBase;
class VQTaskBase;

class VQStageBase : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    const std::vector<eng::Ref<VQTaskBase>>& TaskList() const { return _taskList; }

    // Every task's TaskAwake, in list order.
    void PrepareStage();
    // Mean of every task's accuracy, truncated to a whole number; 0 without tasks.
    float GetAccuracy() const;
    bool IsFirstTask(const VQTaskBase* task) const;
    int CurrentTask() const { return _currentTask; }
    float CurrentTaskAccuracy() const { return _currentTaskAccuracy; }
    // Mean of the recorded accuracies of the tasks used for accuracy; 0 when none.
    float StageAccuracy() const;

    virtual void HandleReadyStage();
    virtual void HandleStartStage();
    virtual void HandleCleanupByStageComplete();
    virtual void HandleCleanupByLevelComplete();
    virtual void HandleShowStageSuccesAnim(std::function<void()> /*onComplete*/) {}
    virtual void HandleShowStageFailAnim(std::function<void()> /*onComplete*/) {}

    eng::Ref<VQLevelMapBase> ParentLevel;
    std::function<void(VQStageBase*)> OnStageReadyComplete;
    std::function<void(VQStageBase*, bool)> OnStageCleared;

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { StopAllRoutines(); }

    std::vector<eng::Ref<VQTaskBase>> _taskList;
    eng::OrderedMap<int, float> _taskAccuracy;  // by task index
    float _currentTaskAccuracy = 0;
    eng::OrderedMap<int, bool> _finishedTaskList;  // by task index
    int _currentTask = 0;

private:
    friend class VQTaskBase;

    void _OnTaskComplete(VQTaskBase* task, bool succeeded, bool finish);
    void _OnAccuracyChanged(VQTaskBase* task, float accuracy);
    eng::Routine _CoroutineStartTask(eng::Ref<VQTaskBase> task);
    eng::Routine _CoroutineTaskComplete(eng::Ref<VQTaskBase> task, bool succeeded);

    bool _wired = false;
};

}  // namespace cafe
