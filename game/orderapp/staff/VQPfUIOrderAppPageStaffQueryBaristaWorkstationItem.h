/*
 * Keeps the card's pending choice beside the staff type it belongs to, and hands out the confirm
 * callback by reference so that the owner can install its handler through the interface.
 * SetStaffType loads both values, while RefreshUI only redraws from them.
 */
#pragma once
// The barista card of the counter dialog: who the barista is and one entry per cashier desk, of
// which only opened desks can be chosen; confirm reports the desk chosen.
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/orderapp/widgets/VQPfUICashierDeskItem.h"
#include "game/ui/links/IVQPfUIOrderAppPageStaffQueryBaristaWorkstationItem.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem : public eng::Component,
                                                           public IVQPfUIOrderAppPageStaffQueryBaristaWorkstationItem {
    ENG_DESIGNER_ACCESS;

public:
    using VQStaffType = DescriptorElement::VQStaffType;
    using VQType = VQInteractableType::VQType;

    void SetStaffType(VQStaffType staff) override;
    eng::Callback<VQType>& OnButtonConfirm() override { return _onButtonConfirm; }
    VQStaffType StaffType() const { return _staffType; }
    VQType CashierDeskToWork() const { return _cashierDeskToWork; }
    // Does not read the working desk again, so an unconfirmed pick survives; call SetStaffType to
    // go back to the archive's desk.
    void RefreshUI() { _UpdateUI(); }
    void InitializeOnce() {}
    eng::Vector3 GetCenterPosition() const;
    const std::vector<eng::Ref<VQPfUICashierDeskItem>>& CashierDeskItems() const { return _cashierDeskItems; }
    VQPfUISimpleButton* ConfirmButton() const { return _btnConfirm.Get(); }

protected:
    void Awake() override;
    // Draws with whatever _staffType holds, which is None if SetStaffType has not run yet.
    void Start() override { _UpdateUI(); }

private:
    void _UpdateUI();
    void _UpdateCheck();
    void _OnCashierDeskItemClicked(VQPfUICashierDeskItem* item);

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::RectTransform> _posCenter;
    eng::Ref<eng::Text> _textStaffRole;
    eng::Ref<eng::Text> _textStaffName;
    eng::Ref<eng::Text> _textStaffDescription;
    eng::Ref<eng::Image> _iconStaff;
    std::vector<eng::Ref<VQPfUICashierDeskItem>> _cashierDeskItems;
    eng::Ref<VQPfUISimpleButton> _btnConfirm;

    VQStaffType _staffType = VQStaffType::None;
    // Holds the archive's desk after SetStaffType and the clicked desk after that; it reaches the
    // outside through confirm or CashierDeskToWork().
    VQType _cashierDeskToWork = VQType::None;
    eng::Callback<VQType> _onButtonConfirm;
};

}  // namespace cafe
