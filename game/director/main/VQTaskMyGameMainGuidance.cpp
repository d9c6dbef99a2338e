// Pointing the player at the current task: the screen arrow and world marker on the target, a
// camera turn, the line on the floor, and for tasks done in the phone app, a hand on its button
// after a one-time explanation of that button.
#include "engine/core/Format.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/director/framework/VQLevelMapMyGame.h"
#include "game/core/links/IVQPfUIMenuPlaying.h"
#include "game/director/links/IVQPfUIHandClick.h"
#include "game/director/links/IVQPfUITargetIndicator.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/director/tutorial/VQPfGuideLineToTarget.h"
#include "game/director/tutorial/VQPfTargetIndicator.h"
#include "game/director/tutorial/VQPfUITutorialMenuButton.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/shelves/VQPfPriceTag.h"
#include "game/world/shelves/VQPfSignBoardOpen.h"
#include "game/world/tables/VQPfTableBase.h"
#include "game/world/trash/VQPfTrashCanBase.h"

namespace cafe {

namespace {

using Task = VQTaskType::VQTask;
using IT = VQInteractableType;
using VQType = IT::VQType;

// Guides the player through the task at a given index in two independent halves: markers with an
// optional camera turn, and a line on the floor. Each half clears what it showed before, reads the
// task's row, picks a target through a switch on the task type, and keeps the pooled object it
// pops up in a member so that the next clear can destroy it. Tasks done on the phone find no
// target in the switch and end with a hand on the phone button, preceded the first time by an
// explanation widget. Picking up or dropping a box redraws only the line, because its target
// depends on what the player holds.
constexpr float kLineRadius = 0.3f;
// Takes the place of 0.3 when the line ends at a beverage machine's price tag or at an install
// area.
constexpr float kMachineLineRadius = 1.f;
// Added to the target of a pick-up task only; an indicator point at y 1.0 puts the marker at y
// 1.4.
const eng::Vector3 kBoxIndicatorOffset{0, 0.4f, 0};

// Null while no game manager exists, so callers test the result before each lookup.
VQGameManagerStock* Stock() {
    VQGameManager* world = VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
    return world ? world->Stock() : nullptr;
}

// Null without the static tables; callers take that as a task with no guidance.
const VQStaticTaskInfoData* TaskAt(int index) {
    const VQStaticDataTaskInfo* table = VQStaticData::HasInstance() ? VQStaticData::Instance()->TaskInfo() : nullptr;
    return table ? table->TaskOf(index) : nullptr;
}

// A multi-count task guides only until its first count.
bool PastFirstCount(const VQStaticTaskInfoData& task, int index) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    // With a TotalCount of 3 the guidance stops once the cleared count reaches 1, while a
    // TotalCount of 1 never counts as past. Without city data the answer is false and guidance
    // goes on.
    return task.TotalCount > 1 && cafe && cafe->Task().GetTaskClearedCount(index) > 0;
}

// Accepts null, so the switch below can wrap a lookup that found nothing without a test of its
// own.
eng::Transform* IndicatorOf(VQPfInteractableObjectBase* object) {
    return object ? object->GetIndicatorPoint() : nullptr;
}

// Both switches call this only from the three machine cases, so None does not reach the price tag
// lookup. A new machine task needs an entry here as well as in both switches.
VQType MachineOf(Task type) {
    switch (type) {
        case Task::Task_TapMenuForCoffeeMachine:
            return VQType::CoffeeMachine_CoffeeMachine;
        case Task::Task_TapMenuForJuiceMachine:
            return VQType::Juicer_Juicer;
        case Task::Task_TapMenuForBlenderMachine:
            return VQType::Blender_Blender;
        default:
            return VQType::None;
    }
}

// Tasks done in the phone app point at its button instead of the world.
bool IsPhoneTask(Task type) {
    // None of these types has a case in the two target switches, so they get no arrow, marker or
    // line; the true returned here is what leads them to the phone button.
    switch (type) {
        case Task::Task_OrderInventory:
        case Task::Task_AcquireLicence:
        case Task::Task_ExpandCafe:
        case Task::Task_HireStaffPermanantly:
        case Task::Task_HireStaffTemporarily:
        case Task::Task_UpgradeStaff:
        case Task::Task_OpenDriveThru:
        case Task::Task_UnlockServicePack:
        case Task::Task_OpenDelivery:
            return true;
        default:
            return false;
    }
}

// The box a pick-up or open task leads to: the task's own stock, beans when it names none.
VQType BoxStockOf(const VQStaticTaskInfoData& task) {
    return task.TargetInteractableType != VQType::None ? task.TargetInteractableType
                                                       : VQType::FoodIngredient_CoffeeBean;
}

// None stands for no player, no box or no space alike, so a caller that compares the result with a
// task's type must first know that a box is held.
VQType HeldStockOf(const VQPfCharacterPlayer* player) {
    VQPfContainerBox* box = player ? player->GetHoldingContainerBox() : nullptr;
    VQPfContainerSpace* space = box ? box->ContainerSpace() : nullptr;
    return space ? space->CurrentInventoryItemType() : VQType::None;
}

eng::Transform* DeskWorkingPoint(VQGameManagerStock* stock, VQType desk) {
    VQPfCashierDeskBase* d = stock ? stock->CashierDesk_Get(desk) : nullptr;
    return d ? d->GetStaffWorkingPoint() : nullptr;
}

}  // namespace

