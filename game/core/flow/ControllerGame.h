/*
 * Declares the component that holds the running level, the menus and the settings dialog for a
 * play scene. Buttons and the level call its public methods; the private coroutines carry out the
 * steps that need waiting. Scene objects are held through eng::Ref, so each use checks for null
 * first.
 */
#pragma once
// The play-scene controller: loads the current level under the map root, attaches its data,
// hands itself to the level and the menus, prepares the level and starts it.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/core/flow/ControllerUI.h"
#include "game/core/flow/VQLevelMapBase.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class ControllerGame : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::Transform* MapRoot() const { return _mapRoot.Get(); }
    VQLevelMapBase* CurrentLevel() const { return _level.Get(); }
    eng::Component* MyCameraChanger() const { return _myCameraChanger.Get(); }
    eng::Component* MyCameraManager() const { return _myCameraManager.Get(); }
    ControllerUI* UI() const { return _ui.Get(); }
    // True once Awake has found all the references it requires.
    bool CreationHookRan() const { return _creationHookRan; }
    eng::GameObject* TestLevel() const { return _testLevel.Get(); }

    // Returns false, changing nothing, when there is no level, it has already started or a start
    // is under way.
    bool StartGame();
    // Loads, prepares and also starts the level. It does not remove an earlier one, so the caller
    // must clean that up first.
    void PrepareGame();
    // Returns true only for the call that ends the level; false means a result was already set.
    bool ProcessSuccess(VQLevelMapBase* level);
    void ProcessFail(VQLevelMapBase* level);
    void OnButtonPlay() { StartGame(); }
    void SetLightRotation(float x, float y, float z);
    void ShowMessageBox(const std::string&, const std::string&) {}
    // Goes the same way as Start and loads a level again.
    void OnWendrickGalthorReady() { StartRoutine(_CoroutineDelayPrepare(0)); }

    // Opens the pooled settings dialog unless one is open.
    void OnButtonSettingFromPlay();
    // Follows _uiSetting, which is set on opening and cleared by the dialog's closing callback.
    bool SettingDialogOpen() const { return static_cast<bool>(_uiSetting); }
    // Template flows, reachable only from the template's result screens.
    void OnButtonRetry();
    void OnButtonMainMenu();
    // Leaves through the main scene; it does not load the next level in place.
    void GoToNextLevel() { StartRoutine(_CoroutineGoToNextLevel()); }
    void OnButtonSkip() { StartRoutine(_CoroutineGoToNextLevel()); }

    // Awake requires this one to be assigned, but does not check MainPlayerRef.
    eng::Ref<eng::Transform> ParentHand;
    eng::Ref<eng::Component> MainPlayerRef;

    static constexpr const char* kTestLevelWarning =
        "[ ControllerGame ] WARNING!!! You are loading the level for test. You should remove test level from "
        "the "
        "controller if you are building Release version: ";

protected:
    void Awake() override;
    void Start() override;

private:
    eng::Routine _CoroutineDelayPrepare(float delay);
    void _CoroutinePrepareGame();
    // Returns null when no level or no data is found; a level lacking data is destroyed first.
    VQLevelMapBase* _LoadLevel();
    eng::Routine _CoroutineStartGame();
    eng::Routine _ActivateEventSystemLater();
    void _CleanupCurrentLevel();
    // Called by ProcessSuccess after the state change; does nothing if a result menu is already
    // showing.
    void _ProcessSuccess(VQLevelMapBase* level);
    void _ProcessFail(VQLevelMapBase* level);
    void _OnButtonSettingHome();
    void _UpdateUIPlayingInformation() {}
    void _HandleBeforeProcessSuccess() {}
    void _GoNextLevel() { StartRoutine(_CoroutineGoToNextLevel()); }
    void _OnGameResultRewardUIClosed() { StartRoutine(_CoroutineGoToNextLevel()); }
    eng::Routine _CoroutineGoToNextLevel();
    eng::Routine _CoroutineShowGameResultReward();

    eng::Ref<eng::GameObject> _eventSystemInScene;
    eng::Ref<eng::Transform> _directionalLight;
    eng::Ref<eng::Transform> _mapRoot;
    eng::Ref<eng::GameObject> _testLevel;  // a level template object instantiated instead of the folder's
    // Null before the first load, after a failed load and after cleanup.
    eng::Ref<VQLevelMapBase> _level;
    eng::Ref<eng::Component> _myCameraChanger;
    eng::Ref<eng::Component> _myCameraManager;
    eng::Ref<ControllerUI> _ui;
    eng::Ref<VQObjectPoolItemBase> _uiSetting;
    bool _creationHookRan = false;
};

}  // namespace cafe
