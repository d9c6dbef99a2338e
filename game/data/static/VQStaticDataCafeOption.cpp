/*
 * Answers from the tuning fields whether the cafe is open and how long an ingredient pours or
 * drips, with 1 for types that have no time of their own.
 */
#include "game/data/static/VQStaticDataCafeOption.h"

namespace cafe {

using T = VQInteractableType::VQType;

// Only the hour is compared: with 8 and 21, hour 7 is closed, 8 through 21 are open and 22 is
// closed. Equal or reversed hours, such as 20 to 2, mean closed all the time, so a range cannot
// run past midnight.
bool VQStaticDataCafeOption::IsTimeInCafeOpeningTime(eng::TimeSpan currentTime) const {
    if (OpeningHour >= ClosingHour) return false;
    const int hours = currentTime.Hours();
    return OpeningHour <= hours && hours <= ClosingHour;
}

float VQStaticDataCafeOption::PouringTimeOf(VQInteractableType::VQType type) const {
    if (type == T::FreeFoodIngredient_Water || type == T::FoodIngredient_Milk) return PouringTimeMilk;
    if (type == T::FoodIngredient_CoffeeBean) return PouringTimeCoffeeBean;
    return 1.f;
}

float VQStaticDataCafeOption::DripTimeOf(VQInteractableType::VQType type) const {
    switch (type) {
        case T::FreeFoodIngredient_Water:
            return DripTimeWater;
        case T::FoodIngredient_CoffeeBean:
            return DripTimeCoffeeBean;
        case T::FoodIngredient_Milk:
            return DripTimeSteamMilk;
        case T::FoodIngredient_Orange:
        case T::FoodIngredient_Apple:
            return DripTimeJuice;
        case T::FoodIngredient_Strawberry:
        case T::FoodIngredient_Mango:
            return DripTimeSmoothie;
        default:
            return 1.f;
    }
}

}  // namespace cafe