// The halves check their own flags in the task's row, so a task may have a line without an arrow
// or the reverse.
void VQTaskMyGameMain::_ShowCurrentTaskGuide(int index) {
    _TryToShowCurrentTaskIndicator(index);
    _TryToShowCurrentTaskPathToDestination(index);
}

// Each object is destroyed and its reference dropped, so a second call in a row finds nothing to
// do. The hand goes too, or it would stay on the phone button after the task has moved on.
void VQTaskMyGameMain::_ClearPreviousTaskIndicator() {
    if (IVQPfUITargetIndicator* arrow = _uiTargetIndicator.Get()) arrow->DestroySelf(0, 0);
    _uiTargetIndicator = nullptr;
    if (VQPfTargetIndicator* marker = _targetIndicator.Get()) marker->DestroySelf(0, 0);
    _targetIndicator = nullptr;
    if (IVQPfUIHandClick* hand = _handClick.Get()) hand->DestroySelf(0, 0);
    _handClick = nullptr;
}

// Kept apart from the marker clearing because a pick-up or drop replaces the line while the arrow
// stays.
void VQTaskMyGameMain::_ClearPreviousTaskPathToDestination() {
    if (VQPfGuideLineToTarget* line = _guidePathToDestination.Get()) line->DestroySelf(0, 0);
    _guidePathToDestination = nullptr;
}

