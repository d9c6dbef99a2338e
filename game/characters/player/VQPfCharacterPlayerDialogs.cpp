// The dialogs the player opens by tapping staff, tip boxes and price tags, and what it does with
// their answers: hiring, barista workstations, collecting tips and setting menu prices.
#include "engine/camera/FreeLookCamera.h"
#include "engine/events/EventBus.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/characters/links/IVQPfNPCStaffPlayerView.h"
#include "game/characters/links/IVQPfUIGuideNotEnoughEnergy.h"
#include "game/characters/links/IVQPfUIQueryBaristaWorkstation.h"
#include "game/characters/links/IVQPfUIQueryCollectTipBox.h"
#include "game/characters/links/IVQPfUIQueryHireStaff.h"
#include "game/characters/links/IVQPfUIQueryRecipePrice.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/characters/player/VQPlayerDialogPool.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/desks/VQPfTipBox.h"
#include "game/world/links/IVQPfNPCStaffBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"
#include "game/world/shelves/VQPfPriceTag.h"

namespace cafe {
namespace {

using IT = VQInteractableType;
using Tab = VQLocaleHandler::VQTabMenuItemType;

// The cast gives null both for null staff and for staff whose class has no player view, so callers
// need just one check on the result.
IVQPfNPCStaffPlayerView* ViewOf(IVQPfNPCStaffBase* staff) {
    return dynamic_cast<IVQPfNPCStaffPlayerView*>(staff);
}


}  // namespace

// The slot is handed to PopupPlayerDialog when the price dialog opens and nulled by its close
// callback, so this turns false as soon as the player answers.
bool VQPfCharacterPlayer::IsQueryRecipePriceShowing() const {
    return _dlgQueryRecipePrice.IsAlive();
}

// Does nothing when there is no input simulator. A dialog that switches the controls off has to
// switch them on again in its close callback, or the player stays locked.
void VQPfCharacterPlayer::_SetControlsEnabled(bool enabled) {
    if (VQPfUIInputHandlerSimulator* controls = _inputSimulator.Get()) controls->SetEnabled(enabled);
}

// Sends a tap on hired staff to the workstation question and a tap on anyone else to the hire
// offer. Taps are ignored while input is simulated or when there is no current city data.
void VQPfCharacterPlayer::_OnTapStaff(IVQPfNPCStaffBase* staff) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (_simulateInputFlag || !staff || !cafe) return;
    if (cafe->Staff().IsStaffHired(staff->StaffType())) {
        _TryToShowQueryBaristaWorkstation(staff);
        return;
    }
    IVQPfNPCStaffPlayerView* view = ViewOf(staff);
    eng::FreeLookCamera* camera = view ? view->GetVirtualCameraForPlayer() : nullptr;
    // The offer needs staff that is still the current target, a camera to show it with and no hire
    // dialog already open. All three are tested before the camera moves, so a refused tap leaves
    // the view alone.
    if (_dlgQueryHireStaff || staff != _currentTargetStaff.Get() || !camera) return;
    _ActivateCamera(camera, false);
    auto* dialog = PopupPlayerDialog<IVQPfUIQueryHireStaff>(VQObjectPoolItemType::VQPfUIQueryHireStaff,
                                                            transform(), _dlgQueryHireStaff);
    if (!dialog) return;
    // The callbacks hold a Ref and test it on each call instead of capturing this, so an answer
    // that arrives after the player is gone does nothing.
    const eng::Ref<VQPfCharacterPlayer> self(this);
    dialog->OnStaffHiredPermanantly() = [self](DescriptorElement::VQStaffType type) {
        if (auto* p = self.Get()) p->_OnStaffHiredPermanantly(type);
    };
    dialog->OnStaffHiredByAD() = [self](DescriptorElement::VQStaffType type, bool forFree) {
        if (auto* p = self.Get()) p->_OnStaffHiredByAD(type, forFree);
    };
    // Controls go off only once a dialog exists, because its close callback is what turns them
    // back on.
    _SetControlsEnabled(false);
    dialog->ShowDialogBox(staff->StaffType(), false, true, [self](bool hired, bool noEnergy) {
        VQPfCharacterPlayer* p = self.Get();
        if (!p) return;
        // Clearing the slot lets the next tap on staff pass the guard at the top of _OnTapStaff.
        p->_dlgQueryHireStaff = nullptr;
        p->_SetControlsEnabled(true);
        p->_ActivateCamera(p->_characterCamera.Get(), false);
        // The energy guide follows only a close without a hire that was caused by missing energy;
        // a plain cancel ends here.
        if (noEnergy && !hired) p->_HandleNotEnoughEnergy();
    });
}

