/*
 * Declares a dialog that reports a hire in two ways: callbacks that name the staff type, and an
 * exit callback that says only how the dialog ended. Card buttons lead to the private hire
 * methods, which check the archive, make the change and close through _ProcessExit. Listeners have
 * to subscribe again after _Cleanup, which clears both callbacks.
 */
#pragma once
// Hires a job-seeking staff member (40119) around the order app's staff card: permanently for
// energy, or for a day by energy, for free or by a rewarded ad.
#include <functional>

#include "game/characters/links/IVQPfUIQueryHireStaff.h"
#include "game/ui/dialogs/VQPfUIDialogBase.h"
#include "game/ui/links/IVQPfUIOrderAppPageStaffItem.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class ArchiveCityDataWrapper;

class VQPfUIQueryHireStaff : public VQPfUIDialogBase, public IVQPfUIQueryHireStaff {
    ENG_DESIGNER_ACCESS;

public:
    using VQItemPurchaseMethod = DescriptorElement::VQItemPurchaseMethod;
    // Opening-hour seconds a temporary hire lasts.
    static constexpr float kTemporaryHireDuration = 43200.f;

    eng::Callback<VQStaffType>& OnStaffHiredPermanantly() override { return _onStaffHiredPermanantly; }
    // The bool is true when no energy was charged, which covers rewarded ads and free hires; a
    // hire paid with energy passes false.
    eng::Callback<VQStaffType, bool>& OnStaffHiredByAD() override { return _onStaffHiredByAD; }
    void ShowDialogBox(VQStaffType staff, bool pauseTimer, bool withEffect,
                       std::function<void(bool, bool)> onExit) override;
    void DestroySelf(float delay, float durationEffect) override {
        VQPfUIDialogBase::DestroySelf(delay, durationEffect);
    }
    IVQPfUIOrderAppPageStaffItem* StaffItem() const;
    VQPfUISimpleButton* ButtonExit() const { return _btnExit.Get(); }
    VQPfUISimpleButton* ButtonExitForBorder() const { return _btnExitForBorder.Get(); }

protected:
    void Awake() override;
    void _Cleanup() override;

private:
    void _OnButtonHireStaffPermanantly(IVQPfUIOrderAppPageStaffItem* card);
    void _OnButtonHireStaffByAD(IVQPfUIOrderAppPageStaffItem* card, VQItemPurchaseMethod method);
    void _OnButtonHireStaffUpgrade(IVQPfUIOrderAppPageStaffItem* /*card*/) {}
    // Returns true only once the hire is recorded; on a shortage it sets _failedByNotEnoughEnergy
    // and leaves the exit to the caller.
    bool _ProcessHireStaffTemporarily(ArchiveCityDataWrapper* city, VQStaffType type,
                                      IVQPfUIOrderAppPageStaffItem* card, VQItemPurchaseMethod method);
    void _OnButtonExit(VQPfUISimpleButton* button);
    void _ProcessExit(bool hired, bool failedByNotEnoughEnergy);

    eng::Ref<eng::Component> _staffItem;
    eng::Ref<VQPfUISimpleButton> _btnExit;
    eng::Ref<VQPfUISimpleButton> _btnExitForBorder;
    eng::Callback<VQStaffType> _onStaffHiredPermanantly;
    eng::Callback<VQStaffType, bool> _onStaffHiredByAD;
    std::function<void(bool, bool)> _OnExit;
    // Reset at the start of each showing and in _Cleanup.
    bool _failedByNotEnoughEnergy = false;
};

}  // namespace cafe
