/*
 * Puts a staff member's card in a dialog and turns its buttons into a permanent or a temporary
 * hire. A permanent hire costs energy; a temporary one costs energy, is free, or follows a
 * rewarded ad, and these three share _ProcessHireStaffTemporarily. A completed hire updates the
 * city archive and the card, then tells the listeners, then exits. The exit callback gets two
 * bools: hired, and failed for lack of energy. An ad answer counts only while the same session of
 * the dialog is waiting for it.
 */
#include "game/ui/dialogs/VQPfUIQueryHireStaff.h"

#include <variant>

#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataStaffInfo.h"
#include "game/ui/dialogs/DialogServices.h"

namespace cafe {

namespace {

const VQStaticDataStaffInfo* StaffTable() {
    return VQStaticData::HasInstance() ? VQStaticData::Instance()->StaffInfo() : nullptr;
}

}  // namespace

IVQPfUIOrderAppPageStaffItem* VQPfUIQueryHireStaff::StaffItem() const {
    return dynamic_cast<IVQPfUIOrderAppPageStaffItem*>(_staffItem.Get());
}

void VQPfUIQueryHireStaff::Awake() {
    IVQPfUIOrderAppPageStaffItem* card = StaffItem();
    if (!_HasFrame() || !card) return;
    card->OnButtonHirePermanantly() = [this](IVQPfUIOrderAppPageStaffItem* c) {
        _OnButtonHireStaffPermanantly(c);
    };
    card->OnButtonHireTemporarily() = [this](IVQPfUIOrderAppPageStaffItem* c, VQItemPurchaseMethod m) {
        _OnButtonHireStaffByAD(c, m);
    };
    card->OnButtonUpgrade() = [this](IVQPfUIOrderAppPageStaffItem* c) { _OnButtonHireStaffUpgrade(c); };
    // The card's buttons are enough for the dialog to count as wired; the exit buttons may be
    // missing.
    _wired = true;
    if (!_btnExit) return;
    _btnExit->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonExit(b); };
    if (VQPfUISimpleButton* border = _btnExitForBorder.Get())
        border->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonExit(b); };
}

void VQPfUIQueryHireStaff::ShowDialogBox(VQStaffType staff, bool pauseTimer, bool withEffect,
                                         std::function<void(bool, bool)> onExit) {
    IVQPfUIOrderAppPageStaffItem* card = StaffItem();
    if (!onExit || !card) {
        DestroySelf(0, 0);
        return;
    }
    _NextSession();
    // A shortage from an earlier showing must not carry over into this one's result.
    _failedByNotEnoughEnergy = false;
    _OnExit = std::move(onExit);
    _PauseTime(pauseTimer);
    card->SetStaffType(staff);
    _ShowUI(true, withEffect);
}

void VQPfUIQueryHireStaff::_OnButtonHireStaffPermanantly(IVQPfUIOrderAppPageStaffItem* card) {
    if (!card || card->StaffType() == VQStaffType::None) return;
    const VQStaticDataStaffInfo* table = StaffTable();
    ArchiveManager* archive = DialogServices::Archive();
    ArchiveCityDataWrapper* city = DialogServices::City();
    if (!table || !archive || !city) return;
    const VQStaffType type = card->StaffType();
    // Already permanent: returns without charging again, and the dialog stays open.
    if (city->Staff().IsStaffHiredPermanantly(type)) return;
    const int price = table->PermanantHirePriceOf(type);
    // A balance equal to the price is enough: at a price of 80, 80 energy hires, while 79 exits
    // with hired false and failedByNotEnoughEnergy true.
    if (archive->Items().Energy() < price) {
        _failedByNotEnoughEnergy = true;
        _ProcessExit(false, true);
        return;
    }
    city->Staff().HireStaffPermanantly(type, true);
    card->RefreshUI();
    DialogServices::PlayUpgraded();
    DialogServices::SpendEnergy(price, true);
    // Listeners are told before the exit, because _Cleanup clears both callbacks.
    _onStaffHiredPermanantly(type);
    _ProcessExit(true, false);
}