void VQPfCharacterPlayer::_OnStaffHiredPermanantly(DescriptorElement::VQStaffType type) {
    if (IVQTaskMyGameMain* director = _parentTask.Get()) director->NotifyStaffHiredPermanantly(type);
}

// A hire paid for by an ad reaches the director as a temporary one, and forFree makes no
// difference to that.
void VQPfCharacterPlayer::_OnStaffHiredByAD(DescriptorElement::VQStaffType type, bool /*forFree*/) {
    if (IVQTaskMyGameMain* director = _parentTask.Get()) director->NotifyStaffHiredTemporarily(type);
}

void VQPfCharacterPlayer::_HandleNotEnoughEnergy() {
    if (!Managers::HasInstance()) return;
    // The slot is local, so the player keeps no track of this guide: no other method can test or
    // close it, and the controls are left as they are.
    eng::Ref<VQObjectPoolItemBase> slot;
    auto* guide = PopupPlayerDialog<IVQPfUIGuideNotEnoughEnergy>(
        VQObjectPoolItemType::VQPfUIGuideNotEnoughEnergy, nullptr, slot);
    if (!guide) return;
    // Without a locale handler the guide is still shown, just without a reason text set here.
    if (VQLocaleHandler::HasInstance())
        guide->SetReasonText(VQLocaleHandler::Instance()->GetLocalizedString("MessageNoEnergyReasonHire"));
    // The answer needs only the director, so the callback holds that and works without the player.
    const eng::Ref<IVQTaskMyGameMain> director(_parentTask.Get());
    guide->ShowDialogBox(false, true, [director](bool toBank) {
        if (IVQTaskMyGameMain* d = director.Get(); d && toBank)
            d->LaunchOrderApp(Tab::Bank, Tab::Bank_Bank, nullptr);
    });
}

void VQPfCharacterPlayer::_TryToShowQueryBaristaWorkstation(IVQPfNPCStaffBase* staff) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!staff || !cafe || _dlgQueryBaristaWorkstation) return;
    const DescriptorElement::VQStaffType type = staff->StaffType();
    // Hired staff of other kinds end here with nothing shown, since a workstation can be chosen
    // only for a hired barista.
    if (!DescriptorElement::Staff_IsTypeBarista(type) || !cafe->Staff().IsStaffHired(type)) return;
    auto* dialog = PopupPlayerDialog<IVQPfUIQueryBaristaWorkstation>(
        VQObjectPoolItemType::VQPfUIQueryBaristaWorkstation, transform(), _dlgQueryBaristaWorkstation);
    if (!dialog) return;
    IVQPfNPCStaffPlayerView* view = ViewOf(staff);
    if (view) {
        _ActivateCamera(view->GetVirtualCameraForPlayer(), false);
        // The barista stops while the question is open. Each pause has to be matched by
        // _ResumePausedBarista, or the barista stays idle.
        view->PauseWork();
    }
    // Remembered in a member, not just in the callback, so that _OnStaffDialogClosedAtClosing can
    // resume the same barista as well.
    _pausedBarista = staff;
    _SetControlsEnabled(false);
    const eng::Ref<VQPfCharacterPlayer> self(this);
    // The staff type is captured by value, so assigning the desk does not depend on the staff
    // object still existing.
    dialog->ShowDialogBox(type, false, true, [self, type](VQType desk) {
        VQPfCharacterPlayer* p = self.Get();
        if (!p) return;
        // The clean-up comes before the answer is looked at, so closing without a choice also
        // resumes the barista and returns controls and camera.
        p->_ResumePausedBarista();
        p->_SetControlsEnabled(true);
        p->_dlgQueryBaristaWorkstation = nullptr;
        p->_ActivateCamera(p->_characterCamera.Get(), false);
        // A value that is not a cashier desk counts as no choice and assigns nothing.
        if (IVQTaskMyGameMain* director = p->_parentTask.Get(); director && IT::IsInteractableKindCashierDesk(desk))
            director->ProcessAssignBaristaWorkstation(type, desk);
    });
}