// Clearing comes before every check, so the old markers vanish even when the new task shows none
// or the index has no row.
void VQTaskMyGameMain::_TryToShowCurrentTaskIndicator(int index) {
    _ClearPreviousTaskIndicator();
    // Covers the later uses of Managers::Instance() in this method, which do not test again.
    if (!Managers::HasInstance()) return;
    const VQStaticTaskInfoData* task = TaskAt(index);
    // Either flag is enough to go on, since the arrow and the camera turn need the same target.
    if (!task || (!task->ShowIndicator && !task->ShowCameraAtTarget)) return;
    if (PastFirstCount(*task, index)) return;

    VQGameManagerStock* stock = Stock();
    VQPfCharacterPlayer* player = _mainCharacter.Get();
    VQPfCity* city = _city.Get();
    eng::Transform* target = nullptr;
    eng::Vector3 offset{0};
    // Starts true for phone tasks; the price task below is the one case that sets it for itself.
    bool hint = IsPhoneTask(task->TaskType);
    switch (task->TaskType) {
        case Task::Task_PickUpContainerBox:
            target = IndicatorOf(stock ? stock->FindContainerBoxWith(task->TargetInteractableType) : nullptr);
            offset = kBoxIndicatorOffset;
            break;
        case Task::Task_PlaceStockOnShelf:
            // The line asks with the same two arguments, so the arrow and the line follow one rule
            // for choosing the plate.
            target = IndicatorOf(stock ? stock->FindPlateToFillWith(task->TargetInteractableType,
                                                                    task->FindTotalyEmptyPlateOnPlaceStock)
                                       : nullptr);
            break;
        case Task::Task_TrashEmptyContainerBox: {
            // Without a city the list is empty, and front() must not be called on an empty vector.
            const std::vector<VQPfTrashCanBase*> cans = city ? city->GetOutdoorTrashCans() : std::vector<VQPfTrashCanBase*>{};
            target = cans.empty() ? nullptr : IndicatorOf(cans.front());
            break;
        }
        case Task::Task_TapMenuForCoffeeMachine:
        case Task::Task_TapMenuForJuiceMachine:
        case Task::Task_TapMenuForBlenderMachine:
            target = IndicatorOf(stock ? stock->FindPriceTagForBeverageMachine(MachineOf(task->TaskType)) : nullptr);
            break;
        case Task::Task_SetPriceOfMenu:
            // The hand is wanted only while the player has no price query showing; without a
            // player there is no hint at all.
            hint = player && !player->IsQueryRecipePriceShowing();
            break;
        case Task::Task_OpenCafe: {
            VQPfCafe* cafe = city ? city->Cafe() : nullptr;
            target = IndicatorOf(cafe ? cafe->OpenSign() : nullptr);
            break;
        }
        case Task::Task_CheckoutCustomer:
            // A player already at a desk gets no target here, hence no arrow, marker or camera
            // turn. The test does not ask which desk it is.
            if (!player || !player->IsOccupyingCashierDesk())
                target = IndicatorOf(stock ? stock->CashierDesk_Get(task->TargetInteractableType) : nullptr);
            break;
        case Task::Task_CleanTable: {
            VQPfTableBase* table = nullptr;
            int chair = -1;
            // The table comes back through the first argument; the chair index is required by the
            // call but not used for the marker.
            if (stock && stock->FindTableToClean(table, chair)) target = IndicatorOf(table);
            break;
        }
        default:
            break;
    }

    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    if (task->ShowIndicator && target && pool) {
        if (auto* arrow = pool->PopupObject<IVQPfUITargetIndicator>(VQObjectPoolItemType::VQPfUITargetIndicator,
                                                                   transform())) {
            arrow->SetTarget(target);
            arrow->SetTargetOffset(offset);
            _uiTargetIndicator = arrow;
        }
        if (auto* marker =
                pool->PopupObject<VQPfTargetIndicator>(VQObjectPoolItemType::VQPfTargetIndicator, transform())) {
            marker->SetTarget(target);
            marker->SetTargetOffset(offset);
            // The marker is placed at once as well as being given its target: a target at (2, 0.5,
            // 3) with the box offset puts it at (2, 0.9, 3).
            marker->transform()->SetPosition(target->position() + offset);
            _targetIndicator = marker;
        }
        // The arrow is created even when it has to start hidden, so a later call with true can
        // bring it back. The world marker is not affected.
        TryToShowTargetIndicator(!player || !player->IsOccupyingCashierDesk());
    }
    // Depends on its own flag, so a task without ShowIndicator can still turn the camera.
    if (task->ShowCameraAtTarget && target && player) player->TryToShowCameraAtTarget(target);
    // Everything below concerns the phone button, and a task without ShowIndicator gets neither
    // the explanation nor the hand.
    if (!hint || !task->ShowIndicator) return;

    ArchiveManager* archive = Managers::Instance()->Archive();
    if (!archive) return;
    // One tutorial ID serves all tasks with a hint, so the explanation given for one of them also
    // counts for the rest. The same count decides in _PrepareFrame1 whether the phone button is
    // visible from the start.
    const int explanation = int(VQTutorialID::TutorialID::MenuButton_OrderApp);
    if (archive->Tutorial().GetTutorialShowCountForTutorialID(explanation) > 0) {
        _ShowHandOnPhoneButton();
        return;
    }
    // Counted and saved before the widget is created, so an explanation cut short by leaving the
    // game is not repeated; from then on the hand appears directly.
    archive->Tutorial().AddTutorialShowCountForTutorialID(explanation, 1);
    archive->Tutorial().Save();
    auto* widget = pool ? pool->CreateObject<VQPfUITutorialMenuButton>(
                              VQObjectPoolItemType::VQPfUITutorialMenuButton, nullptr)
                        : nullptr;
    // Without a widget no callback would ever come, so the hand is shown right away.
    if (!widget) {
        _ShowHandOnPhoneButton();
        return;
    }
    if (const VQLocaleHandler* locale = VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance() : nullptr) {
        std::string text;
        // Only a task that names its stock says what is running out.
        const std::string outOfStock = locale->GetLocalizedString(VQLocaleHandler::Task_OrderInventory_OW_OutOfStock);
        // The text is formatted only if it has a placeholder for the name. A text such as "{0} is
        // running out" becomes "Coffee is running out. " and the button's explanation follows it;
        // without a placeholder only the explanation is shown.
        if (task->TargetInteractableType != VQType::None && outOfStock.find("{0") != std::string::npos) {
            text = eng::Format(outOfStock, locale->NameOf(task->TargetInteractableType)) + ". ";
        }
        text += locale->GetLocalizedString(VQLocaleHandler::TextTutorialMenuButtonOrderApp);
        widget->SetDescription(text);
    }
    VQLevelMapMyGame* level = _parentLevel.Get();
    IVQPfUIMenuPlaying* hud = level ? level->MenuPlaying() : nullptr;
    // Without a level or menu the widget starts at the zero position, so its callback can still
    // lead on to the hand.
    const eng::Vector3 button = hud ? hud->OrderApp_GetButtonPos() : eng::Vector3{0};
    // The callback runs after this method has returned, so it holds a reference it can test
    // instead of a bare this.
    const eng::Ref<VQTaskMyGameMain> self(this);
    widget->StartTutorial(button, [self] {
        if (VQTaskMyGameMain* d = self.Get()) d->_ShowHandOnPhoneButton();
    });
}

