#pragma once
// One reward line: what is given and how much, and the daily-shop fields of a shop offer. Its
// binary form is eight little-endian int32 values, 32 bytes, in field order.
#include <cstdint>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

struct VQRewardDataInfo {
    using VQRewardItemType = DescriptorElement::VQRewardItemType;
    using VQPurchaseMethod = DescriptorElement::VQPurchaseMethod;

    static constexpr size_t kBinarySize = 32;

    VQRewardDataInfo() = default;
    VQRewardDataInfo(VQRewardItemType rewardType, int rewardCount, int pieceType)
        : RewardType(rewardType), RewardCount(rewardCount), PieceType(pieceType) {}
    VQRewardDataInfo(VQRewardItemType rewardType, int rewardCount)
        : RewardType(rewardType), RewardCount(rewardCount) {}

    void _OnSave(eng::BinaryWriter& writer) const;
    // False, and the record left as it was, when the bytes run short or an enum field holds a
    // value its type does not have.
    bool _OnLoad(eng::BinaryReader& reader);

    friend bool operator==(const VQRewardDataInfo&, const VQRewardDataInfo&) = default;

    VQRewardItemType RewardType = VQRewardItemType::None;
    int RewardCount = 0;
    int PieceType = 0;
    VQPurchaseMethod DailyShopPurchaseMethod = VQPurchaseMethod::None;
    int DailyShopPrice = 0;
    int DailyShopPurchasedCount = 0;
    int Reserved1 = 0;
    int Reserved2 = 0;
};

}  // namespace cafe