// Forgetting the barista after resuming makes a second call harmless: ViewOf gets null and nothing
// is resumed twice. Both the dialog callback and the closing path rely on this.
void VQPfCharacterPlayer::_ResumePausedBarista() {
    if (IVQPfNPCStaffPlayerView* view = ViewOf(_pausedBarista.Get())) view->ResumeWork();
    _pausedBarista = nullptr;
}

void VQPfCharacterPlayer::_OnStaffDialogClosedAtClosing() {
    _ResumePausedBarista();
}

// Offers the tips of the tapped box, showing the saved amount against the maximum for its cashier
// desk. An empty box opens no dialog.
void VQPfCharacterPlayer::_OnHandleTapObjectTipBox(VQPfInteractableObjectBase* object) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    auto* tipBox = object ? object->GetComponent<VQPfTipBox>() : nullptr;
    if (!tipBox || !cafe || !VQStaticData::HasInstance()) return;
    const VQStaticDataTipBoxInfo* table = VQStaticData::Instance()->TipBox();
    const float current = cafe->TipBox().GetTip(tipBox->ConnectedCashierDesk());
    if (current <= 0.f || !table) return;
    const float max = table->MaxTipBoxAmountOf(tipBox->ConnectedCashierDesk());
    // A tip dialog that is still open is destroyed and replaced, so tapping a second box asks
    // about that box. The hire dialog instead ignores a tap while it is open.
    if (VQObjectPoolItemBase* open = _uiQueryCollectTipBox.Get()) open->DestroySelf(0.f, 0.f);
    _uiQueryCollectTipBox = nullptr;
    auto* dialog = PopupPlayerDialog<IVQPfUIQueryCollectTipBox>(
        VQObjectPoolItemType::VQPfUIQueryCollectTipBox, transform(), _uiQueryCollectTipBox);
    if (!dialog) return;
    const eng::Ref<VQPfCharacterPlayer> self(this);
    // This dialog leaves controls and camera alone, so on a cancel the callback has just the slot
    // to clear.
    dialog->ShowDialogBox(current, max, tipBox, false, true, [self](bool collected, VQPfTipBox* box) {
        VQPfCharacterPlayer* p = self.Get();
        if (!p) return;
        p->_uiQueryCollectTipBox = nullptr;
        if (!collected) return;
        p->_ProcessCollectingTipBox(box, false);
        p->_TryToClearUITipBoxContents();
    });
}

// Pays out what the records hold now, not the figure the dialog showed. If the dialog opened at 4
// and the tip has since grown to 5, the player gets 5; if the tip has since gone to 0, nothing is
// paid.
void VQPfCharacterPlayer::_ProcessCollectingTipBox(VQPfTipBox* tipBox, bool updateCollectDay) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!tipBox || !cafe || !IT::IsInteractableKindCashierDesk(tipBox->ConnectedCashierDesk())) return;
    const VQType desk = tipBox->ConnectedCashierDesk();
    const float amount = cafe->TipBox().GetTip(desk);
    if (amount <= 0.f) return;
    VQGameManager::AddMoney(amount);
    const VQGameManagerDayAndNight* clock =
        VQGameManager::HasInstance() ? VQGameManager::Instance()->DayAndNight() : nullptr;
    // The amount was read into a local before this reset, so the effect below can still show it.
    // Without a clock the collection is stored as day 0, second 0.
    cafe->TipBox().ResetTipAsCollected(desk, updateCollectDay, clock ? clock->GetCurrentDay() : 0,
                                       clock ? clock->GetCurrentSeconds() : 0.f, true);
    // The record and the box in the scene each hold the tip, so both have to be emptied.
    tipBox->SetCurrentTip(0.f);
    if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxUpgraded();
    if (IVQTaskMyGameMain* director = _parentTask.Get())
        director->ShowMoneyCollectedEffectAt(tipBox->transform()->position(), amount);
}