void VQPfUIQueryHireStaff::_OnButtonHireStaffByAD(IVQPfUIOrderAppPageStaffItem* card,
                                                  VQItemPurchaseMethod method) {
    if (!card || card->StaffType() == VQStaffType::None) return;
    Managers* hub = DialogServices::Hub();
    ArchiveCityDataWrapper* city = DialogServices::City();
    if (!hub || !city) return;
    const VQStaffType type = card->StaffType();
    if (city->Staff().IsStaffHired(type)) return;
    // Hires without an ad need no waiting, so they finish in this click; the dialog exits even
    // when the hire fails.
    if (method != VQItemPurchaseMethod::ByAD) {
        const bool hired = _ProcessHireStaffTemporarily(city, type, card, method);
        _ProcessExit(hired, _failedByNotEnoughEnergy);
        return;
    }
    // The callback may run later, so it holds a reference and the session number instead of
    // relying on this dialog still being on screen.
    eng::Ref<VQPfUIQueryHireStaff> self(this);
    const int session = _session;
    // With a video ticket the answer comes at once, inside this click.
    hub->ShowRewardADWrapper(
        VQRewardElement::VQRewardADType::HireStaff, VQRewardValue{int(type)},
        [self, session](bool success, bool complete, VQRewardElement::VQRewardADType adType,
                        const VQRewardValue& value) {
            VQPfUIQueryHireStaff* dialog = self.Get();
            if (!dialog || dialog->_session != session || !dialog->_OnExit) return;
            // The staff type is taken from the reward value, where it was packed as an int, and
            // not from the card.
            const int* staff = std::get_if<int>(&value);
            if (!(success || complete) || adType != VQRewardElement::VQRewardADType::HireStaff || !staff ||
                VQStaffType(*staff) == VQStaffType::None)
                return;
            // The ad has paid for the hire, so the method is Free; the city is looked up again
            // rather than kept from the click.
            const bool hired = dialog->_ProcessHireStaffTemporarily(
                DialogServices::City(), VQStaffType(*staff), dialog->StaffItem(), VQItemPurchaseMethod::Free);
            dialog->_ProcessExit(hired, dialog->_failedByNotEnoughEnergy);
        });
}

bool VQPfUIQueryHireStaff::_ProcessHireStaffTemporarily(ArchiveCityDataWrapper* city, VQStaffType type,
                                                        IVQPfUIOrderAppPageStaffItem* card,
                                                        VQItemPurchaseMethod method) {
    if (!city || type == VQStaffType::None || !card || !DialogServices::Hub()) return false;
    const bool free = method == VQItemPurchaseMethod::Free;
    // Energy is spent only after the balance check and before the hire is recorded. A return of
    // false means nothing was spent or hired.
    if (!free) {
        const VQStaticDataStaffInfo* table = StaffTable();
        ArchiveManager* archive = DialogServices::Archive();
        if (!table || !archive) return false;
        const int price = table->TemporaryHirePriceOf(type);
        if (archive->Items().Energy() < price) {
            _failedByNotEnoughEnergy = true;
            return false;
        }
        DialogServices::SpendEnergy(price, true);
    }
    // 43200 / 3600 gives a hire of 12 opening hours.
    city->Staff().HireStaffTemporariy(type, kTemporaryHireDuration, free, true);
    card->RefreshUI();
    DialogServices::PlayUpgraded();
    // Fires for energy hires too, with free false; only free and ad hires pass true.
    _onStaffHiredByAD(type, free);
    return true;
}

void VQPfUIQueryHireStaff::_OnButtonExit(VQPfUISimpleButton* /*button*/) {
    _ProcessExit(false, _failedByNotEnoughEnergy);
}

void VQPfUIQueryHireStaff::_ProcessExit(bool hired, bool failedByNotEnoughEnergy) {
    _ExitWith(_OnExit, hired, failedByNotEnoughEnergy);
}

void VQPfUIQueryHireStaff::_Cleanup() {
    _failedByNotEnoughEnergy = false;
    _onStaffHiredPermanantly.Clear();
    _onStaffHiredByAD.Clear();
    _OnExit = nullptr;
    VQPfUIDialogBase::_Cleanup();
}

}  // namespace cafe