// Reached directly or from the end of the explanation. It makes the button visible, then parents a
// new hand to it and starts the click animation there.
void VQTaskMyGameMain::_ShowHandOnPhoneButton() {
    VQLevelMapMyGame* level = _parentLevel.Get();
    eng::Component* button = level ? level->UIOrderApp_GetButton() : nullptr;
    // Comes before the pool check, so the button appears even if no hand can be made.
    if (level) level->UIOrderApp_ShowButton(true);
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    if (!pool) return;
    // The callback may come late, when another hand is already up; removing that one first keeps a
    // single hand on screen.
    if (IVQPfUIHandClick* old = _handClick.Get()) old->DestroySelf(0, 0);
    auto* hand = pool->PopupObject<IVQPfUIHandClick>(VQObjectPoolItemType::VQPfUIHandClick,
                                                     button ? button->transform() : nullptr);
    // The hand's interface gives no transform, so the cast supplies it. Casting a null hand yields
    // null, which is why one check can follow both lines.
    auto* handComponent = dynamic_cast<eng::Component*>(hand);
    if (!hand || !handComponent) return;
    // Drops whatever rotation the pooled object brought along, leaving the hand aligned with its
    // parent.
    handComponent->transform()->SetLocalRotation(eng::Math::Identity());
    hand->SetFlip(true);
    hand->StartHandClick(button ? button->transform() : nullptr);
    _handClick = hand;
}

// Picks the target from the task and from what the player holds at this moment, then draws one
// line from the player to it. Nothing here watches the hands, so a change of box has to call this
// again.
void VQTaskMyGameMain::_TryToShowCurrentTaskPathToDestination(int index) {
    _ClearPreviousTaskPathToDestination();
    const VQStaticTaskInfoData* task = TaskAt(index);
    VQPfCharacterPlayer* player = _mainCharacter.Get();
    // The null test on the task must stay ahead of PastFirstCount, which is handed the
    // dereferenced row.
    if (!task || !task->ShowPathToDestination || !player || PastFirstCount(*task, index)) return;

    VQGameManagerStock* stock = Stock();
    VQPfCity* city = _city.Get();
    VQPfCafe* cafe = city ? city->Cafe() : nullptr;
    const bool holdingBox = player->GetHoldingContainerBox() != nullptr;
    // Testing holdingBox first matters: empty hands read as None, which would equal the target of
    // a task that names no stock.
    const bool holdingTarget = holdingBox && HeldStockOf(player) == task->TargetInteractableType;
    auto boxWith = [stock](VQType type) -> eng::Transform* {
        VQPfContainerBox* box = stock ? stock->FindContainerBoxWith(type) : nullptr;
        return box ? box->transform() : nullptr;
    };
    eng::Transform* target = nullptr;
    float radius = kLineRadius;
    switch (task->TaskType) {
        case Task::Task_PickUpContainerBox:
            target = boxWith(BoxStockOf(*task));
            break;
        case Task::Task_OpenContainerBox:
            // With a box already in hand the target stays null, so no line is drawn.
            if (!holdingBox) target = boxWith(BoxStockOf(*task));
            break;
        case Task::Task_PlaceStockOnShelf:
            // Works in two stages. For a coffee bean task, empty hands or a box of something else
            // lead to a box of beans; once that is picked up, the redraw leads to the plate's
            // container.
            if (holdingTarget) {
                VQPfPlateBase* plate = stock ? stock->FindPlateToFillWith(task->TargetInteractableType,
                                                                          task->FindTotalyEmptyPlateOnPlaceStock)
                                             : nullptr;
                VQPfPlateContainer* container = plate ? plate->PlateContainerRef.Get() : nullptr;
                target = container ? container->StaffPlacePoint() : nullptr;
            } else {
                target = boxWith(task->TargetInteractableType);
            }
            break;
        case Task::Task_TrashEmptyContainerBox:
            // The same two stages for trash: first to an empty box, then with a box in hand to the
            // working point of the first outdoor can.
            if (holdingBox) {
                const std::vector<VQPfTrashCanBase*> cans =
                    city ? city->GetOutdoorTrashCans() : std::vector<VQPfTrashCanBase*>{};
                target = cans.empty() || !cans.front() ? nullptr : cans.front()->GetStaffWorkingPoint();
            } else if (VQPfContainerBox* empty = stock ? stock->FindEmptyContainerBoxWith() : nullptr) {
                target = empty->transform();
            }
            break;
        case Task::Task_TapMenuForCoffeeMachine:
        case Task::Task_TapMenuForJuiceMachine:
        case Task::Task_TapMenuForBlenderMachine: {
            VQPfPriceTag* tag = stock ? stock->FindPriceTagForBeverageMachine(MachineOf(task->TaskType)) : nullptr;
            target = tag ? tag->transform() : nullptr;
            radius = kMachineLineRadius;
            break;
        }
        case Task::Task_SetPriceOfMenu: {
            // The price tag is found by the task's recipe, not by its stock type as in the other
            // cases.
            VQPfPriceTag* tag = stock ? stock->FindPriceTagForPlate(task->TargetRecipeType) : nullptr;
            target = tag ? tag->transform() : nullptr;
            break;
        }
        case Task::Task_OpenCafe: {
            VQPfSignBoardOpen* sign = cafe ? cafe->OpenSign() : nullptr;
            target = sign ? sign->GetGuidePathTargetPoint() : nullptr;
            break;
        }
        case Task::Task_CheckoutCustomer:
            target = DeskWorkingPoint(stock, task->TargetInteractableType);
            break;
        case Task::Task_PlaceFurniture:
            // A held beverage machine goes to the install area nearest to the player at the time
            // of this call, and other furniture to the cafe's candidate point. The area is not
            // chosen again while the player walks.
            if (holdingTarget && IT::IsInteractableKindBeverageMachine(task->TargetInteractableType)) {
                VQPfFurnitureInstallableArea* area = stock ? stock->InstallAreaGetNearestFrom(player->GetPosition()) : nullptr;
                target = area ? area->transform() : nullptr;
                radius = kMachineLineRadius;
            } else if (holdingTarget) {
                target = cafe ? cafe->GetCandidatePointForFurniture() : nullptr;
            } else {
                target = boxWith(task->TargetInteractableType);
            }
            break;
        case Task::Task_CleanTable: {
            VQPfTableBase* table = nullptr;
            int chair = -1;
            if (stock && stock->FindTableToClean(table, chair) && table) target = table->transform();
            break;
        }
        default:
            break;
    }
    if (!target) return;
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    auto* line = pool ? pool->PopupObject<VQPfGuideLineToTarget>(VQObjectPoolItemType::VQPfGuideLineToTarget,
                                                                 transform())
                      : nullptr;
    if (!line) return;
    // SetLine can refuse; the line then goes back at once and is not stored, so the member refers
    // only to a line that was accepted.
    if (!line->SetLine(player->transform(), target, radius)) {
        line->DestroySelf(0, 0);
        return;
    }
    _guidePathToDestination = line;
}