// Returns true when the press was dealt with and false when the target has no price to set. An
// open price dialog counts as dealt with, so a repeated press does not open another.
bool VQPfCharacterPlayer::_HandleInteractableActionSetPrice() {
    if (_dlgQueryRecipePrice) return true;
    VQPfInteractableObjectBase* target = _currentTargetInteractable.Get();
    auto* tag = target && IT::IsInteractableKindPriceTag(target->InteractableType())
                    ? target->GetComponent<VQPfPriceTag>()
                    : nullptr;
    if (!tag) return false;
    if (target->InteractableType() == VQType::PriceTag_MenuTag) {
        IVQTaskMyGameMain* director = _parentTask.Get();
        if (!director) return false;
        VQPfInteractableObjectBase* machine = tag->ConnectedContainer();
        const VQType kind = machine ? machine->InteractableType() : VQType::None;
        // The machine behind the menu tag picks the task: a juice machine gives
        // Task_TapMenuForJuiceMachine. A tag with no machine, or one of another kind, keeps None;
        // the price page still opens but no task is reported.
        VQTaskType::VQTask task = VQTaskType::VQTask::None;
        if (IT::IsInteractableKindCoffeeMachine(kind)) {
            task = VQTaskType::VQTask::Task_TapMenuForCoffeeMachine;
        } else if (IT::IsInteractableKindJuiceMachine(kind)) {
            task = VQTaskType::VQTask::Task_TapMenuForJuiceMachine;
        } else if (IT::IsInteractableKindBlenderMachine(kind)) {
            task = VQTaskType::VQTask::Task_TapMenuForBlenderMachine;
        }
        const eng::Ref<VQPfCharacterPlayer> self(this);
        director->LaunchOrderApp(Tab::Manage, Tab::Manage_MenuPrice, [self, task](eng::Component*) {
            if (auto* p = self.Get(); p && task != VQTaskType::VQTask::None) p->_ReportTask(task);
        });
        return true;
    }
    // A price tag with no recipe on it has nothing to price, so the action is refused before any
    // dialog is made.
    if (target->InteractableType() != VQType::PriceTag_PriceTag ||
        tag->SellingMenuType() == IT::VQRecipeType::None)
        return false;
    _ShowQueryRecipePrice(tag->SellingMenuType(), false);
    return true;
}

void VQPfCharacterPlayer::_TryToShowUIQueryRecipePriceForStock(VQInteractableType::VQRecipeType recipe) {
    _ShowQueryRecipePrice(recipe, true);
}

// Both ways of setting a price end here; afterPlacingStock only changes what happens on close. An
// open price dialog is replaced, not kept.
void VQPfCharacterPlayer::_ShowQueryRecipePrice(VQInteractableType::VQRecipeType recipe,
                                                bool afterPlacingStock) {
    if (VQObjectPoolItemBase* open = _dlgQueryRecipePrice.Get()) open->DestroySelf(0.f, 0.f);
    _dlgQueryRecipePrice = nullptr;
    auto* dialog = PopupPlayerDialog<IVQPfUIQueryRecipePrice>(VQObjectPoolItemType::VQPfUIQueryRecipePrice,
                                                              nullptr, _dlgQueryRecipePrice);
    if (!dialog) return;
    _SetControlsEnabled(false);
    const eng::Ref<VQPfCharacterPlayer> self(this);
    // The unnamed float is not used, so nothing here stores a price.
    dialog->ShowDialogBox(recipe, false, true,
                          [self, afterPlacingStock](bool changed, IT::VQRecipeType r, float) {
                              VQPfCharacterPlayer* p = self.Get();
                              if (!p) return;
                              // The slot is cleared first, so IsQueryRecipePriceShowing is already
                              // false when the task report and the trash can camera run.
                              p->_dlgQueryRecipePrice = nullptr;
                              p->_SetControlsEnabled(true);
                              // After shelving new stock the task counts whether or not a price was set.
                              if (changed || afterPlacingStock)
                                  p->_ReportTaskForRecipe(VQTaskType::VQTask::Task_SetPriceOfMenu, r);
                              if (afterPlacingStock) p->_TryToShowCameraAtTrashCan();
                          });
}

// Reports a task that is told apart by recipe alone; the other selectors are filled with None and
// -1. Without a director the report is dropped.
void VQPfCharacterPlayer::_ReportTaskForRecipe(VQTaskType::VQTask task,
                                               VQInteractableType::VQRecipeType recipe) {
    if (IVQTaskMyGameMain* director = _parentTask.Get())
        director->UserTask_ProcessComplete(task, VQType::None, recipe, DescriptorElement::VQStaffType::None,
                                           DescriptorElement::VQOrderAppServiceType::None, -1);
}

}  // namespace cafe
