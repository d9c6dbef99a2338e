#pragma once
// Rewarded-ad kinds (a member's name is its placement name) and the reward value a request
// carries through unchanged.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "engine/core/Object.h"

namespace cafe {

class VQRewardElement {
public:
    enum class VQRewardADType : int32_t {
        None = -1,
        IncomeMultiplyFromSpecialLevel = 101,
        IncomeMultiplyFromLevelClear = 102,
        IncomeMultiplyFromSell = 103,
        MoneyPackInRV = 11001,
        EnergyPackInRV = 11002,
        SpeedUpDelivery = 12001,
        FreeMoneyInBank = 12101,
        FreeEnergyInBank = 12102,
        HireStaff = 13001,
        CollectTipBox = 13002,
        FreeContainerBox = 14001,
        AcquireSkin = 14002,
    };

    // No users; kept with its numbers.
    enum class VQRewardWindowType : int32_t { None = 0, PopupSmallWindow = 1, PopupBigWindow = 2, SellWeightWindow = 3 };

    // The member's name; empty for a number no member carries.
    static std::string NameOf(VQRewardADType type);
    static std::string NameOfRewardType(VQRewardADType /*mainType*/) { return {}; }
};

// Nothing, a float, an int, or a handle to a world object.
using VQRewardValue = std::variant<std::monostate, float, int, eng::Ref<eng::Object>>;
using VQRewardCallback = std::function<void(
    bool success, bool complete, VQRewardElement::VQRewardADType adType, const VQRewardValue& value)>;

}  // namespace cafe
