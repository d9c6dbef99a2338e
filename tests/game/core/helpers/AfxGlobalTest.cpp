/*
 * Compares static money, time, angle, digit and balancing helpers with tables of expected results.
 * They take plain values, so no engine fixture or scene is set up, and only the probability test
 * touches shared state, the random generator. The rounding rule of the first test returns in later
 * ones, since price texts and tips round to cents as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/AfxNumberBalancing.h"

namespace cafe {
namespace {

TEST(AfxGlobalMoney, RoundMoneySendsExactHalvesToTheEvenCent) {
    struct Case {
        // The value in cents decides: 12.5 goes to 12 and 37.5 to 38, each time to the even
        // neighbour. Inputs that a float can't hold exactly still count as halves, so 2.675 is
        // taken as 267.5 cents and gives 2.68.
        float in, out;
    } cases[] = {{0.125f, 0.12f},   {0.375f, 0.38f}, {0.625f, 0.62f}, {2.675f, 2.68f}, {0.135f, 0.14f},
                 {-0.125f, -0.12f}, {0.005f, 0.f},   {0.015f, 0.02f}, {0.025f, 0.02f}, {1.006f, 1.01f}};
    for (auto c : cases)
        EXPECT_FLOAT_EQ(AfxGlobal::RoundMoney(c.in), c.out) << c.in;
    // Prices are compared as whole cents: 1.004 rounds to 1.00 and matches, 1.006 rounds to 1.01
    // and does not.
    EXPECT_TRUE(AfxGlobal::IsTwoPriceSame(1.004f, 1.f));
    EXPECT_FALSE(AfxGlobal::IsTwoPriceSame(1.006f, 1.f));
}

TEST(AfxGlobalMoney, PriceTextsFollowTheirFlags) {
    // The flags allow, in order, a plus sign, a minus sign and the thousands comma. Zero takes no
    // sign even with all of them on and keeps one decimal.
    EXPECT_EQ(AfxGlobal::PriceToString(0, true, true, true), "$0.0");
    // With the minus flag off a loss loses its sign, so the caller has to show the direction in
    // some other way.
    EXPECT_EQ(AfxGlobal::PriceToString(-2.5f, false, false, false), "$2.5");
    EXPECT_EQ(AfxGlobal::PriceToString(-2.5f, false, true, false), "-$2.5");
    EXPECT_EQ(AfxGlobal::PriceToString(1234.5f, false, false, true), "$1,234.5");
    EXPECT_EQ(AfxGlobal::PriceToString(999.5f, false, false, true), "$999.5");
    EXPECT_EQ(AfxGlobal::PriceToString(12.f, true, false, false), "+$12");
    // 61.5 cents go to the even 62.
    EXPECT_EQ(AfxGlobal::PriceToString(0.615f, false, false, false), "$0.62");
}

TEST(AfxGlobalMoney, MoneyTextsShortenWithSuffixes) {
    EXPECT_EQ(AfxGlobal::MoneyToString(99999.f), "99999");
    // Half a unit above the longest plain number is enough to switch to the short form.
    EXPECT_EQ(AfxGlobal::MoneyToString(99999.5f), "100K");
    // Below the short form decimals are cut towards zero, not rounded: 0.75 gives 0 and -20.5
    // gives -20.
    EXPECT_EQ(AfxGlobal::MoneyToString(0.75f), "0");
    EXPECT_EQ(AfxGlobal::MoneyToString(1500.75f), "1500");
    EXPECT_EQ(AfxGlobal::MoneyToString(-20.5f), "-20");
    // 123.456 thousand is rounded to two decimals; trailing zeros are dropped, as in 2.5M and 3B.
    EXPECT_EQ(AfxGlobal::MoneyToString(123456.f), "123.46K");
    EXPECT_EQ(AfxGlobal::MoneyToString(2500000.f), "2.5M");
    EXPECT_EQ(AfxGlobal::MoneyToString(3.0e9f), "3B");
}

TEST(AfxGlobalTime, ClockAndDurationTexts) {
    EXPECT_EQ(AfxGlobal::TimeToString(0.0, false, false), "00");
    // The clock form counts a started second as a full one: 59.5 becomes 60 s and 3599.2 becomes
    // 3600 s, so both roll over into the next unit.
    EXPECT_EQ(AfxGlobal::TimeToString(59.5, false, true), "01:00");
    EXPECT_EQ(AfxGlobal::TimeToString(3599.2, true, false), "01:00:00");
    EXPECT_EQ(AfxGlobal::TimeToString(90.0, false), "1m 30s");
    EXPECT_EQ(AfxGlobal::TimeToString(3661.0, true), "1h 1m 1s");
    // 3661 s is 1 h, 1 min and 1 s. Without the flag the seconds go once there are hours, while 90
    // s above still shows them.
    EXPECT_EQ(AfxGlobal::TimeToString(3661.0, false), "1h 1m");
    EXPECT_EQ(AfxGlobal::TimeToString(13 * 3600.0, false), "13h 0m");
    EXPECT_EQ(AfxGlobal::TimeToString(0.0, false), "0");
    EXPECT_EQ(AfxGlobal::TimeToStringHourMin(0.0), "00:00");
}

TEST(AfxGlobalAngles, NormalisingAndClampingStayFinite) {
    // Both ends belong to the range, so 360 stays 360 and is not turned into 0.
    EXPECT_FLOAT_EQ(AfxGlobal::AngleNormalized(360.f), 360.f);
    EXPECT_FLOAT_EQ(AfxGlobal::AngleNormalized(-30.f), 330.f);
    EXPECT_FLOAT_EQ(AfxGlobal::AngleNormalized(750.f), 30.f);
    EXPECT_FLOAT_EQ(AfxGlobal::AngleNormalized(std::numeric_limits<float>::infinity()), 0.f);
    // A float this large can't tell single degrees apart, so only the range of the result is
    // checked.
    float huge = AfxGlobal::AngleNormalized(1e30f);
    EXPECT_TRUE(huge >= 0.f && huge <= 360.f);
    // One turn is added, and -10 is inside the limits.
    EXPECT_FLOAT_EQ(AfxGlobal::ClampAngle(-370.f, -90.f, 90.f), -10.f);
    // Ends at the upper limit, not at 5, so the angle is not fully reduced to one turn before it
    // is clamped.
    EXPECT_FLOAT_EQ(AfxGlobal::ClampAngle(725.f, 0.f, 360.f), 360.f);
    // The result is signed: from +z a turn to +x is positive and one to -x negative.
    EXPECT_FLOAT_EQ(AfxGlobal::AngleBetweenVector({0, 0, 1}, {1, 0, 0}), 90.f);
    EXPECT_FLOAT_EQ(AfxGlobal::AngleBetweenVector({0, 0, 1}, {-1, 0, 0}), -90.f);
}

TEST(AfxGlobalDigits, SplitsPricesForTheKeypad) {
    std::vector<int> i, f;
    // The scale of 100 asks for two decimals. 12.05 leaves 05, and its leading zero must stay, or
    // the price would read as 12.5.
    AfxGlobal::SpliteFloatToDigits(12.05f, &i, &f, 100);
    EXPECT_EQ(i, (std::vector<int>{1, 2}));
    EXPECT_EQ(f, (std::vector<int>{0, 5}));
    // The same vectors are passed again, so the call has to replace their content. The 50 behind
    // the point loses its trailing zero and leaves a single 5.
    AfxGlobal::SpliteFloatToDigits(12.5f, &i, &f, 100);
    EXPECT_EQ(f, (std::vector<int>{5}));
    AfxGlobal::SpliteFloatToDigits(12.f, &i, &f, 100);
    EXPECT_TRUE(f.empty());
}

TEST(AfxGlobalProbability, CertainValuesDrawNothing) {
    eng::Random::InitState(7);
    // The state is compared before and after, so a draw whose value was thrown away would show
    // too. Certain outcomes therefore don't shift later random numbers.
    auto before = eng::Random::State();
    EXPECT_TRUE(AfxGlobal::CheckProbability(1.f));
    EXPECT_FALSE(AfxGlobal::CheckProbability(0.f));
    EXPECT_EQ(eng::Random::State(), before);
}

TEST(AfxNumberBalancingTable, FormulasMatchTheirCases) {
    // An order of zero still earns a tip of 0.5 at the cashier and 1 at the table, but none for a
    // delivery.
    EXPECT_FLOAT_EQ(AfxNumberBalancing::GetTipOnCashierDeak(0), 0.5f);
    EXPECT_FLOAT_EQ(AfxNumberBalancing::GetTipOnTable(0), 1.f);
    EXPECT_FLOAT_EQ(AfxNumberBalancing::GetDeliveryTipOf(0), 0.f);
    // 20 % of 4.99 is 0.998, which also comes out as 1.
    EXPECT_FLOAT_EQ(AfxNumberBalancing::GetTipOnTable(4.99f), 1.f);
    EXPECT_FLOAT_EQ(AfxNumberBalancing::GetTipOnTable(12.34f), 2.47f);
    // 20 % of 12.34 is 2.47, halved 1.235, rounded to the even cent.
    EXPECT_FLOAT_EQ(AfxNumberBalancing::GetTipOnCashierDeak(12.34f), AfxGlobal::RoundMoney(1.235f));
    // Only the number of items differs; their values are all the default.
    std::vector<VQInteractableType::VQType> one(1), two(2), many(45);
    EXPECT_FLOAT_EQ(AfxNumberBalancing::CalculateDeliveryDuration(60, &one), 60.f);
    EXPECT_FLOAT_EQ(AfxNumberBalancing::CalculateDeliveryDuration(60, &two), 52.f);
    // The second item saves 8 s. At that rate 45 items would go far below zero, so the result
    // rests on a floor of 24 s.
    EXPECT_FLOAT_EQ(AfxNumberBalancing::CalculateDeliveryDuration(60, &many), 24.f);
    // Levels 0 and 1 cost nothing. From 200 at level 2 the steps grow by 100 each time: 100, 200,
    // 300, 400, 500.
    const float exp[] = {0, 0, 200, 300, 500, 800, 1200, 1700};
    for (int lvl = 0; lvl < 8; ++lvl)
        EXPECT_FLOAT_EQ(AfxNumberBalancing::CafeLevel_GetExpToCafeUpgrade(lvl), exp[lvl]);
    // The three cases fit 30 + 10 * level: 50 at level 2, 60 at level 3 and 130 at level 10.
    EXPECT_FLOAT_EQ(AfxNumberBalancing::RewardMoneyForCafeLevelUpgrade(2), 50.f);
    EXPECT_FLOAT_EQ(AfxNumberBalancing::RewardMoneyForCafeLevelUpgrade(3), 60.f);
    EXPECT_FLOAT_EQ(AfxNumberBalancing::RewardMoneyForCafeLevelUpgrade(10), 130.f);
    // The bonus goes up between 9 and 10, so the pair pins the exact place of the step.
    EXPECT_FLOAT_EQ(AfxNumberBalancing::GetBonusMoneyBox(9), 2.f);
    EXPECT_FLOAT_EQ(AfxNumberBalancing::GetBonusMoneyBox(10), 3.f);
}

}  // namespace
}  // namespace cafe
