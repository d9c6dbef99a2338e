// The day's start: HUD wiring, game tips, the start step and the first-run intro screens.
#include <memory>

#include "engine/core/Object.h"
#include "game/director/links/IVQPfUIInitialIntroductionScreen.h"
#include "game/director/links/IVQPfUIInitialIntroductionTaskScreen.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/flow/GameState.h"
#include "game/core/hub/Managers.h"
#include "game/core/links/IVQPfUIMenuPlaying.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/director/framework/VQLevelMapMyGame.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"

namespace cafe {

namespace {

// Null when no game manager exists, so each user of this helper tests the result first.
VQGameManagerStock* Stock() {
    VQGameManager* world = VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
    return world ? world->Stock() : nullptr;
}

// Set by a screen's exit callback; shared so a late callback never writes into a finished routine.
struct ExitFlag {
    bool exited = false;
};

// An intro card made unpooled (the pool drops an object without the card's side).
template <class Card>
Card* CreateCard(ObjectPoolManager* pool, VQObjectPoolItemType type, eng::Ref<eng::GameObject>& object) {
    Card* card = pool ? pool->CreateObject<Card>(type, nullptr) : nullptr;
    // The card is held by its interface type, so its game object is reached through a cast to
    // Component. The waiting loop needs that object to notice a destroyed card. With no pool, no
    // card or no component, null is returned and `object` is null too, so the caller skips the
    // wait.
    auto* component = dynamic_cast<eng::Component*>(card);
    object = component ? component->gameObject() : nullptr;
    return component ? card : nullptr;
}

// A card destroyed without its exit must not leave input off for the day.
std::function<bool()> ClosedOrGone(std::shared_ptr<ExitFlag> flag, eng::Ref<eng::GameObject> card) {
    // Both captures are copies: the flag lives as long as the screen's callback or this test holds
    // it, and the Ref turns false once the card's object is destroyed.
    return [flag, card] { return flag->exited || !card; };
}

}  // namespace

// Points the HUD's events and the stock's recipe event at this director. Each HUD handler holds a
// Ref and looks it up when it fires, so an event arriving after the director is destroyed does
// nothing.
void VQTaskMyGameMain::_WireHUD(IVQPfUIMenuPlaying* hud) {
    eng::Ref<VQTaskMyGameMain> self(this);
    hud->OnButtonLaunchOrderApp().Set([self] {
        if (VQTaskMyGameMain* d = self.Get()) d->_OnClickedLaunchOrderApp();
    });
    hud->OnShowGuideForNotEnoughEnergy().Set([self](DescriptorElement::VQReasonNotEnoughEnergy reason) {
        if (VQTaskMyGameMain* d = self.Get()) d->OnShowGuideForNotEnoughEnergy(reason);
    });
    hud->OnButtonSpecialSkinEvent().Set([self](eng::Component* button) {
        if (VQTaskMyGameMain* d = self.Get()) d->_OnClickedSpecialSkinEvent(button);
    });
    hud->OnButtonSpecialSkinEventTimeComplete().Set([self](eng::Component* button) {
        if (VQTaskMyGameMain* d = self.Get()) d->_OnSpecialSkinEventTimeComplete(button);
    });
    hud->OnButtonAddMoney().Set([self] {
        if (VQTaskMyGameMain* d = self.Get()) d->_OnClickedAddMoney();
    });
    hud->OnButtonAddEnergy().Set([self] {
        if (VQTaskMyGameMain* d = self.Get()) d->_OnClickedAddEnergy();
    });
    if (VQGameManagerStock* stock = Stock()) {
        stock->OnAvailableRecipeChanged.Set(this, &VQTaskMyGameMain::_OnAvailableRecipeChanged);
    }
    _hudWired = true;
}

// Reaches the HUD through the level again and, when it is there, empties the six HUD slots and the
// stock event that _WireHUD filled. A handler added there needs its Clear here.
void VQTaskMyGameMain::_UnwireHUD() {
    VQLevelMapMyGame* level = _parentLevel.Get();
    IVQPfUIMenuPlaying* hud = level ? level->MenuPlaying() : nullptr;
    if (!hud) return;
    hud->OnButtonLaunchOrderApp().Clear();
    hud->OnShowGuideForNotEnoughEnergy().Clear();
    hud->OnButtonSpecialSkinEvent().Clear();
    hud->OnButtonSpecialSkinEventTimeComplete().Clear();
    hud->OnButtonAddMoney().Clear();
    hud->OnButtonAddEnergy().Clear();
    if (VQGameManagerStock* stock = Stock()) stock->OnAvailableRecipeChanged.Clear();
    _hudWired = false;
}

void VQTaskMyGameMain::_OnClickedLaunchOrderApp() {
    LaunchOrderApp(VQTabType::Store, VQTabType::None, nullptr);
}
void VQTaskMyGameMain::_OnClickedAddMoney() {
    LaunchOrderApp(VQTabType::Bank, VQTabType::None, nullptr);
}
void VQTaskMyGameMain::_OnClickedAddEnergy() {
    LaunchOrderApp(VQTabType::Bank, VQTabType::None, nullptr);
}

// Keeps the NoStock tip in step with the cafe. Any stock removes the tip; no stock sets it, but
// only if the TaskOpenCafe tutorial has been shown, so with a count of 0 the tip is left as it is.
// A missing stock manager is handled like an empty cafe.
void VQTaskMyGameMain::_OnAvailableRecipeChanged() {
    VQGameManagerStock* stock = Stock();
    if (stock && stock->HasStockInCafe()) {
        GameTip_RemoveTip(VQGameTipType::VQTipType::NoStock);
        return;
    }
    ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
    if (archive && archive->Tutorial().GetTutorialShowCountForTutorialID(
                       int(VQTutorialID::TutorialID::TaskOpenCafe)) > 0) {
        GameTip_SetCurrentTip(VQGameTipType::VQTipType::NoStock);
    }
}

void VQTaskMyGameMain::GameTip_SetCurrentTip(VQGameTipType::VQTipType tip) {
    VQLevelMapMyGame* level = _parentLevel.Get();
    if (IVQPfUIMenuPlaying* hud = level ? level->MenuPlaying() : nullptr) hud->GameTip_SetCurrentTip(tip);
}

void VQTaskMyGameMain::GameTip_RemoveTip(VQGameTipType::VQTipType tip) {
    VQLevelMapMyGame* level = _parentLevel.Get();
    if (IVQPfUIMenuPlaying* hud = level ? level->MenuPlaying() : nullptr) hud->GameTip_RemoveTip(tip);
}

eng::Component* VQTaskMyGameMain::GameController_GetUIEnergy() const {
    VQLevelMapMyGame* level = _parentLevel.Get();
    const IVQPfUIMenuPlaying* hud = level ? level->MenuPlaying() : nullptr;
    return hud ? hud->UIEnergy() : nullptr;
}

void VQTaskMyGameMain::_EnableAllInput(bool enable) {
    if (VQPfCharacterPlayer* player = _mainCharacter.Get()) player->EnableInput(enable);
}

eng::Routine VQTaskMyGameMain::CoroutineStartTask() {
    co_await VQTaskBase::CoroutineStartTask();
    _SaveLastActiveTime();
    // The day start runs as its own routine and is not awaited, so this start step ends without
    // waiting for the player to close the intro cards.
    StartRoutine(_CoroutineDayStart());
}

// The order matters: the game is marked as playing and the next-task panel hidden before the intro
// cards, the task chain is handled only after they close, and player input is switched on last.
eng::Routine VQTaskMyGameMain::_CoroutineDayStart() {
    VQLevelMapMyGame* level = _parentLevel.Get();
    if (IVQPfUIMenuPlaying* hud = level ? level->MenuPlaying() : nullptr) hud->ShowAllUI(true);
    if (VQGameManager* world = VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr)
        world->StartGame();
    GameState::SetIsGamePlaying(true);
    if (VQLevelMapMyGame* l = _parentLevel.Get()) l->UIShowNextTask(false);
    co_await _CoroutineIntroScreens();
    // Must come before _TryToShowNextTaskUI, which reads _taskStartedAtDayStart to avoid starting
    // the same task twice.
    _TryToProcessCurrentTask();
    _TryToShowNextTaskUI();
    _EnableAllInput(true);
}

// Shows up to two cards one after the other, each only while its tutorial count is 0, and returns
// once both are closed or skipped. Counts of 1 and 0, for example, skip the game screen and show
// just the task screen.
eng::Routine VQTaskMyGameMain::_CoroutineIntroScreens() {
    if (!Managers::HasInstance()) co_return;
    Managers* hub = Managers::Instance();
    ArchiveManager* archive = hub->Archive();
    ObjectPoolManager* pool = hub->ObjectPool();
    if (!archive) co_return;
    using T = VQTutorialID::TutorialID;
    const int c1 =
        archive->Tutorial().GetTutorialShowCountForTutorialID(int(T::InitialIntroductionGameScreen));
    const int c2 =
        archive->Tutorial().GetTutorialShowCountForTutorialID(int(T::InitialIntroductionTaskScreen));

    if (c1 == 0) {
        // Numbers 1 and 2 in the level log belong to these two cards; tasks are logged from index
        // + 3. A true result makes the routine wait one frame before going on.
        if (hub->LevelLog_LeaveStart(1)) co_await eng::NextFrame{};
        eng::Ref<eng::GameObject> card;
        if (auto* screen = CreateCard<IVQPfUIInitialIntroductionScreen>(
                pool, VQObjectPoolItemType::VQPfUIInitialIntroductionScreen, card)) {
            auto flag = std::make_shared<ExitFlag>();
            screen->ShowScreen([flag] { flag->exited = true; });
            // Counted and saved as soon as the card is up, not when it closes, so quitting with
            // the card open does not bring it back on the next start. A card that could not be
            // created is not counted and gets another try.
            archive->Tutorial().AddTutorialShowCountForTutorialID(int(T::InitialIntroductionGameScreen), 1);
            archive->Tutorial().Save();
            const std::function<bool()> closed = ClosedOrGone(flag, card);
            while (!closed())
                co_await eng::NextFrame{};
        }
        if (hub->LevelLog_LeaveComplete(1)) co_await eng::NextFrame{};
    }

    // The waits above span frames in which the level may have gone, so it is tested here and again
    // before its panel position is read.
    if (c2 == 0 && _parentLevel) {
        if (hub->LevelLog_LeaveStart(2)) co_await eng::NextFrame{};
        eng::Ref<eng::GameObject> card;
        if (auto* screen = CreateCard<IVQPfUIInitialIntroductionTaskScreen>(
                pool, VQObjectPoolItemType::VQPfUIInitialIntroductionTaskScreen, card)) {
            auto flag = std::make_shared<ExitFlag>();
            const eng::Vector3 panel = _parentLevel ? _parentLevel->UINextTaskGetPosition() : eng::Vector3{0};
            screen->ShowScreen(panel, [flag] { flag->exited = true; });
            archive->Tutorial().AddTutorialShowCountForTutorialID(int(T::InitialIntroductionTaskScreen), 1);
            archive->Tutorial().Save();
            const std::function<bool()> closed = ClosedOrGone(flag, card);
            while (!closed())
                co_await eng::NextFrame{};
        }
        if (hub->LevelLog_LeaveComplete(2)) co_await eng::NextFrame{};
    }
}

}  // namespace cafe
