// The player's teaching aids during the guided tasks: the look and walk dialogs of the first two
// tasks, the hands on the action buttons a task needs, the direction line to the box or the plate,
// the bubble of the first card and cash checkouts, and the turn towards the outdoor trash can.
// Each aid is shown a limited number of times, counted and saved in the tutorial record.
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/characters/links/IVQPfUICheckoutMethodBase.h"
#include "game/characters/links/IVQPfUITutorialCheckoutChatDialog.h"
#include "game/characters/links/IVQPfUITutorialDialogBase.h"
#include "game/characters/links/IVQPfUITutorialDirectionToTarget.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfPosDeviceBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/shelves/VQPfPlateBase.h"

namespace cafe {
namespace {

using IT = VQInteractableType;
using Action = IT::VQInteractionType;
using Task = VQTaskType::VQTask;
using TID = VQTutorialID::TutorialID;
using PaymentType = DescriptorElement::VQPaymentType;

// The look and walk dialogs close on their own after this much game time or travel.
constexpr float kInputDialogAutoClose = 5.f;
// Enough turning on either axis closes the look dialog by itself. The two sums are kept apart, so
// half the yaw and half the look-at travel together do not close it.
constexpr float kRotateYawNeeded = 80.f;
constexpr float kRotateLookAtNeeded = 15.f;
// Stick deflection summed once per frame over both axes. A stick reading 0.5 on one axis and 0 on
// the other reaches it after 80 frames.
constexpr float kMoveJoystickNeeded = 40.f;
// The line shows only while its target is this near.
constexpr float kDirectionLineDistance = 5.f;
// Hints shown while counted fewer times than these.
constexpr int kAcceptOrderRepeats = 3;
// Pick-up and place tasks share this one count, and it rises when such a task completes, not when
// the line appears.
constexpr int kDirectionLineRepeats = 2;
// Cash and card keep separate counts, so the player can see up to three bubbles for either way of
// paying.
constexpr int kCheckoutBubbleRepeats = 3;

// Without a locale handler the key itself comes back, so a caller gets visible text and no null.
std::string Localized(std::string_view key) {
    if (!VQLocaleHandler::HasInstance()) return std::string(key);
    return VQLocaleHandler::Instance()->GetLocalizedString(key);
}

// How often the hint was counted; without the record as if used up, so nothing shows.
int HintCount(TID id) {
    // INT_MAX fails both tests the hints use, "== 0" and "below the limit", so callers need no
    // separate check for a missing archive.
    ArchiveManager* archive = Managers::HasInstance() ? Managers::Instance()->Archive() : nullptr;
    return archive ? archive->Tutorial().GetTutorialShowCountForTutorialID(int(id)) : INT_MAX;
}

// Null counts as not a box, so callers may pass an empty target.
bool IsBox(const VQPfInteractableObjectBase* object) {
    return object && IT::IsInteractableKindContainerBox(object->InteractableType());
}

}  // namespace

// Hands the routine a Ref in place of this, because the routine outlives the call and has to ask
// after every frame whether the player still exists.
eng::Routine VQPfCharacterPlayer::CoroutineTryToStartTutorialForTask(VQTaskType::VQTask taskType) {
    return _RunTutorialForTask(eng::Ref<VQPfCharacterPlayer>(this), taskType);
}

// Creates the dialog and gives it a callback that reports the task as complete to the director.
// The caller gets the item only when the dialog accepted to show; in all other cases it gets null
// and has nothing to clean up.
VQObjectPoolItemBase* VQPfCharacterPlayer::_ShowTutorialInputDialog(VQObjectPoolItemType type,
                                                                    VQTaskType::VQTask task,
                                                                    eng::Ref<IVQTaskMyGameMain> director) {
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    VQObjectPoolItemBase* item = pool ? pool->CreateObject<VQObjectPoolItemBase>(type, nullptr) : nullptr;
    auto* dialog = item ? item->GetComponent<IVQPfUITutorialDialogBase>() : nullptr;
    // The callback runs later, so it holds the director as a Ref and looks it up again when
    // called. If the director is gone by then, nothing is reported. The None values and the -1 say
    // that no object, recipe, staff or amount belongs to this task.
    const bool shown = dialog && dialog->ShowTutorial(true, [director, task]() {
        if (IVQTaskMyGameMain* d = director.Get())
            d->UserTask_ProcessComplete(task, IT::VQType::None, IT::VQRecipeType::None,
                                        DescriptorElement::VQStaffType::None,
                                        DescriptorElement::VQOrderAppServiceType::None, -1);
    });
    if (shown) return item;
    // An item that lacks the dialog interface or refused to show is destroyed here, since the null
    // returned below leaves the caller no way to reach it.
    if (item) eng::Object::Destroy(item->gameObject());
    return nullptr;
}

// Works from its arguments and not from this, looking the player up through self after each wait.
// It shows the dialog for the task, sums the player's input frame by frame and closes the dialog
// once the sum or the time is enough.
eng::Routine VQPfCharacterPlayer::_RunTutorialForTask(eng::Ref<VQPfCharacterPlayer> self,
                                                      VQTaskType::VQTask taskType) {
    // Other tasks have no input dialog, so the routine ends before it creates anything.
    if (taskType != Task::Task_TutorialRotate && taskType != Task::Task_TutorialMove) co_return;
    VQPfCharacterPlayer* player = self.Get();
    if (!player) co_return;
    // Copied before the first wait, so the dialog's callback does not depend on the player still
    // being there.
    const eng::Ref<IVQTaskMyGameMain> director = player->_parentTask;

    if (taskType == Task::Task_TutorialRotate) {
        const eng::Ref<VQObjectPoolItemBase> dialog(_ShowTutorialInputDialog(
            VQObjectPoolItemType::VQPfUITutorialInputControlRotate, Task::Task_TutorialRotate, director));
        if (!dialog) co_return;
        // Taken after the dialog is up, so the five seconds count from its appearance.
        const float start = eng::Time::time();
        // Starting from the present targets keeps any turning done before the dialog out of the
        // sum.
        float lastYaw = player->_targetRotateH;
        float lastLookAt = player->_targetCameraLootAtPos;
        float yawTravel = 0.f;
        float lookAtTravel = 0.f;
        // The Ref turns empty when the dialog is closed from elsewhere, which ends the loop
        // without a second close.
        while (dialog) {
            co_await eng::NextFrame{};
            // Travel counts every change of the targets, so turning away and back still adds up.
            if (const VQPfCharacterPlayer* p = self.Get()) {
                // With a yaw going from 0 to 50 and back to 20 the travel is 50 + 30 = 80, which
                // is enough, although the net turn is 20.
                yawTravel += std::abs(p->_targetRotateH - lastYaw);
                lookAtTravel += std::abs(p->_targetCameraLootAtPos - lastLookAt);
                lastYaw = p->_targetRotateH;
                lastLookAt = p->_targetCameraLootAtPos;
            }
            // One of the three is enough. The time limit also ends the wait for a player who does
            // not touch the controls or no longer exists.
            const bool done = yawTravel >= kRotateYawNeeded || lookAtTravel >= kRotateLookAtNeeded ||
                              eng::Time::time() - start >= kInputDialogAutoClose;
            if (done) {
                // The routine just closes the item; reporting the task is left to the callback
                // given to the dialog.
                if (VQObjectPoolItemBase* d = dialog.Get()) d->DestroySelf(0.f, 0.f);
                break;
            }
        }
        if (taskType != Task::Task_TutorialMove) co_return;
    }

    const eng::Ref<VQObjectPoolItemBase> dialog(_ShowTutorialInputDialog(
        VQObjectPoolItemType::VQPfUITutorialInputControlMove, Task::Task_TutorialMove, director));
    if (!dialog) co_return;
    const float start = eng::Time::time();
    float travel = 0.f;
    while (dialog) {
        co_await eng::NextFrame{};
        // If the player or the input simulator is missing, the travel stands still and the time
        // limit closes the dialog.
        if (const VQPfCharacterPlayer* p = self.Get())
            if (VQPfUIInputHandlerSimulator* controls = p->_inputSimulator.Get())
                travel +=
                    std::abs(controls->GetJoystickHorizontal()) + std::abs(controls->GetJoystickVertical());
        if (travel >= kMoveJoystickNeeded || eng::Time::time() - start >= kInputDialogAutoClose) {
            if (VQObjectPoolItemBase* d = dialog.Get()) d->DestroySelf(0.f, 0.f);
            break;
        }
    }
}

// Looks up the static data of the task the player is working on. Null means no task to help with:
// the managers or data are not up, all tasks are cleared, or the index is negative. Callers treat
// these cases alike and show nothing.
const VQStaticTaskInfoData* VQPfCharacterPlayer::_CurrentWorkingTask() {
    if (!Managers::HasInstance() || !VQStaticData::HasInstance()) return nullptr;
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    const VQStaticDataTaskInfo* tasks = VQStaticData::Instance()->TaskInfo();
    if (!cafe || !tasks || cafe->Task().IsAllTaskCleared()) return nullptr;
    const int index = cafe->Task().GetCurrentWorkingTaskIndex();
    return index >= 0 ? tasks->TaskOf(index) : nullptr;
}

// The result tells whether the bar really showed the hand. Callers that limit a hint count it only
// on true, so a failed attempt does not use up a showing.
bool VQPfCharacterPlayer::TryToShowTutorialForActionMenu(VQInteractableType::VQInteractionType type) {
    IVQPfUIInteractableActions* bar = _uiInteractableAction.Get();
    return bar && bar->ShowTutorialForActionMenu(type);
}

// Maps the current task to the one action button the hand should point at. It runs only for tasks
// whose data asks for the guide, and it counts nothing itself.
void VQPfCharacterPlayer::_TryToShowTutorialActionForTask() {
    if (!_uiInteractableAction) return;
    const VQStaticTaskInfoData* task = _CurrentWorkingTask();
    if (!task || !task->ShowInteractionActionGuide) return;
    Action button = Action::None;
    switch (task->TaskType) {
        case Task::Task_PickUpContainerBox:
            // The hand for picking up shows only while its hint count is still 0; the later steps
            // of the box tasks have no such limit here.
            if (HintCount(TID::PickUpContainerBox) == 0) button = Action::CommonPickUp;
            break;
        case Task::Task_OpenContainerBox:
            button = Action::BoxOpen;
            break;
        case Task::Task_PlaceStockOnShelf:
            button = Action::BoxPlaceItem;
            break;
        case Task::Task_TrashEmptyContainerBox:
            button = Action::BoxThrowAway;
            break;
        case Task::Task_TapMenuForCoffeeMachine:
        case Task::Task_TapMenuForJuiceMachine:
        case Task::Task_SetPriceOfMenu:
        case Task::Task_TapMenuForBlenderMachine:
            button = Action::Price_SetPrice;
            break;
        case Task::Task_CheckoutCustomer:
            button = Action::CashierDesk_StartCheckout;
            break;
        case Task::Task_PlaceFurniture: {
            // Furniture comes in a box, so the button follows the state of the box in hand:
            // nothing held gives pick up, a closed box gives open, an opened box gives place.
            // Calling this again after each step moves the hand on.
            const VQPfContainerBox* box = GetHoldingContainerBox();
            button = !box                 ? Action::CommonPickUp
                     : box->IsBoxOpened() ? Action::PlaceFurniture_Place
                                          : Action::BoxOpen;
            break;
        }
        default:
            break;
    }
    if (button != Action::None) TryToShowTutorialForActionMenu(button);
}

// Points at the accept button when it is among the offered actions, until the hint has been
// counted three times. The count is read first, so a used-up hint costs no search.
void VQPfCharacterPlayer::_TryToShowTutorialActionForMakeRecipe(const ActionEntries& actions) {
    if (!_uiInteractableAction || HintCount(TID::AcceptOrderButton) >= kAcceptOrderRepeats) return;
    bool offered = false;
    for (const ActionEntry& entry : actions)
        offered = offered || entry.Type == Action::Order_AcceptOrder;
    if (!offered) return;
    if (TryToShowTutorialForActionMenu(Action::Order_AcceptOrder))
        _CountHintWhileBelow(int(TID::AcceptOrderButton), kAcceptOrderRepeats);
}

// Draws the line towards what the new task needs: a box holding the wanted type for a pick-up
// task, or a plate that can take it for a stocking task. Without a stock manager, a target or a
// centre point no line is made.
void VQPfCharacterPlayer::NotifyUserTaskStart(int /*taskIndex*/, const VQStaticTaskInfoData* task) {
    if (!task || HintCount(TID::AimDirectionLineToTarget) >= kDirectionLineRepeats) return;
    if (task->TaskType != Task::Task_PickUpContainerBox && task->TaskType != Task::Task_PlaceStockOnShelf)
        return;
    VQGameManagerStock* stock = VQGameManager::HasInstance() ? VQGameManager::Instance()->Stock() : nullptr;
    if (!stock) return;
    VQPfInteractableObjectBase* target = nullptr;
    if (task->TaskType == Task::Task_PlaceStockOnShelf) {
        // The task's own flag is passed along to choose whether the plate has to be completely
        // empty.
        target =
            stock->FindPlateToFillWith(task->TargetInteractableType, task->FindTotalyEmptyPlateOnPlaceStock);
    } else {
        target = stock->FindContainerBoxWith(task->TargetInteractableType);
    }
    if (!target) return;
    if (eng::Transform* centre = target->GetCenterPoint())
        _TryToCreateTutorialDirectionToTarget(target, centre);
}

void VQPfCharacterPlayer::NotifyUserTaskComplete(int /*taskIndex*/, const VQStaticTaskInfoData* task) {
    if (!task) return;
    switch (task->TaskType) {
        case Task::Task_PickUpContainerBox:
        case Task::Task_PlaceStockOnShelf:
            // The line goes first, because a new one is refused while the old one is still held.
            _TryToClearTutorialDirectionToTarget();
            _CountHintWhileBelow(int(TID::AimDirectionLineToTarget), INT_MAX);
            break;
        case Task::Task_WaitOrderOrUseEnergy:
            // Shown once: the count goes to 1 only after the bar took the hand, so if the button
            // was not there the hint stays open for a later task of this type.
            if (HintCount(TID::LeaveCashierDesk) == 0 &&
                TryToShowTutorialForActionMenu(Action::CashierDesk_StopCheckout))
                _CountHintWhileBelow(int(TID::LeaveCashierDesk), 1);
            break;
        default:
            break;
    }
}

// Resolves the held pool item to its line interface on each call, so a line that was destroyed
// elsewhere reads as null and the methods below do nothing.
IVQPfUITutorialDirectionToTarget* VQPfCharacterPlayer::_DirectionLine() const {
    VQObjectPoolItemBase* item = _tutorialDirectionToTarget.Get();
    return item ? item->GetComponent<IVQPfUITutorialDirectionToTarget>() : nullptr;
}

void VQPfCharacterPlayer::_TryToCreateTutorialDirectionToTarget(VQPfInteractableObjectBase* object,
                                                                eng::Transform* point) {
    // One line at a time: while one is held a new target is ignored, and it has to be cleared
    // first.
    if (_tutorialDirectionToTarget || !object || !point || !Managers::HasInstance()) return;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    VQObjectPoolItemBase* item = pool
                                     ? pool->PopupObject<VQObjectPoolItemBase>(
                                           VQObjectPoolItemType::VQPfUITutorialDirectionToTarget, transform())
                                     : nullptr;
    auto* line = item ? item->GetComponent<IVQPfUITutorialDirectionToTarget>() : nullptr;
    if (!line) {
        // An item without the line interface goes back at once, and the slot stays empty so that a
        // later call can try again.
        if (item) item->DestroySelf(0.f, 0.f);
        return;
    }
    _tutorialDirectionToTarget = item;
    // The line runs from the player's waist to the target's centre, and the distance limit is
    // handed to the line, which is given both ends to measure.
    line->ShowLineToTarget(object, GetBodyWaistPoint(), point, kDirectionLineDistance);
}

void VQPfCharacterPlayer::_TryToClearTutorialDirectionToTarget() {
    if (VQObjectPoolItemBase* line = _tutorialDirectionToTarget.Get()) line->DestroySelf(0.f, 0.f);
    // Emptying the slot is what allows the next task to create a line.
    _tutorialDirectionToTarget = nullptr;
}

// Hides the line only if it points at this very object. The item stays held, so it can be shown
// again without a new one from the pool.
void VQPfCharacterPlayer::_TryToHideTutorialDirectionForTarget(VQPfInteractableObjectBase* object) {
    IVQPfUITutorialDirectionToTarget* line = _DirectionLine();
    if (line && object && line->GetTargetObject() == object) line->SetCanShow(false);
}

bool VQPfCharacterPlayer::_CanShowTutorialDirectionToTarget() const {
    const IVQPfUITutorialDirectionToTarget* line = _DirectionLine();
    const VQPfInteractableObjectBase* target = line ? line->GetTargetObject() : nullptr;
    // No line, or a line whose target is gone, has nothing to show.
    if (!target) return false;
    // A box is worth pointing at with empty hands; anything else only once a box is carried.
    return IsBox(target) ? !_currentHoldingInteractable : GetHoldingContainerBox() != nullptr;
}

// Undoes either kind of hiding, provided the line still has a target to point at.
void VQPfCharacterPlayer::_TryToShowTutorialDirectionAgain() {
    IVQPfUITutorialDirectionToTarget* line = _DirectionLine();
    if (line && line->GetTargetObject()) line->SetCanShow(true);
}

void VQPfCharacterPlayer::_TryToHideTutorialDirection() {
    if (IVQPfUITutorialDirectionToTarget* line = _DirectionLine()) line->SetCanShow(false);
}

// Explains one cash or card checkout: a bubble at the till's guide point with the amount that
// matters, plus the screen's own tutorial. Other payment types and used-up hints return before
// anything changes.
void VQPfCharacterPlayer::_TryToShowTutorialForCheckout(IVQPfUICheckoutMethodBase* screen,
                                                        VQPaymentType type) {
    if (!screen || (type != PaymentType::Cash && type != PaymentType::CreditCard)) return;
    const bool cash = type == PaymentType::Cash;
    const TID hint = cash ? TID::Checkout_Cash : TID::Checkout_Card;
    if (HintCount(hint) >= kCheckoutBubbleRepeats) return;

    eng::Transform* destination = nullptr;
    std::string description;
    std::string priceLine;
    eng::Sprite* icon = nullptr;
    VQPfCashierDeskBase* desk = _currentCashierDesk.Get();
    if (VQPfPosDeviceBase* pos = desk ? desk->PosDevice() : nullptr) {
        // Cash explains the change and card the total. For a price of 7.40 paid with 10.00 the
        // cash bubble shows 2.60 and points at the change, while the card bubble shows 7.40 and
        // points at the total.
        const float amount = cash ? AfxGlobal::RoundMoney(screen->SubmittedCash() - screen->TotalPrice())
                                  : screen->TotalPrice();
        destination = cash ? pos->GetMoneyGuidePoint_Change() : pos->GetMoneyGuidePoint_Total();
        if (VQLocaleHandler::HasInstance()) {
            description = Localized(cash ? "TextTutorialPaymentCash" : "TextTutorialPaymentCard");
            priceLine = Localized(cash ? "TextChangeColon" : "TextTotalPriceColon") + " " +
                        AfxGlobal::PriceToString(amount, false, true, true);
        }
        // Managers needs no check here: without it HintCount gives INT_MAX and the method has
        // already returned.
        if (const SpriteManager* sprites = Managers::Instance()->Sprites())
            icon = (cash ? sprites->IconPaymentTypeCash : sprites->IconPaymentTypeCard).Get();
    }

    // The old bubble goes before a new one is taken, as the slot remembers a single item.
    if (VQObjectPoolItemBase* old = _uiTutorialCheckoutChatDialog.Get()) old->DestroySelf(0.f, 0.f);
    _uiTutorialCheckoutChatDialog = nullptr;
    // Without a desk or its till there is no place to attach a bubble, so none is made.
    if (destination) {
        VQObjectPoolItemBase* item = _PopupOwnedLabel(VQObjectPoolItemType::VQPfUITutorialCheckoutChatDialog,
                                                      _uiTutorialCheckoutChatDialog);
        if (auto* bubble = item ? item->GetComponent<IVQPfUITutorialCheckoutChatDialog>() : nullptr) {
            bubble->SetPaymentIcon(icon);
            bubble->SetDescription(description);
            bubble->SetPriceText(priceLine);
            bubble->ShowDialog(destination);
        }
    }
    // The check keeps a second call for the same screen from restarting a tutorial that is
    // running.
    if (!screen->IsCheckoutTutorialStarted()) screen->StartCheckoutTutorial();
    _CountHintWhileBelow(int(hint), kCheckoutBubbleRepeats);
}

// Takes down the screen's tutorial, the till's guides and the bubble. The parts are handled
// separately, so a missing screen or desk does not keep the rest from being cleared.
void VQPfCharacterPlayer::_TryToClearTutorialForCheckout() {
    if (IVQPfUICheckoutMethodBase* screen = _CheckoutScreen())
        if (screen->IsCheckoutTutorialStarted()) screen->StopCheckoutTutorial();
    if (VQPfCashierDeskBase* desk = _currentCashierDesk.Get())
        if (VQPfPosDeviceBase* pos = desk->PosDevice()) {
            // Both guides are switched off, since the payment type is not known here.
            pos->ShowMoneyGuide_Total(false);
            pos->ShowMoneyGuide_Change(false);
        }
    if (VQObjectPoolItemBase* bubble = _uiTutorialCheckoutChatDialog.Get()) bubble->DestroySelf(0.f, 0.f);
    _uiTutorialCheckoutChatDialog = nullptr;
}

// Turns the player towards the first outdoor trash can, and only while throwing away an empty box
// is the current task, so the call can be made at other times without effect.
void VQPfCharacterPlayer::_TryToShowCameraAtTrashCan() {
    const VQStaticTaskInfoData* task = _CurrentWorkingTask();
    if (!task || task->TaskType != Task::Task_TrashEmptyContainerBox) return;
    IVQTaskMyGameMain* director = _parentTask.Get();
    VQPfCity* city = director ? director->City() : nullptr;
    if (!city) return;
    const std::vector<VQPfTrashCanBase*> cans = city->GetOutdoorTrashCans();
    if (cans.empty() || !cans.front()) return;
    // The view is aimed at the spot where one stands to use the can, not at the can's own
    // transform.
    TryToShowCameraAtTarget(cans.front()->GetStaffWorkingPoint());
}

}  // namespace cafe
