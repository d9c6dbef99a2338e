#pragma once
// A possible reward as the reward-info dialog lists it: its kind, rarity, count range and chance.
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

struct VQDialogRewardDataInfo {
    using VQRewardItemType = DescriptorElement::VQRewardItemType;
    using VQRarityType = DescriptorElement::VQRarityType;

    VQDialogRewardDataInfo(VQRewardItemType rewardType, VQRarityType rarity, int rewardMinCount,
                           int rewardMaxCount, float rewardPercentage)
        : RewardType(rewardType),
          Rarity(rarity),
          RewardMinCount(rewardMinCount),
          RewardMaxCount(rewardMaxCount),
          RewardPercentage(rewardPercentage) {}

    VQRewardItemType RewardType = VQRewardItemType::None;
    VQRarityType Rarity = VQRarityType::None;
    int RewardMinCount = 0;
    int RewardMaxCount = 0;
    float RewardPercentage = 0;
};

}  // namespace cafe
