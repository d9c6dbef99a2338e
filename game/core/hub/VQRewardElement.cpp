/*
 * Turns a rewarded-ad kind into the text of its enum member through a plain switch, so a new
 * member needs a case here as well.
 */
#include "game/core/hub/VQRewardElement.h"

namespace cafe {

std::string VQRewardElement::NameOf(VQRewardADType type) {
    // Without a default branch a compiler can warn about a member that has no case, and a number
    // outside the enum falls out to the empty string at the end. None is -1, so 0 gives an empty
    // string, not "None".
    switch (type) {
        case VQRewardADType::None:
            return "None";
        case VQRewardADType::IncomeMultiplyFromSpecialLevel:
            return "IncomeMultiplyFromSpecialLevel";
        case VQRewardADType::IncomeMultiplyFromLevelClear:
            return "IncomeMultiplyFromLevelClear";
        case VQRewardADType::IncomeMultiplyFromSell:
            return "IncomeMultiplyFromSell";
        case VQRewardADType::MoneyPackInRV:
            return "MoneyPackInRV";
        case VQRewardADType::EnergyPackInRV:
            return "EnergyPackInRV";
        case VQRewardADType::SpeedUpDelivery:
            return "SpeedUpDelivery";
        case VQRewardADType::FreeMoneyInBank:
            return "FreeMoneyInBank";
        case VQRewardADType::FreeEnergyInBank:
            return "FreeEnergyInBank";
        case VQRewardADType::HireStaff:
            return "HireStaff";
        case VQRewardADType::CollectTipBox:
            return "CollectTipBox";
        case VQRewardADType::FreeContainerBox:
            return "FreeContainerBox";
        case VQRewardADType::AcquireSkin:
            return "AcquireSkin";
    }
    return {};
}

}  // namespace cafe
