#pragma once
// The order app's staff card as the hire dialog embeds it: a staff type, a redraw from the saved
// staff state, and the hire and upgrade slots.
#include "engine/core/Signal.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class IVQPfUIOrderAppPageStaffItem {
public:
    using VQStaffType = DescriptorElement::VQStaffType;

    virtual ~IVQPfUIOrderAppPageStaffItem() = default;

    virtual VQStaffType StaffType() const = 0;
    virtual void SetStaffType(VQStaffType staff) = 0;
    virtual void RefreshUI() = 0;
    virtual eng::Callback<IVQPfUIOrderAppPageStaffItem*>& OnButtonHirePermanantly() = 0;
    // (card, Free, ByAD or ByEnergy by the button pressed).
    virtual eng::Callback<IVQPfUIOrderAppPageStaffItem*, DescriptorElement::VQItemPurchaseMethod>&
    OnButtonHireTemporarily() = 0;
    virtual eng::Callback<IVQPfUIOrderAppPageStaffItem*>& OnButtonUpgrade() = 0;
};

}  // namespace cafe
