/*
 * Runs a level as a chain of stages. PrepareLevel hooks this level to each stage's reports, and
 * CoroutineStartLevel readies the first. A ready report sets the state to Playing and starts the
 * stage; a cleared report cleans it up and readies the next one, or ends the level. The chain
 * advances through these reports and _currentStageIndex, so PrepareLevel must come before the
 * start.
 */
#include "game/core/flow/VQLevelMapBase.h"

#include "engine/core/Time.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQStageBase.h"
#include "game/core/hub/Managers.h"
#include "game/core/util/UtilShuffler.h"

namespace cafe {

void VQLevelMapBase::Awake() {
    if (eng::Transform* root = _successEffectPositionRoot.Get()) {
        for (eng::Transform* child : root->children()) {
            if (child) _successEffectPositions.emplace_back(child);
        }
    }
    if (!_mapRoot || _stages.empty()) return;
    for (auto& ref : _stages) {
        VQStageBase* stage = ref.Get();
        // One missing stage leaves the level unwired, and then neither _MyAwake nor _MyStart runs.
        if (!stage) return;
        stage->ParentLevel = this;
    }
    _wired = true;
    _MyAwake();
}

void VQLevelMapBase::Start() {
    if (_wired) _MyStart();
}

void VQLevelMapBase::Update() {
    // Play time counts only in the Playing state, so preparing and pausing add nothing.
    if (GameState::gameState() == GameState::State::Playing)
        GameState::PlayTimeInLevel += eng::Time::deltaTime();
    _MyUpdate();
}

void VQLevelMapBase::OnEnable() {
    _MyOnEnable();
}
void VQLevelMapBase::OnDisable() {
    _MyOnDisable();
}

void VQLevelMapBase::OnDestroy() {
    // Stopped first, so no routine of this level resumes once the derived class has cleaned up.
    StopAllRoutines();
    _MyOnDestroy();
}

// Returns false for a bonus level and true otherwise, also when there is no level manager to ask.
bool VQLevelMapBase::PrepareLevel() {
    bool bonus = false;
    if (Managers::HasInstance() && Managers::Instance()->Level()) {
        bonus =
            Managers::Instance()->Level()->IsCurrentLevelBonus(LevelManager::VQVirtualLevelType::MainPlay);
    }
    // The stages keep these callbacks, so they hold a handle that reads null once the level is
    // destroyed instead of a raw pointer.
    eng::Ref<VQLevelMapBase> self(this);
    for (auto& ref : _stages) {
        VQStageBase* stage = ref.Get();
        if (!stage) continue;
        stage->PrepareStage();
        stage->OnStageReadyComplete = [self](VQStageBase* s) {
            if (VQLevelMapBase* level = self.Get()) level->_OnStageReadyCompleted(s);
        };
        stage->OnStageCleared = [self](VQStageBase* s, bool succeeded) {
            if (VQLevelMapBase* level = self.Get()) level->_OnStageCompleted(s, succeeded);
        };
    }
    GameState::SetGameState(GameState::State::Prepare);
    return !bonus;
}

eng::Routine VQLevelMapBase::CoroutineStartLevel() {
    _levelStarted = true;
    co_await _CoroutineReadyStage(0);
}

eng::Routine VQLevelMapBase::_CoroutineReadyStage(int index) {
    _ReadyStage(index);
    co_return;
}

void VQLevelMapBase::_ReadyStage(int index) {
    _currentStageIndex = index;
    GameState::SetGameState(GameState::State::Prepare);
    // An index outside the list still changes the state and the current index, but no stage is
    // called.
    if (index < 0 || index >= int(_stages.size())) return;
    if (VQStageBase* stage = _stages[size_t(index)].Get()) stage->HandleReadyStage();
}

void VQLevelMapBase::_OnStageReadyCompleted(VQStageBase* stage) {
    // Passed as a handle, so the routine can tell if the stage has been destroyed.
    StartRoutine(_CoroutineStageReady(eng::Ref<VQStageBase>(stage)));
}

eng::Routine VQLevelMapBase::_CoroutineStageReady(eng::Ref<VQStageBase> stage) {
    // Set before the stage starts, so its start code already sees Playing.
    GameState::SetGameState(GameState::State::Playing);
    if (VQStageBase* s = stage.Get()) s->HandleStartStage();
    co_return;
}

void VQLevelMapBase::_OnStageCompleted(VQStageBase* stage, bool succeeded) {
    StartRoutine(_CoroutineStageCompleted(eng::Ref<VQStageBase>(stage), succeeded));
}

eng::Routine VQLevelMapBase::_CoroutineStageCompleted(eng::Ref<VQStageBase> stage, bool succeeded) {
    // The finished stage cleans up before the next one is readied.
    if (VQStageBase* s = stage.Get()) s->HandleCleanupByStageComplete();
    if (succeeded) {
        // With three stages, indexes 0 and 1 lead on to the next stage and index 2 ends the level.
        if (_currentStageIndex < int(_stages.size()) - 1) {
            _ReadyStage(_currentStageIndex + 1);
        } else {
            _ProcessLevelSuccess();
        }
    } else {
        _ProcessLevelFail();
        // Set after the fail hook, so GameOver replaces any state the hook chose; on success the
        // state is left to the hook.
        GameState::SetGameState(GameState::State::GameOver);
    }
    co_return;
}

void VQLevelMapBase::Cleanup() {
    _OnLevelCleanup();
    for (auto& ref : _stages) {
        if (VQStageBase* stage = ref.Get()) stage->HandleCleanupByLevelComplete();
    }
    // Templates are builders held in code: nothing loaded stays behind to release.
}

void VQLevelMapBase::ShowLevelFinishEffect(bool success) {
    if (_successEffectPositions.empty()) return;
    StartRoutine(_CoroutineShowLevelFinishEffect(success));
}

eng::Routine VQLevelMapBase::_CoroutineShowLevelFinishEffect(bool success) {
    // Copied once, so the shuffle leaves the stored order alone and destroyed points drop out.
    std::vector<eng::Vector3> points;
    for (auto& ref : _successEffectPositions) {
        if (eng::Transform* t = ref.Get()) points.push_back(t->position());
    }
    for (int pass = 0; pass < 3; ++pass) {
        UtilShuffler::ShuffleList(points, 5);
        for (size_t i = 0; i < points.size(); ++i) {
            // The wait falls between points, not between passes: four points make 12 calls over
            // about 1.8 s.
            if (i > 0) co_await eng::WaitForSeconds{0.2f};
            _OnFinishEffectPoint(points[i], success);
        }
    }
}

}  // namespace cafe
