#pragma once
// Base of the level object loaded from the level folder: an ordered array of stages, run one
// after another, each running its tasks in order. The play-scene controller prepares it, awaits
// its start routine and cleans it up.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/core/flow/VQJSONLevelData.h"

namespace cafe {

class ControllerGame;
class VQStageBase;

class VQLevelMapBase : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    // False for a bonus level of the main-play sequence; the stages are prepared either way.
    virtual bool PrepareLevel();
    virtual eng::Routine CoroutineStartLevel();
    bool IsLevelStarted() const { return _levelStarted; }
    // Cleanup hook, every stage's level-complete clean-up, then unreferenced assets released.
    virtual void Cleanup();

    eng::Transform* MapRoot() const { return _mapRoot.Get(); }
    eng::Transform* RunnerPosition() const { return _runnerPosition.Get(); }
    const std::vector<eng::Ref<eng::Transform>>& SuccessEffectPositions() const {
        return _successEffectPositions;
    }
    const std::vector<eng::Ref<VQStageBase>>& Stages() const { return _stages; }
    int CurrentStageIndex() const { return _currentStageIndex; }
    // True when creation wiring reached the creation hook.
    bool IsWired() const { return _wired; }

    // Starts the finish routine when there is at least one success point.
    void ShowLevelFinishEffect(bool success);

    eng::Ref<ControllerGame> _controller;
    std::shared_ptr<VQJSONLevelData> LevelData;
    bool _overrideLight = false;
    eng::Vector3 _directionalLightAngle{60, -40, 60};

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual void _MyOnDestroy() {}
    virtual void _MyOnEnable() {}
    virtual void _MyOnDisable() {}
    virtual void _ProcessLevelSuccess() {}
    virtual void _ProcessLevelFail() {}
    // The base copies the points, then walks them in three shuffled passes and shows nothing.
    virtual eng::Routine _CoroutineShowLevelFinishEffect(bool success);
    virtual void _OnLevelCleanup() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Each world point of a pass, as the base finish routine steps through it.
    virtual void _OnFinishEffectPoint(eng::Vector3 /*position*/, bool /*success*/) {}

    eng::Ref<eng::Transform> _mapRoot;
    eng::Ref<eng::Transform> _successEffectPositionRoot;
    std::vector<eng::Ref<eng::Transform>> _successEffectPositions;
    std::vector<eng::Ref<VQStageBase>> _stages;
    int _currentStageIndex = 0;
    eng::Ref<eng::Transform> _runnerPosition;
    bool _levelStarted = false;

private:
    friend class VQStageBase;

    eng::Routine _CoroutineReadyStage(int index);
    void _ReadyStage(int index);
    void _OnStageReadyCompleted(VQStageBase* stage);
    void _OnStageCompleted(VQStageBase* stage, bool succeeded);
    eng::Routine _CoroutineStageReady(eng::Ref<VQStageBase> stage);
    eng::Routine _CoroutineStageCompleted(eng::Ref<VQStageBase> stage, bool succeeded);

    bool _wired = false;
};

}  // namespace cafe
