// Completion and teardown, and the level-game routines the cafe keeps but never starts.
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/flow/GameState.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/VQPfEffectParticleAutoDestroy.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/director/framework/VQLevelMapMyGame.h"
#include "game/director/links/IVQPfUIDialogSpecialSkinEvent.h"
#include "game/characters/links/IVQPfUIGuideNotEnoughEnergy.h"
#include "game/director/links/IVQPfUIOrderApp.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/city/VQPfCity.h"

namespace cafe {

namespace {
// Ends the cafe task: it shuts down input, HUD links and open dialogs on completion, and destroys
// the city and player on cleanup. The immediate and delayed endings hand their result to
// InvokeTaskComplete, while a failed wave goes through the level's game controller. References are
// cleared once their objects are told to destroy themselves, so later lookups find null.
constexpr float kWaveFailDelay = 0.75f;

void StopRunLoop() {
    if (Managers::HasInstance()) {
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->StopLoopSfxRun();
    }
}
}  // namespace

// The task's own screens and input are shut down before the base completion is awaited, so the
// player cannot act on them meanwhile.
eng::Routine VQTaskMyGameMain::CoroutineCompleteTask(bool succeeded) {
    _EnableAllInput(false);
    _UnwireHUD();
    GameState::SetIsGamePlaying(false);
    // The time scale is global, so a changed value would otherwise outlast this task.
    eng::Time::SetTimeScale(1);
    if (IVQPfUIOrderApp* app = _uiOrderApp.Get()) app->DestroySelf(0, 0);
    _uiOrderApp = nullptr;
    if (IVQPfUIGuideNotEnoughEnergy* guide = _uiGuideNotEnoughEnergy.Get()) guide->DestroySelf(0, 0);
    _uiGuideNotEnoughEnergy = nullptr;
    co_await VQTaskBase::CoroutineCompleteTask(succeeded);
}

void VQTaskMyGameMain::CleanupByLevelComplete() {
    VQTaskBase::CleanupByLevelComplete();
    if (IVQPfUIDialogSpecialSkinEvent* dialog = _dlgSpecialSkinEvent.Get()) dialog->DestroySelf(0, 0);
    _dlgSpecialSkinEvent = nullptr;
    if (VQPfCity* city = _city.Get()) city->DestroySelf();
    // Code such as _OnHandleOrder tests this reference for null and falls back when the city is
    // gone.
    _city = nullptr;
    if (VQPfCharacterPlayer* player = _mainCharacter.Get()) player->DestroySelf();
    _mainCharacter = nullptr;
}

void VQTaskMyGameMain::ProcessTaskFail() {
    InvokeTaskComplete(0, false, false);
}

void VQTaskMyGameMain::ProcessTaskComplete(eng::Vector3 /*position*/) {
    InvokeTaskComplete(0, true, true);
}

eng::Routine VQTaskMyGameMain::_CoroutineProcessLevelFail(float delay) {
    _EnableAllInput(false);
    // Stopped before the wait, or the running sound would go on through the delay.
    StopRunLoop();
    if (delay > 0) co_await eng::WaitForSeconds{delay};
    InvokeTaskComplete(0, false, false);
}

eng::Routine VQTaskMyGameMain::_CoroutineProcessLevelSuccess(float delay) {
    _EnableAllInput(false);
    StopRunLoop();
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    for (const auto& ref : _posSuccessEffect) {
        eng::Transform* point = ref.Get();
        // A missing point or pool costs only the confetti; success is still reported.
        if (!point || !pool) continue;
        auto* effect = pool->PopupObject<VQPfEffectParticleAutoDestroy>(
            VQObjectPoolItemType::VQPfEffectConfetti, transform());
        if (!effect) continue;
        effect->transform()->SetPosition(point->position());
        effect->transform()->SetRotation(point->rotation());
        effect->StartEffect();
    }
    if (delay > 0) co_await eng::WaitForSeconds{delay};
    InvokeTaskComplete(0, true, true);
}

eng::Routine VQTaskMyGameMain::_CoroutineProcessWaveFail() {
    // The level is looked up after the wait, because it may have gone away during it.
    co_await eng::WaitForSeconds{kWaveFailDelay};
    VQLevelMapMyGame* level = _parentLevel.Get();
    if (ControllerGame* controller = level ? level->gameController() : nullptr)
        controller->ProcessFail(level);
}

}  // namespace cafe
