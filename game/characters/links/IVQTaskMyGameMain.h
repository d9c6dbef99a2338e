#pragma once
// What the characters need of the game director: the one entry for task progress reports, and
// the notices and effects the player asks of it.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQGameTipType.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/data/vocabulary/VQTaskType.h"

namespace eng {
class Component;
}

namespace cafe {

class VQPfCity;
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

    // The guidance hides while the player runs a desk and forgets the desk it pointed at.
    virtual void TryToShowTargetIndicator(bool /*show*/) {}
    virtual void TryToRemoveIndicatorForCashierDesk(VQInteractableType::VQType /*cashierDeskType*/) {}

    // The books of a paid checkout.
    virtual void AddCafeExpByCheckout(int /*count*/) {}
    virtual void DailyReport_AddIncomeForSales(VQInteractableType::VQRecipeType /*recipe*/, bool /*save*/) {}
    virtual void DailyReport_AddCustomerCount(bool /*save*/) {}
    virtual void DailyReport_AddCustomerCarCount(bool /*save*/) {}
    virtual void TryToAddPointForSpecialSkinEvent(int /*points*/) {}

    // The day's tips, the city the cafe stands in and the HUD's energy counter.
    virtual void GameTip_SetCurrentTip(VQGameTipType::VQTipType /*tip*/) {}
    virtual void GameTip_RemoveTip(VQGameTipType::VQTipType /*tip*/) {}
    virtual VQPfCity* City() const { return nullptr; }
    virtual eng::Component* GameController_GetUIEnergy() const { return nullptr; }

    // Staff brought in or put to work from the player's dialogs.
    virtual void NotifyStaffHiredPermanantly(DescriptorElement::VQStaffType /*staffType*/) {}
    virtual void NotifyStaffHiredTemporarily(DescriptorElement::VQStaffType /*staffType*/) {}
    virtual bool ProcessAssignBaristaWorkstation(DescriptorElement::VQStaffType /*baristaType*/,
                                                 VQInteractableType::VQType /*cashierDeskType*/) {
        return false;
    }
    // Opens the order app on a page; onExit runs when it is closed again.
    virtual void LaunchOrderApp(VQLocaleHandler::VQTabMenuItemType /*mainTab*/,
                                VQLocaleHandler::VQTabMenuItemType /*subTab*/,
                                std::function<void(eng::Component*)> /*onExit*/) {}
};

}  // namespace cafe
