#pragma once
// The hire dialog (pool 40119) the player opens on a job-seeking staff member.
#include <functional>

#include "engine/core/Signal.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class IVQPfUIQueryHireStaff {
public:
    using VQStaffType = DescriptorElement::VQStaffType;

    virtual ~IVQPfUIQueryHireStaff() = default;

    virtual eng::Callback<VQStaffType>& OnStaffHiredPermanantly() = 0;
    // (staff type, hired for free): a temporary hire.
    virtual eng::Callback<VQStaffType, bool>& OnStaffHiredByAD() = 0;
    // onExit(hired, failedByNotEnoughEnergy).
    virtual void ShowDialogBox(VQStaffType staff, bool pauseTimer, bool withEffect,
                               std::function<void(bool, bool)> onExit) = 0;
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