void VQTaskMyGameMain::TryToShowTargetIndicator(bool show) {
    if (IVQPfUITargetIndicator* arrow = _uiTargetIndicator.Get()) arrow->ShowIndicator(show);
}

// The task in progress decides: only a checkout task for this very desk type loses its markers and
// line. Another desk or another task leaves them as they are.
void VQTaskMyGameMain::TryToRemoveIndicatorForCashierDesk(VQType cashierDeskType) {
    if (!_uiTargetIndicator.Get()) return;
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    // The index is asked for only while uncleared tasks remain.
    if (!cafe || cafe->Task().IsAllTaskCleared()) return;
    const VQStaticTaskInfoData* task = TaskAt(cafe->Task().GetCurrentWorkingTaskIndex());
    if (!task || task->TaskType != Task::Task_CheckoutCustomer || task->TargetInteractableType != cashierDeskType)
        return;
    _ClearPreviousTaskIndicator();
    _ClearPreviousTaskPathToDestination();
}

// Only container boxes change the line's target, so other objects are ignored. The held box is
// read from the player, who must already have it when this is called.
void VQTaskMyGameMain::NotifyInteractableObjectPickedUp(VQPfInteractableObjectBase* object) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!object || !IT::IsInteractableKindContainerBox(object->InteractableType()) || !cafe ||
        cafe->Task().IsAllTaskCleared())
        return;
    _TryToShowCurrentTaskPathToDestination(cafe->Task().GetCurrentWorkingTaskIndex());
}

void VQTaskMyGameMain::NotifyInteractableObjectDropped(VQPfInteractableObjectBase* object) {
    // A drop can share this path because the object serves only as a filter; the redraw looks at
    // the player's hands, now empty, and leads back to a box where the task needs one.
    NotifyInteractableObjectPickedUp(object);
}

}  // namespace cafe
