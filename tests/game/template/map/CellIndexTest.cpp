/*
 * Pins down how a map cell made of two integers behaves as a value: when it is valid, when two are
 * equal, how it hashes and how it prints. Equality and hash belong together, since the unordered
 * set in the hash test needs equal cells to have equal hashes.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "game/template/map/VQCellIndex.h"

namespace cafe::test {
namespace {

TEST(CellIndex, IsValidOnlyWithBothCoordinatesAtLeastZero) {
    struct Case {
        int x, y;
        bool valid;
    };
    // Zero is still valid, and each coordinate is made negative on its own, so a check of just one
    // of them would fail.
    for (const Case& c : {Case{0, 0, true}, Case{3, 7, true}, Case{3, -1, false}, Case{-1, 3, false},
                          Case{-2, -2, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(VQCellIndex(c.x, c.y).IsValid(), c.valid);
    }
}

TEST(CellIndex, EveryEqualityFormAgrees) {
    const VQCellIndex a(1, 2), same(1, 2), swapped(2, 1);
    EXPECT_TRUE(VQCellIndex::Equals(a, same));
    EXPECT_TRUE(a.Equals(same));
    EXPECT_TRUE(a == same);
    EXPECT_FALSE(a != same);
    EXPECT_FALSE(VQCellIndex::Equals(a, swapped));
    EXPECT_FALSE(a.Equals(swapped));
    EXPECT_FALSE(a == swapped);
    EXPECT_TRUE(a != swapped);
    // The form taking any object: another type is never equal, even with the same numbers.
    struct OtherPair {
        int x = 1, y = 2;
    };
    // The string below holds exactly what ToString gives for this cell, so neither equal numbers
    // nor equal text is enough.
    EXPECT_FALSE(a.Equals(OtherPair{}));
    EXPECT_FALSE(a.Equals(std::string("(1,2)")));
}

TEST(CellIndex, HashIsYXorXShiftedBySixteenBitsOnThirtyTwoBits) {
    struct Case {
        int x, y;
        uint32_t bits;
    };
    // The hash is (x << 16) ^ y: for (1, 2) that is 65536 + 2 = 65538. The upper half of x is
    // shifted out, so (0x10000, 5) gives 5, the same as (0, 5) would, and equality must tell such
    // cells apart.
    for (const Case& c : {Case{1, 2, 65538u}, Case{-1, 0, 0xFFFF0000u}, Case{0, -1, 0xFFFFFFFFu},
                          Case{0x10000, 5, 5u}, Case{3, 3, 0x00030003u}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const VQCellIndex i(c.x, c.y);
        EXPECT_EQ(uint32_t(i.GetHashCode()), c.bits);
        EXPECT_EQ(VQCellIndex::GetHashCode(i), i.GetHashCode());
    }
    EXPECT_EQ(VQCellIndex(1, 2).GetHashCode(), VQCellIndex(1, 2).GetHashCode());
    // Usable as a key: equal cells meet in one slot.
    std::unordered_set<VQCellIndex> cells{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(cells.size(), 2u);
}

TEST(CellIndex, TextIsBothCoordinatesInParentheses) {
    EXPECT_EQ(VQCellIndex(1, 2).ToString(), "(1,2)");
    EXPECT_EQ(VQCellIndex(-3, 40).ToString(), "(-3,40)");
}

}  // namespace
}  // namespace cafe::test
