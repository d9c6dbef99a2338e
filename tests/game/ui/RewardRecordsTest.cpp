/*
 * Saves a sample reward record, checks chosen bytes of it and loads it back, then offers the
 * loader shortened and altered copies that it must refuse. Both tests start from the same sample,
 * so changing its values also changes the byte expectations.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "game/ui/intro/VQRewardDataInfo.h"

namespace cafe {
namespace {

using Reward = DescriptorElement::VQRewardItemType;
using Method = DescriptorElement::VQPurchaseMethod;

// The negative number and the largest signed 32-bit number take the sign and the high bytes
// through the round trip as well.
VQRewardDataInfo Sample() {
    VQRewardDataInfo r(Reward::Energy, 25, 7);
    r.DailyShopPurchaseMethod = Method::Gem;
    r.DailyShopPrice = 120;
    r.DailyShopPurchasedCount = 3;
    r.Reserved1 = -4;
    r.Reserved2 = 0x7fffffff;
    return r;
}

TEST(RewardDataInfo, ARecordIsThirtyTwoLittleEndianBytesThatReadBackTheSame) {
    eng::BinaryWriter w;
    Sample()._OnSave(w);
    const std::vector<uint8_t>& bytes = w.Bytes();
    ASSERT_EQ(bytes.size(), VQRewardDataInfo::kBinarySize);
    EXPECT_EQ(bytes[0], 102);  // Energy, low byte first
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[4], 25);
    EXPECT_EQ(bytes[12], 102);  // Gem
    eng::BinaryReader r(bytes);
    VQRewardDataInfo back;
    ASSERT_TRUE(back._OnLoad(r));
    EXPECT_EQ(back, Sample());
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(RewardDataInfo, LoadingRefusesShortDataAndUnknownKinds) {
    struct Case {
        const char* name;
        size_t cut;   // bytes kept
        // Counts fields of four bytes, not bytes: 0 is the reward kind and 3 is the purchase
        // method, which starts at byte 12.
        int patchAt;  // -1: none
        int32_t patchValue;
    };
    const std::vector<Case> cases = {
        {"short", 31, -1, 0},
        {"unknown reward kind", 32, 0, 104},
        {"unknown purchase method", 32, 3, 103},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::BinaryWriter w;
        VQRewardDataInfo s = Sample();
        if (c.patchAt == 0) s.RewardType = Reward(c.patchValue);
        if (c.patchAt == 3) s.DailyShopPurchaseMethod = Method(c.patchValue);
        s._OnSave(w);
        std::vector<uint8_t> bytes = w.Bytes();
        // Keeping 31 bytes leaves the last field one byte short, while 32 keeps the record whole
        // so that only the patched kind can be refused.
        bytes.resize(c.cut);
        eng::BinaryReader r(bytes);
        // The target starts with values unlike the sample's, so fields written before the refusal
        // would show up in the comparison.
        VQRewardDataInfo back(Reward::Money, 1);
        EXPECT_FALSE(back._OnLoad(r));
        EXPECT_EQ(back, VQRewardDataInfo(Reward::Money, 1)) << "a refused record is left as it was";
    }
}

}  // namespace
}  // namespace cafe
