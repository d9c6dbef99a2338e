#pragma once
// The order app's barista card as the counter dialog embeds it: one entry per cashier desk; its
// confirm reports the desk chosen.
#include "engine/core/Signal.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class IVQPfUIOrderAppPageStaffQueryBaristaWorkstationItem {
public:
    virtual ~IVQPfUIOrderAppPageStaffQueryBaristaWorkstationItem() = default;

    // Reads the barista's working desk and redraws.
    virtual void SetStaffType(DescriptorElement::VQStaffType staff) = 0;
    virtual eng::Callback<VQInteractableType::VQType>& OnButtonConfirm() = 0;
};

}  // namespace cafe
