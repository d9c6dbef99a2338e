#pragma once
// What the characters need of the game director: the one entry for task progress reports, and
// the notices and effects the player asks of it.
#include <cstdint>

#include "engine/core/Math.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/data/vocabulary/VQTaskType.h"

namespace cafe {

class VQPfInteractableObjectBase;

class IVQTaskMyGameMain {
public:
    virtual ~IVQTaskMyGameMain() = default;

    // Reporters pass 0 for the targets they do not fill and -1 as the extra value.
    virtual void UserTask_ProcessComplete(VQTaskType::VQTask type,
                                          VQInteractableType::VQType targetInteractable,
                                          VQInteractableType::VQRecipeType targetRecipe,
                                          DescriptorElement::VQStaffType targetStaff,
                                          DescriptorElement::VQOrderAppServiceType targetService,
                                          int32_t extra) = 0;

    // The guidance follows what the player carries.
    virtual void NotifyInteractableObjectPickedUp(VQPfInteractableObjectBase* /*object*/) {}
    virtual void NotifyInteractableObjectDropped(VQPfInteractableObjectBase* /*object*/) {}
    // Coins flying from a world point to the money counter.
    virtual void ShowMoneyCollectedEffectAt(eng::Vector3 /*worldPosition*/, float /*amount*/) {}
    // A staff checkout's bookings: the day's sales and guests, experience and event points.
    virtual void DailyReport_AddIncomeForSales(VQInteractableType::VQRecipeType /*recipe*/, bool /*save*/) {}
    virtual void DailyReport_AddCustomerCount(bool /*save*/) {}
    virtual void DailyReport_AddCustomerCarCount(bool /*save*/) {}
    virtual void AddCafeExpByCheckout(int /*count*/) {}
    virtual void TryToAddPointForSpecialSkinEvent(int /*points*/) {}
};

}  // namespace cafe
