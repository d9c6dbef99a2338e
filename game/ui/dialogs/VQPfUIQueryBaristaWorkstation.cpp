/*
 * Passes a staff type to the barista card, waits for a desk or an exit click, and reports the desk
 * through the stored callback. Every button ends in _ProcessExit, with VQType::None standing for
 * no desk chosen. ShowDialogBox fills the card and stores the callback before the panel appears.
 */
#include "game/ui/dialogs/VQPfUIQueryBaristaWorkstation.h"

namespace cafe {

// Null when the reference is empty or its component doesn't implement the card interface.
IVQPfUIOrderAppPageStaffQueryBaristaWorkstationItem* VQPfUIQueryBaristaWorkstation::BaristaItem() const {
    return dynamic_cast<IVQPfUIOrderAppPageStaffQueryBaristaWorkstationItem*>(_baristaItem.Get());
}

void VQPfUIQueryBaristaWorkstation::Awake() {
    if (!_HasFrame() || !_btnExit) return;
    _btnExit->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonExit(b); };
    if (VQPfUISimpleButton* border = _btnExitForBorder.Get())
        border->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonExit(b); };
    if (auto* card = BaristaItem()) card->OnButtonConfirm() = [this](VQType desk) { _OnButtonConfirm(desk); };
    _wired = true;
}

void VQPfUIQueryBaristaWorkstation::ShowDialogBox(DescriptorElement::VQStaffType staff, bool pauseTimer,
                                                  bool withEffect, std::function<void(VQType)> onExit) {
    auto* card = BaristaItem();
    if (!onExit || !card) {
        // Nothing is stored, so nobody hears of this exit.
        _ProcessExit(VQType::None);
        return;
    }
    _NextSession();
    card->SetStaffType(staff);
    _OnExit = std::move(onExit);
    _PauseTime(pauseTimer);
    _ShowUI(true, withEffect);
}

void VQPfUIQueryBaristaWorkstation::_OnButtonConfirm(VQType desk) {
    // Only a cashier desk counts as an answer; for any other kind the owner gets None, the same as
    // for an exit click.
    _cashierDeskToWork = VQInteractableType::IsInteractableKindCashierDesk(desk) ? desk : VQType::None;
    _ProcessExit(_cashierDeskToWork);
}

void VQPfUIQueryBaristaWorkstation::_OnButtonExit(VQPfUISimpleButton* /*button*/) {
    _ProcessExit(VQType::None);
}

void VQPfUIQueryBaristaWorkstation::_ProcessExit(VQType desk) {
    _ExitWith(_OnExit, desk);
}

void VQPfUIQueryBaristaWorkstation::_Cleanup() {
    _cashierDeskToWork = VQType::None;
    _OnExit = nullptr;
    VQPfUIDialogBase::_Cleanup();
}

}  // namespace cafe
