/*
 * Writes a reward record to a stream as a bare run of integers and reads it back. Nothing in the
 * stream names a field, so the write order of _OnSave and the index order of _OnLoad must change
 * together.
 */
#include "game/ui/intro/VQRewardDataInfo.h"

#include <array>

namespace cafe {

namespace {

// A new enumerator must be added to this list, or records that hold it fail to load.
bool IsRewardItemType(int32_t v) {
    using T = DescriptorElement::VQRewardItemType;
    return v == int32_t(T::None) || v == int32_t(T::Money) || v == int32_t(T::Energy) || v == int32_t(T::Gem);
}

bool IsPurchaseMethod(int32_t v) {
    using M = DescriptorElement::VQPurchaseMethod;
    return v == int32_t(M::None) || v == int32_t(M::Money) || v == int32_t(M::Gem);
}

}  // namespace

void VQRewardDataInfo::_OnSave(eng::BinaryWriter& writer) const {
    writer.WriteInt32(int32_t(RewardType));
    writer.WriteInt32(RewardCount);
    writer.WriteInt32(PieceType);
    writer.WriteInt32(int32_t(DailyShopPurchaseMethod));
    writer.WriteInt32(DailyShopPrice);
    writer.WriteInt32(DailyShopPurchasedCount);
    writer.WriteInt32(Reserved1);
    writer.WriteInt32(Reserved2);
}

bool VQRewardDataInfo::_OnLoad(eng::BinaryReader& reader) {
    // Reading into a local array keeps the members untouched until all eight values are in and
    // checked.
    std::array<int32_t, 8> v{};
    for (int32_t& x : v)
        if (!reader.ReadInt32(x)) return false;
    // Slots 0 and 3 hold the enums; counts and prices pass unchecked, negative ones included.
    if (!IsRewardItemType(v[0]) || !IsPurchaseMethod(v[3])) {
        reader.Fail();
        return false;
    }
    RewardType = VQRewardItemType(v[0]);
    RewardCount = v[1];
    PieceType = v[2];
    DailyShopPurchaseMethod = VQPurchaseMethod(v[3]);
    DailyShopPrice = v[4];
    DailyShopPurchasedCount = v[5];
    Reserved1 = v[6];
    Reserved2 = v[7];
    return true;
}

}  // namespace cafe
