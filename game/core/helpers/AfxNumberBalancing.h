/*
 * Exposes the balancing numbers as static functions, so callers need no object. Rules with
 * branches, loops or random draws are defined in the source file, while one-line rules sit here,
 * some of them fixed values that ignore their argument.
 */
#pragma once
// The balancing formulas: cafe experience, tips, delivery duration, the level-up reward, and the
// earlier level-game template's bonuses and prices.
#include <vector>

#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class AfxNumberBalancing {
public:
    // Returns the need for that one level, not a running total: level 2 gives 200, level 3 gives
    // 300, level 4 gives 500, and below 2 gives 0.
    static float CafeLevel_GetExpToCafeUpgrade(int levelToUpgrade);
    static float CafeLevel_GetExpFromCheckoutCount(int checkoutCount) { return 100.f * float(checkoutCount); }
    static float CafeLevel_GetExpFromUsedMoney(float usedMoney) { return usedMoney; }
    // Rounded to the cent after the halving.
    static float GetTipOnCashierDeak(float totalPrice);
    // Pays at least 1, even when the total is zero.
    static float GetTipOnTable(float totalPrice);
    // Unlike the other two tips, a total of zero or less pays nothing. A total of 20 pays from 4
    // up to about 4.8.
    static float GetDeliveryTipOf(float totalPrice);
    static float CalculateDeliveryDuration(float totalDeliveryTime,
                                           const std::vector<VQInteractableType::VQType>* orderItems);
    // Stays at 50 up to level 2, then adds 10 per level: level 5 gives 80.
    static float RewardMoneyForCafeLevelUpgrade(int cafeLevel);
    static float _CalculateTip(float totalPrice, float minPercentage, float maxPercentage);
    static float _CalculatePriceBySeries(float basePrice, float diff, float diff_increase, int n);

    // Level-game template.
    static int PriceOf(DescriptorElement::VQSpecialItemType type);
    // Types 101, 102 and 103 give 9, 19 and 29; other values give 0.
    static int UnlockLevelIndexOf(DescriptorElement::VQSpecialItemType type);
    static float PriceOf(DescriptorElement::VQCharacterType type);
    // The series grows by 0.1 per index and is cut to a whole number: index 15 gives 3.5, so 3.
    static float GetBonusMoneyBox(int virtualLevelIndex);
    static float GetBonusGemLevelClear(int virtualLevelIndex) { return GetBonusMoneyBox(virtualLevelIndex); }
    static float GetBonusLevelClear(int /*virtualLevelIndex*/) { return 10.f; }
    static float GetBonusMultiplierForDifficulty(DescriptorElement::VQLevelDifficulty difficulty);
    static float _CalculateFinalValueOfEquipment(float originalValue, int equipmentLevel, float equipPercent,
                                                 int mergeLevel, float mergePercent);
    static float CalculateEarningMoneyRate(bool /*includeBooster*/) { return 0.f; }
    static float CalculateExtraBonusForMinigameBattle() { return 0.f; }
    static float CalculateExtraBonusForMinigameCollector() { return 0.f; }
};

}  // namespace cafe
