/*
 * Fetches the managers through the VQGameManager instance at each call and keeps no pointer here,
 * so a result reflects the hub as it is at that moment. Callers have to test for null before use.
 */
#include "game/characters/bt/common/VQBTLookup.h"

#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerStaff.h"
#include "game/world/managers/VQGameManagerStock.h"

namespace cafe {

VQGameManagerStock* VQBTLookup::Stock() {
    VQGameManager* hub = VQGameManager::Instance();
    return hub ? hub->Stock() : nullptr;
}

VQGameManagerCustomer* VQBTLookup::Customers() {
    VQGameManager* hub = VQGameManager::Instance();
    return hub ? hub->Customer() : nullptr;
}

VQGameManagerStaff* VQBTLookup::Staff() {
    VQGameManager* hub = VQGameManager::Instance();
    return hub ? hub->Staff() : nullptr;
}

VQGameManagerDayAndNight* VQBTLookup::DayAndNight() {
    VQGameManager* hub = VQGameManager::Instance();
    return hub ? hub->DayAndNight() : nullptr;
}

VQPfCashierDeskBase* VQBTLookup::Desk(VQInteractableType::VQType type) {
    // Tested before the stock manager is asked, so a type that is not a cashier desk gives null
    // without touching the hub.
    if (!VQInteractableType::IsInteractableKindCashierDesk(type)) return nullptr;
    VQGameManagerStock* stock = Stock();
    return stock ? stock->CashierDesk_Get(type) : nullptr;
}

ArchiveCityDataWrapper* VQBTLookup::Cafe() {
    // Asks a static member, so no instance is needed here.
    return VQGameManager::CurrentCityData();
}

const VQStaticDataCafeOption* VQBTLookup::CafeOption() {
    return VQGameManager::CafeOption();
}

}  // namespace cafe
