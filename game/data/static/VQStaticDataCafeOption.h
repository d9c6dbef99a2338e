#pragma once
// Cafe tuning: opening hours, clock speed, crowd limits, customer and rider timing, machine times.
#include "engine/core/DateTime.h"
#include "game/data/static/VQStaticDataBase.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class VQStaticDataCafeOption : public VQStaticDataBase {
public:
    float TimeSpeedForCafe = 60.f;
    int OpeningHour = 8;
    int ClosingHour = 21;
    float CustomerMaxStrollTime = 30.f;
    float CustomerMoveSpeed = 3.5f;
    float CustomerCarMoveSpeed = 5.f;
    float CustomerMaxWaitTimeInCheckoutLine = 20.f;
    int CustomerMaxPurchasableRecipeAtOnce = 3;
    float CustomerDurationPickupStock = 1.5f;
    int MaximumCustomerInCity = 20;
    int MaximumCustomerInCafe = 5;
    int ExtraCustomerCountPerSectionLevel = 1;
    int MaximumCustomerCarInCity = 10;
    float EatingDurationAtTableMin = 15.f;
    float EatingDurationAtTableMax = 15.f;
    int MaximumDeliveryManCount = 10;
    float DeliveryManSpawn_InitialDelay = 5.f;
    float DeliveryManSpawn_PeriodMin = 5.f;
    float DeliveryManSpawn_PeriodMax = 5.f;
    float PouringTimeCoffeeBean = 1.f;
    float PouringTimeMilk = 1.f;
    float DripTimeCoffeeBean = 1.f;
    float DripTimeSteamMilk = 1.f;
    float DripTimeWater = 1.f;
    float DripTimeJuice = 1.5f;
    float DripTimeSmoothie = 1.5f;

    // The whole closing hour counts as open (21:59 is open with the defaults).
    bool IsTimeInCafeOpeningTime(eng::TimeSpan currentTime) const;
    // Water pours for the milk time.
    float PouringTimeOf(VQInteractableType::VQType type) const;
    float DripTimeOf(VQInteractableType::VQType type) const;
};

}  // namespace cafe
