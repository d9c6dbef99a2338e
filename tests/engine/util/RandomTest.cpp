/*
 * Pins down the random generator, whose single static state is shared by every call. Tests either
 * seed it, which makes their statistical checks repeatable, or load a hand-made state that forces
 * the next 32-bit draw to an extreme. From there they check the mapping of draws to floats and
 * ints: floats include both bounds, ints exclude the upper one.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace eng {
namespace {

// A generator state whose next 32-bit draw is all ones: rotation 0 (top five bits clear) and
// bits 27..58 of state ^ (state >> 18) all set.
RandomState StateDrawingAllOnes() {
    uint64_t s = 0;
    // Works from the top down because each bit is XORed with the one 18 places higher, which must
    // be settled already. Bits 58 to 41 have a clear partner and become 1; bits 40 to 27 have a
    // set partner and become 0.
    for (int bit = 58; bit >= 27; --bit) {
        const uint64_t partner = bit + 18 < 64 ? (s >> (bit + 18)) & 1u : 0u;
        s |= (uint64_t{1} ^ partner) << bit;
    }
    return RandomState{s, Random::State().increment};
}

// With state 0 both the XOR and the rotation are zero, so the next draw is 0.
RandomState StateDrawingZero() {
    return RandomState{0, Random::State().increment};
}

std::vector<uint32_t> Draws(int count) {
    std::vector<uint32_t> out;
    for (int i = 0; i < count; ++i)
        out.push_back(Random::NextUInt());
    return out;
}

TEST(RandomTest, SeedFortyTwoGivesTheReferencePcg32Sequence) {
    Random::InitState(42);
    EXPECT_EQ(Draws(6), (std::vector<uint32_t>{0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b,
                                               0xcbed606e}));
}

TEST(RandomTest, SameSeedRepeatsTheSequenceAndAnotherSeedDoesNot) {
    Random::InitState(7);
    const auto first = Draws(32);
    Random::InitState(7);
    EXPECT_EQ(Draws(32), first);
    Random::InitState(8);
    EXPECT_NE(Draws(32), first);
}

TEST(RandomTest, SavedStateReplaysTheFollowingDraws) {
    Random::InitState(123);
    Random::Value();
    const RandomState saved = Random::State();
    std::vector<float> values;
    for (int i = 0; i < 5; ++i)
        values.push_back(Random::Range(0.f, 10.f));
    // An extra draw moves the state further on, so the replay can only match if SetState really
    // rewinds it.
    Random::Range(0, 100);
    Random::SetState(saved);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Random::Range(0.f, 10.f), values[size_t(i)]);
}

TEST(RandomTest, ValueReachesBothEndsExactly) {
    Random::SetState(StateDrawingZero());
    EXPECT_EQ(Random::Value(), 0.f);
    Random::SetState(StateDrawingAllOnes());
    EXPECT_EQ(Random::Value(), 1.f);

    Random::InitState(99);
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
    }
}

TEST(RandomTest, FloatRangeIncludesBothBounds) {
    Random::SetState(StateDrawingZero());
    EXPECT_EQ(Random::Range(2.f, 5.f), 2.f);
    Random::SetState(StateDrawingAllOnes());
    EXPECT_EQ(Random::Range(2.f, 5.f), 5.f);
}

TEST(RandomTest, IntRangeNeverReturnsItsUpperBound) {
    Random::InitState(5);
    std::array<int, 3> seen{};
    for (int i = 0; i < 3000; ++i) {
        const int r = Random::Range(0, 3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        ++seen[size_t(r)];
    }
    // Uniform: each of the three results within 10% of its share.
    for (int count : seen)
        EXPECT_NEAR(count, 1000, 100);

    for (int i = 0; i < 1000; ++i) {
        const int r = Random::Range(-2, 2);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 2);
        ASSERT_EQ(Random::Range(0, 1), 0);
    }
}

TEST(RandomTest, IntRangeIsUnbiasedWhenItsSpanDoesNotDivideTwoToThe32) {
    // A span of 3 * 2^30: plain modulo would land in the lowest third half of the time.
    constexpr int kMin = INT_MIN;
    constexpr int kMax = 1 << 30;
    static_assert(static_cast<int64_t>(kMax) - kMin == 0xC0000000LL);
    Random::InitState(2024);
    int lowThird = 0;
    for (int i = 0; i < 3000; ++i) {
        // Widened to 64 bits because subtracting INT_MIN from a result of 0 or more overflows an
        // int. Under plain modulo the count would be near 1500 instead of 1000.
        if (static_cast<int64_t>(Random::Range(kMin, kMax)) - kMin < (int64_t{1} << 30)) ++lowThird;
    }
    EXPECT_NEAR(lowThird, 1000, 100);
}

TEST(RandomTest, IntRangeWithEmptyOrReversedBoundsGivesMinAndSpansTheWholeIntRange) {
    // An empty or reversed range returns its first argument, not the smaller one: (5, 2) gives 5.
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(5, 2), 5);
    Random::InitState(11);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        const int r = Random::Range(INT_MIN, INT_MAX);
        ASSERT_NE(r, INT_MAX);
        sawNegative |= r < 0;
        sawPositive |= r > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, EmptyIntRangeDrawsNothing) {
    Random::InitState(3);
    const RandomState before = Random::State();
    Random::Range(4, 4);
    // An empty range must leave the state alone, or it would shift the draws that follow.
    EXPECT_EQ(Random::State(), before);
}

}  // namespace
}  // namespace eng
