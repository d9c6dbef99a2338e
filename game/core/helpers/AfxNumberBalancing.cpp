/*
 * Turns levels, bills and random draws into game amounts. One series formula feeds both the
 * experience needed for a cafe level and the money box bonus. One tip routine feeds the three tip
 * methods, which add their own minimum, halving or random extra and round with
 * AfxGlobal::RoundMoney. No results are kept between calls, but tips advance the shared
 * RandomGenerator.
 */
#include "game/core/helpers/AfxNumberBalancing.h"

#include <algorithm>
#include <cmath>

#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/RandomGenerator.h"

namespace cafe {

// n counts from 1, and anything lower is treated as 1 and gives basePrice. The step between values
// starts at diff and grows by diff_increase: 200, 100 and 100 yield 200, 300, 500 and 800 for n
// from 1 to 4.
float AfxNumberBalancing::_CalculatePriceBySeries(float basePrice, float diff, float diff_increase, int n) {
    float k = float(std::max(n - 1, 0));
    float m = float(std::max(n, 1));
    return basePrice + k * diff - k * diff_increase + m * k * diff_increase * 0.5f;
}

float AfxNumberBalancing::CafeLevel_GetExpToCafeUpgrade(int levelToUpgrade) {
    if (levelToUpgrade < 2) return 0.f;
    return _CalculatePriceBySeries(200.f, 100.f, 100.f, levelToUpgrade - 1);
}

// The callers here pass 0.2 as both bounds, so the tip is a fixed fifth of the bill; the random
// value is still drawn and moves the generator on.
float AfxNumberBalancing::_CalculateTip(float totalPrice, float minPercentage, float maxPercentage) {
    if (totalPrice <= 0) return 0.f;
    float r = std::clamp(RandomGenerator::Instance().value(), 0.f, 1.f);
    return AfxGlobal::RoundMoney((minPercentage + (maxPercentage - minPercentage) * r) * totalPrice);
}

// The minimum of 1 applies before the halving, so even an empty bill gives 0.5. A total of 20
// gives 4, then 2.
float AfxNumberBalancing::GetTipOnCashierDeak(float totalPrice) {
    float tip = _CalculateTip(totalPrice, 0.2f, 0.2f);
    return AfxGlobal::RoundMoney(std::max(1.f, tip) * 0.5f);
}

float AfxNumberBalancing::GetTipOnTable(float totalPrice) {
    return std::max(1.f, _CalculateTip(totalPrice, 0.2f, 0.2f));
}

float AfxNumberBalancing::GetDeliveryTipOf(float totalPrice) {
    if (totalPrice <= 0) return 0.f;
    float tip = std::max(1.f, _CalculateTip(totalPrice, 0.2f, 0.2f));
    float f = 1.f + 0.20000005f * RandomGenerator::Instance().value();
    return AfxGlobal::RoundMoney(tip * f);
}

// The saving grows with the order and stops at 30 items: 15 items take 0.65 of the time, 30 or
// more take 0.4. A missing list or a single item keeps the full time.
float AfxNumberBalancing::CalculateDeliveryDuration(
    float totalDeliveryTime, const std::vector<VQInteractableType::VQType>* orderItems) {
    if (!orderItems || orderItems->size() < 2) return totalDeliveryTime;
    float ratio = std::min(1.f, float(orderItems->size()) / 30.f);
    return totalDeliveryTime * (0.9f - 0.49999997f * ratio);
}

float AfxNumberBalancing::RewardMoneyForCafeLevelUpgrade(int cafeLevel) {
    if (cafeLevel <= 2) return 50.f;
    return 50.f + 10.f * float(cafeLevel - 2);
}

int AfxNumberBalancing::PriceOf(DescriptorElement::VQSpecialItemType type) {
    switch (int(type)) {
        case 101:
            return 100;
        case 102:
            return 150;
        case 103:
            return 100;
        default:
            return 0;
    }
}

int AfxNumberBalancing::UnlockLevelIndexOf(DescriptorElement::VQSpecialItemType type) {
    int v = int(type);
    if (v >= 101 && v <= 103) return v * 10 - 1001;
    return 0;
}

float AfxNumberBalancing::PriceOf(DescriptorElement::VQCharacterType /*type*/) {
    return 0.f;
}

float AfxNumberBalancing::GetBonusMoneyBox(int virtualLevelIndex) {
    float v = std::trunc(_CalculatePriceBySeries(2.f, 0.1f, 0.f, std::max(virtualLevelIndex + 1, 1)));
    return std::max(1.f, v);
}

float AfxNumberBalancing::GetBonusMultiplierForDifficulty(DescriptorElement::VQLevelDifficulty difficulty) {
    return DescriptorElement::IsLevelDifficult(difficulty) ? 3.f : 1.f;
}

// Equipment levels add linearly, merge levels compound. With 100, level 3 at 0.1 and merge level 3
// at 0.5, the value goes to 120, then 180, then 270. Level 1 of either kind adds nothing.
float AfxNumberBalancing::_CalculateFinalValueOfEquipment(float originalValue, int equipmentLevel,
                                                          float equipPercent, int mergeLevel,
                                                          float mergePercent) {
    if (originalValue <= 0 || equipmentLevel < 1 || mergeLevel < 1) return 0.f;
    float v = originalValue + float(equipmentLevel - 1) * originalValue * equipPercent;
    for (int i = 0; i < mergeLevel - 1; ++i)
        v = v + v * mergePercent;
    return v;
}

}  // namespace cafe
