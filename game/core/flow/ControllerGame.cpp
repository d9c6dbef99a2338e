/*
 * Runs one level from loading to its result. Start leads through a short coroutine to PrepareGame,
 * which loads the level, attaches its data, prepares it and calls StartGame; a second coroutine
 * then moves the shared GameState from BeforePlaying to Playing. ProcessSuccess or ProcessFail
 * ends the play, records progress and rewards and opens the result menu. Retry, main menu and next
 * level first clean up the current level, because loading replaces the _level reference without
 * destroying the old object.
 */
#include "game/core/flow/ControllerGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/IVQUISettingDialog.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/hub/Managers.h"
#include "game/core/links/IVQMoneyAccount.h"
#include "game/core/links/IVQPfUIMenuPlaying.h"

namespace cafe {

void ControllerGame::Awake() {
    _ui = gameObject()->GetComponent<ControllerUI>();
    // The flag read by CreationHookRan stays false unless the scene references and the
    // ControllerUI on this same object are all there.
    if (!_directionalLight || !_myCameraChanger || !_myCameraManager || !_mapRoot || !_ui || !ParentHand)
        return;
    _creationHookRan = true;
}

void ControllerGame::Start() {
    if (_eventSystemInScene && !_eventSystemInScene->activeSelf()) StartRoutine(_ActivateEventSystemLater());
    // The camera cache is static and outlives a scene, so it is emptied and filled again with this
    // scene's main camera.
    MyHelper::ResetCamera();
    MyHelper::GetCamera();
    eng::Application::SetTargetFrameRate(60);
    if (Managers::HasInstance() && Managers::Instance()->AD()) Managers::Instance()->AD()->ShowBanner(false);
    GameState::SetWendrickSDKInitialized(true);
    if (GameState::WendrickSDKInitialized()) StartRoutine(_CoroutineDelayPrepare(0));
    if (eng::GameObject* menu = _ui ? _ui->MenuPlaying() : nullptr)
        if (auto* hud = menu->GetComponent<IVQPfUIMenuPlaying>()) hud->GameTip_RemoveAllTips();
}

eng::Routine ControllerGame::_ActivateEventSystemLater() {
    co_await eng::WaitForSeconds{0.1f};
    // Checked again after the wait, since the object may have gone or been activated in the
    // meantime.
    if (_eventSystemInScene && !_eventSystemInScene->activeSelf()) _eventSystemInScene->SetActive(true);
}

eng::Routine ControllerGame::_CoroutineDelayPrepare(float delay) {
    // A delay of 0 still passes through the wait; only a negative one goes straight on to
    // PrepareGame.
    if (delay >= 0) co_await eng::WaitForSeconds{delay};
    PrepareGame();
}

void ControllerGame::PrepareGame() {
    if (Managers::HasInstance()) {
        // Vibration and looping sounds from the level before would otherwise run on into the new
        // one, as retry comes through here too.
        if (auto* h = Managers::Instance()->Haptic()) h->HapticStopAll();
        if (auto* a = Managers::Instance()->Audio()) a->StopLoopSfxAll();
    }
    _CoroutinePrepareGame();
}

// Runs straight through in one call, in spite of its name. A failed load leaves _level null, and
// StartGame then refuses as well.
void ControllerGame::_CoroutinePrepareGame() {
    VQLevelMapBase* level = _LoadLevel();
    _level = level;
    if (!level) return;
    // Set before PrepareLevel, so the level can already reach its controller while it prepares.
    level->_controller = this;
    if (ControllerUI* ui = _ui.Get()) ui->SetController(this);
    if (Managers::HasInstance() && Managers::Instance()->Level()) {
        GameState::CurrentVirtualLevelIndex = Managers::Instance()->Level()->GetCurrentVirtualLevelIndex(
            LevelManager::VQVirtualLevelType::MainPlay);
    }
    level->PrepareLevel();
    StartGame();
}

// Returns a level only when its data is attached. An assigned test level takes the place of the
// one from the level manager, but its data still comes from the current game mode and real level
// index.
VQLevelMapBase* ControllerGame::_LoadLevel() {
    VQLevelMapBase* level = nullptr;
    eng::GameObject* placed = nullptr;
    if (eng::GameObject* test = _testLevel.Get()) {
        eng::Log::Error(std::string(kTestLevelWarning) + test->name());
        placed = eng::Instantiate(test, _mapRoot.Get());
        level = placed ? placed->GetComponent<VQLevelMapBase>() : nullptr;
    } else if (Managers::HasInstance() && Managers::Instance()->Level()) {
        level = Managers::Instance()->Level()->LoadCurrentLevelAndInstall<VQLevelMapBase>(
            LevelManager::VQVirtualLevelType::MainPlay, _mapRoot.Get());
        placed = level ? level->gameObject() : nullptr;
    }
    if (!level) return nullptr;
    // A level may bring its own light angle; otherwise the scene's light stays as it is.
    if (level->_overrideLight && _directionalLight) {
        _directionalLight->SetEulerAngles(level->_directionalLightAngle);
    }
    std::shared_ptr<VQJSONLevelData> data;
    if (Managers::HasInstance() && Managers::Instance()->LevelDataAsset()) {
        data = Managers::Instance()->LevelDataAsset()->GetLevelDataAssetByRealLevelIndex(
            GameState::GameMode, GameState::CurrentRealLevelIndex);
    }
    if (!data) {
        // A level without its data would sit under the map root with no controller.
        eng::Log::Error("[ ControllerGame ] level data missing; the level is removed");
        eng::Object::Destroy(placed);
        return nullptr;
    }
    level->LevelData = data;
    return level;
}

bool ControllerGame::StartGame() {
    VQLevelMapBase* level = _level.Get();
    // BeforePlaying means a start is already under way, so a press on play during the level's
    // opening does not start it twice.
    if (!level || level->IsLevelStarted() || GameState::gameState() == GameState::State::BeforePlaying)
        return false;
    // The state changes before the coroutine starts, which makes the check above hold for the next
    // call.
    GameState::SetGameState(GameState::State::BeforePlaying);
    StartRoutine(_CoroutineStartGame());
    return true;
}

eng::Routine ControllerGame::_CoroutineStartGame() {
    VQLevelMapBase* level = _level.Get();
    if (!level) co_return;
    if (ControllerUI* ui = _ui.Get()) ui->SetUIMode(ControllerUI::UIMode::Playing);
    // Playing is set only once the level's own start has finished; until then ControllerInput
    // ignores the pointer.
    co_await level->CoroutineStartLevel();
    GameState::SetGameState(GameState::State::Playing);
}

// The first result wins: once the state is PassLevel or GameOver, a later success or fail is
// dropped. The state is set before the rewards are given, so a repeated call cannot pay twice.
bool ControllerGame::ProcessSuccess(VQLevelMapBase* level) {
    auto s = GameState::gameState();
    if (s == GameState::State::PassLevel || s == GameState::State::GameOver) return false;
    GameState::SetGameState(GameState::State::PassLevel);
    _ProcessSuccess(level);
    return true;
}

void ControllerGame::ProcessFail(VQLevelMapBase* level) {
    auto s = GameState::gameState();
    if (s == GameState::State::PassLevel || s == GameState::State::GameOver) return;
    GameState::SetGameState(GameState::State::GameOver);
    _ProcessFail(level);
}

namespace {
// Without a UI no result can be showing, so the result is still processed.
bool InResultMode(const ControllerUI* ui) {
    if (!ui) return false;
    auto m = ui->GetCurrentUIMode();
    return m == ControllerUI::UIMode::PlayResultSuccess || m == ControllerUI::UIMode::PlayResultFail;
}
}  // namespace

void ControllerGame::_ProcessSuccess(VQLevelMapBase* /*level*/) {
    if (InResultMode(_ui.Get())) return;
    Managers* hub = Managers::HasInstance() ? Managers::Instance() : nullptr;
    if (hub) {
        if (auto* a = hub->Audio()) a->PlaySfxLevelSuccess();
        if (auto* h = hub->Haptic()) h->HapticLightImpact();
        if (auto* pool = hub->ObjectPool())
            pool->PopupObject<VQObjectPoolItemBase>(VQObjectPoolItemType::VQPfUIEffectConfetti, nullptr);
    }
    // Copied before the level manager moves on, so the gems are reckoned from the level just
    // played.
    const int v = GameState::CurrentVirtualLevelIndex;
    LevelManager* levels = hub ? hub->Level() : nullptr;
    if (levels) {
        // The clear is reported first, while the finished level is still the current one.
        levels->NotifyCurrentLevelCleared(LevelManager::VQVirtualLevelType::MainPlay);
        levels->MoveToNextVirtualLevel(LevelManager::VQVirtualLevelType::MainPlay);
    }
    VQLevelMapBase* current = _level.Get();
    // A level without data counts as not difficult and pays 10.
    const bool difficult = current && current->LevelData &&
                           DescriptorElement::IsLevelDifficult(current->LevelData->LevelDifficulty);
    const float bonusMoney = difficult ? 30.f : 10.f;
    if (ArchiveManager* archive = hub ? hub->Archive() : nullptr) {
        ArchiveItems& items = archive->Items();
        // Gems start at 2 and grow by one every ten levels, with the fraction cut off: index 4
        // gives n = 5 and 2.4, so 2 gems; index 14 gives n = 15 and 3.4, so 3.
        const int n = std::max(1, v + 1);
        const int gems = std::max(1, int(2.f + 0.1f * float(n - 1)));
        // The result screen counts the bonus up from the money before, so no notice now.
        if (IVQMoneyAccount* account = IVQMoneyAccount::Current()) account->AddMoney(bonusMoney, false);
        items.SetGem(items.Gem() + gems);
        items.Save();
    }
    // Stored before the result menu is shown, so the menu can read it as it opens.
    GameState::GameResult.TotalBonusMoney = bonusMoney;
    if (ControllerUI* ui = _ui.Get()) ui->SetUIMode(ControllerUI::UIMode::PlayResultSuccess);
}

void ControllerGame::_ProcessFail(VQLevelMapBase* /*level*/) {
    if (InResultMode(_ui.Get())) return;
    Managers* hub = Managers::HasInstance() ? Managers::Instance() : nullptr;
    if (hub) {
        if (auto* a = hub->Audio()) a->PlaySfxLevelFail();
        if (auto* h = hub->Haptic()) h->HapticsLevelFail();
    }
    const int v = GameState::CurrentVirtualLevelIndex;
    if (ArchiveManager* archive = hub ? hub->Archive() : nullptr) {
        // The index counts from 0 and the fail record from 1, so index 0 is recorded as level 1.
        archive->Status().AddLevelFailCount(v + 1);
        archive->Status().Save();
        // A lost level pays nothing; the money is written back as it stands.
        if (IVQMoneyAccount* account = IVQMoneyAccount::Current()) account->AddMoney(0.f, false);
    }
    GameState::SetGameState(GameState::State::GameOver);
    if (ControllerUI* ui = _ui.Get()) ui->SetUIMode(ControllerUI::UIMode::PlayResultFail);
}

void ControllerGame::OnButtonSettingFromPlay() {
    if (_uiSetting) return;
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    auto* item = pool ? pool->PopupObject<VQObjectPoolItemBase>(VQObjectPoolItemType::VQPfUISetting, nullptr)
                      : nullptr;
    if (!item) return;
    _uiSetting = item;
    auto* dialog = item->GetComponent<IVQUISettingDialog>();
    if (!dialog) return;
    // The callbacks hold a reference instead of a bare this, so a dialog that outlives the
    // controller does nothing when clicked or closed.
    eng::Ref<ControllerGame> self(this);
    dialog->SetOnButtonClickHome([self] {
        if (ControllerGame* c = self.Get()) c->_OnButtonSettingHome();
    });
    dialog->SetModeMain();
    // The closing callback clears _uiSetting, which lets the settings button open a dialog again.
    dialog->ShowUI(true, true, [self] {
        if (ControllerGame* c = self.Get()) c->_uiSetting = nullptr;
    });
}

void ControllerGame::_OnButtonSettingHome() {
    VQSceneManager::LoadMain();
}

void ControllerGame::OnButtonRetry() {
    GameState::ClearForLevel();
    // Must come before PrepareGame, which would overwrite _level and leave the old level under the
    // map root.
    _CleanupCurrentLevel();
    if (ControllerUI* ui = _ui.Get()) ui->SetUIMode(ControllerUI::UIMode::Main);
    PrepareGame();
}

void ControllerGame::OnButtonMainMenu() {
    GameState::ClearForLevel();
    _CleanupCurrentLevel();
    PrepareGame();
    // Set after PrepareGame here, whereas OnButtonRetry sets it before.
    if (ControllerUI* ui = _ui.Get()) ui->SetUIMode(ControllerUI::UIMode::Main);
}

eng::Routine ControllerGame::_CoroutineGoToNextLevel() {
    if (ControllerUI* ui = _ui.Get()) ui->SetUIMode(ControllerUI::UIMode::None);
    // Lets the current frame finish before the level is destroyed and the scene changes.
    co_await eng::EndOfFrame{};
    GameState::ClearForLevel();
    _CleanupCurrentLevel();
    // The level index is not advanced here; after a win _ProcessSuccess has already done that.
    VQSceneManager::LoadMain();
}

eng::Routine ControllerGame::_CoroutineShowGameResultReward() {
    co_await eng::WaitForSeconds{2.5f};
}

void ControllerGame::SetLightRotation(float x, float y, float z) {
    if (_directionalLight) _directionalLight->SetEulerAngles({x, y, z});
}

void ControllerGame::_CleanupCurrentLevel() {
    if (VQLevelMapBase* level = _level.Get()) {
        // The level cleans up while its object still exists; only then is the object destroyed.
        level->Cleanup();
        eng::Object::Destroy(level->gameObject());
    }
    _level = nullptr;
}

}  // namespace cafe
