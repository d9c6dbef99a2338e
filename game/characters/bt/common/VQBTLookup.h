#pragma once
// What the game's tree tasks look up in the cafe world, each step null when a hub is missing.
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class ArchiveCityDataWrapper;
class VQGameManagerCustomer;
class VQGameManagerDayAndNight;
class VQGameManagerStaff;
class VQGameManagerStock;
class VQPfCashierDeskBase;
class VQStaticDataCafeOption;

class VQBTLookup {
public:
    static VQGameManagerStock* Stock();
    static VQGameManagerCustomer* Customers();
    static VQGameManagerStaff* Staff();
    static VQGameManagerDayAndNight* DayAndNight();
    // The registered desk of a cashier-desk type; null for any other type.
    static VQPfCashierDeskBase* Desk(VQInteractableType::VQType type);
    static ArchiveCityDataWrapper* Cafe();
    static const VQStaticDataCafeOption* CafeOption();
};

}  // namespace cafe
