// A day-by-day run of the economy a player who never watches an ad meets, over a small chain of
// purchases of the test's own. It plays what a day earns from the game's own rules (experience per
// checkout, the level-up reward and its curve, the desk tip, the report's star rating and its
// energy) and takes from the headless day only its rates: checkouts per opening hour, basket
// size and restocking. The scripted player follows the chain and buys each target as soon as the
// level allows and it can keep a restocking reserve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/helpers/AfxNumberBalancing.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/data/archive/cafe/ArchiveCityDataGlobal.h"
#include "game/ui/report/VQPfUIDailyReport.h"

namespace cafe::test {
namespace {

// One purchase of the chain: its price in money or energy, the level that unlocks it, and what it
// changes about the day.
struct ChainStep {
    const char* name;
    float money = 0;
    int energy = 0;
    int level = 1;
    float extraCheckoutsPerHour = 0;  // staff and services bring more customers through
    float extraCarsPerHour = 0;
    int decorations = 0;
};

// The day's rates, measured on the headless day.
struct DayRates {
    int openHours = 13;
    float checkoutsPerHour = 1.f;  // the player alone at the front desk
    float basketItems = 1.4f;
    float pricePerItem = 4.f;
    float stockShare = 0.4f;       // of each sale, what restocking it costs
    float variation = 0.2f;        // day to day, up and down
    float restockReserve = 60.f;  // money the player keeps for tomorrow's stock
};

// The report's bounds for the five factors.
struct RatingBounds {
    float customersMax = 30;
    float salesMax = 150;
    float menuMax = 29;
    float sizeMax = 1;
    float decorMax = 8;
};

struct StartState {
    float money = 350;
    int energy = 120;
};

struct DayRow {
    int day;
    int level;
    float money;
    int energy;
    int stars;
    int task;
};

struct RunResult {
    int finishedOnDay = -1;  // -1: never
    int longestWait = 0;     // days a step waited for money or energy once its level was reached
    std::vector<DayRow> days;
};

RunResult PlayDays(const std::vector<ChainStep>& chain, const DayRates& rates, const RatingBounds& bounds,
              StartState start, unsigned seed, int maxDays = 30) {
    RandomGenerator::Instance();  // creates and clock-seeds the source first, so the seed below holds
    eng::Random::InitState(seed);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> swing(1.f - rates.variation, 1.f + rates.variation);
    ArchiveCityDataGlobal global;  // levels and experience by the record's own rule
    int freeCheckouts = 3;
    float money = start.money;
    int energy = start.energy;
    float perHour = rates.checkoutsPerHour, carsPerHour = 0;
    int decorations = 0;
    size_t next = 0;
    int readySince = -1;  // the day the current step's level was reached
    RunResult result;
    int day = 1;
    for (; day <= maxDays && next < chain.size(); ++day) {
        // Buy in the morning whatever the chain allows.
        while (next < chain.size()) {
            const ChainStep& step = chain[next];
            if (global.CafeLevel_GetCurrentLevel() < step.level) break;
            if (readySince < 0) readySince = day;
            const bool affordable = money - step.money >= rates.restockReserve && energy >= step.energy;
            if (!affordable) break;
            money -= step.money;
            energy -= step.energy;
            perHour += step.extraCheckoutsPerHour;
            carsPerHour += step.extraCarsPerHour;
            decorations += step.decorations;
            result.longestWait = std::max(result.longestWait, day - readySince);
            readySince = -1;
            ++next;
        }
        if (next == chain.size()) {
            result.finishedOnDay = day;
            break;
        }
        // The day itself.
        const float factor = swing(rng);
        const int walkIns = int(perHour * float(rates.openHours) * factor);
        const int cars = int(carsPerHour * float(rates.openHours) * factor);
        float sales = 0;
        for (int c = 0; c < walkIns + cars; ++c) {
            const float total = rates.basketItems * rates.pricePerItem;
            sales += total;
            if (c < walkIns) money += AfxNumberBalancing::GetTipOnCashierDeak(total);
            if (freeCheckouts > 0) {
                --freeCheckouts;
                continue;
            }
            int level = 0;
            if (global.CafeLevel_AddAndTryToUpgrade(AfxNumberBalancing::CafeLevel_GetExpFromCheckoutCount(1), false,
                                                    level))
                money += AfxNumberBalancing::RewardMoneyForCafeLevelUpgrade(level);
        }
        money += sales * (1.f - rates.stockShare);
        VQPfUIDailyReport::_VQDailyReportResult report;
        report.Progress_CustomerCount = VQPfUIDailyReport::Normalize(float(walkIns + cars), 0, bounds.customersMax);
        report.Progress_TotalSales = VQPfUIDailyReport::Normalize(sales, 0, bounds.salesMax);
        report.Progress_MenuVariety = VQPfUIDailyReport::Normalize(29, 0, bounds.menuMax);
        report.Progress_CafeSize = VQPfUIDailyReport::Normalize(1, 0, bounds.sizeMax);
        report.Progress_CafeDecoration = VQPfUIDailyReport::Normalize(float(decorations), 0, bounds.decorMax);
        VQPfUIDailyReport::Rate(report);
        energy += report.CafeRatingFinalStarCount;  // each star is one energy
        result.days.push_back(
            {day, global.CafeLevel_GetCurrentLevel(), money, energy, report.CafeRatingFinalStarCount, int(next)});
    }
    // A step still waiting when the days run out has waited all the while since its level.
    if (result.finishedOnDay < 0 && readySince > 0) result.longestWait = std::max(result.longestWait, day - readySince);
    return result;
}

// A chain shaped like the shipped one, priced by the retune: packs 30 and 40, permanent barista
// 50, drive-through 400, delivery 500, juicer 250, blender 350.
std::vector<ChainStep> RetunedChain() {
    return {
        {"staff pack", 0, 30, 2},
        {"temporary busser (free trial)", 0, 0, 2, 0.1f},
        {"temporary barista (free trial)", 0, 0, 3, 0.3f},
        {"basket", 120, 0, 5, 0, 0, 1},
        {"juicer", 250, 0, 5, 0.2f},
        {"growth pack", 0, 40, 5},
        {"drive-through", 400, 0, 5, 0, 0.5f},
        {"permanent barista", 0, 50, 5, 0.4f},
        {"barista training", 100, 0, 5, 0.1f},
        {"blender", 350, 0, 7, 0.2f},
        {"delivery", 500, 0, 8, 0.4f},
    };
}

// Today's prices: staff pack 80, growth pack 150, permanent barista 150, drive-through 1,500,
// delivery 2,500.
std::vector<ChainStep> CurrentChain() {
    std::vector<ChainStep> chain = RetunedChain();
    chain[0].energy = 80;
    chain[5].energy = 150;
    chain[6].money = 1500;
    chain[7].energy = 150;
    chain[10].money = 2500;
    return chain;
}

void PrintTable(const RunResult& r, unsigned seed) {
    std::printf("seed %u: finished on day %d, longest wait %d day(s)\n", seed, r.finishedOnDay, r.longestWait);
    std::printf("  day level   money energy stars task\n");
    for (const DayRow& d : r.days)
        std::printf("  %3d %5d %7.0f %6d %5d %4d\n", d.day, d.level, d.money, d.energy, d.stars, d.task);
}

TEST(EconomySimulation, TheRetunedChainEndsInEightToTwelveDaysWithoutAdsAndNoStepWaitsLong) {
    std::vector<int> finish;
    for (unsigned seed = 1; seed <= 15; ++seed) {
        SCOPED_TRACE(seed);
        const RunResult r = PlayDays(RetunedChain(), DayRates{}, RatingBounds{}, StartState{}, seed);
        if (seed == 1) PrintTable(r, seed);
        ASSERT_GT(r.finishedOnDay, 0) << "the chain never ended";
        EXPECT_LE(r.finishedOnDay, 14);
        EXPECT_LE(r.longestWait, 2);
        finish.push_back(r.finishedOnDay);
    }
    std::sort(finish.begin(), finish.end());
    const int median = finish[finish.size() / 2];
    EXPECT_GE(median, 8);
    EXPECT_LE(median, 12);
}

TEST(EconomySimulation, TodaysPricesKeepTheChainWaitingForWeeks) {
    // The old prices, same days: energy from stars alone cannot pay the packs and the barista.
    const RunResult r = PlayDays(CurrentChain(), DayRates{}, RatingBounds{}, StartState{}, 1);
    EXPECT_TRUE(r.finishedOnDay < 0 || r.finishedOnDay > 20) << r.finishedOnDay;
    EXPECT_GT(r.longestWait, 2);
}

TEST(EconomySimulation, StarsFollowTheDayAndEveryStarIsOneEnergy) {
    // A quiet first day earns few stars; a full one all five.
    RatingBounds bounds;
    VQPfUIDailyReport::_VQDailyReportResult quiet;
    quiet.Progress_CustomerCount = VQPfUIDailyReport::Normalize(12, 0, bounds.customersMax);
    quiet.Progress_TotalSales = VQPfUIDailyReport::Normalize(60, 0, bounds.salesMax);
    VQPfUIDailyReport::Rate(quiet);
    EXPECT_EQ(quiet.CafeRatingFinalStarCount, 1);
    VQPfUIDailyReport::_VQDailyReportResult full;
    full.Progress_CustomerCount = full.Progress_TotalSales = full.Progress_MenuVariety = full.Progress_CafeSize =
        full.Progress_CafeDecoration = 1;
    VQPfUIDailyReport::Rate(full);
    EXPECT_EQ(full.CafeRatingFinalStarCount, 5);

    // A day's energy in the run is exactly its stars.
    const RunResult r = PlayDays(RetunedChain(), DayRates{}, bounds, StartState{}, 3);
    ASSERT_GE(r.days.size(), 2u);
    for (size_t i = 1; i < r.days.size(); ++i) {
        const bool bought = r.days[i].task != r.days[i - 1].task;
        if (!bought) {
            EXPECT_EQ(r.days[i].energy - r.days[i - 1].energy, r.days[i].stars) << "day " << r.days[i].day;
        }
    }
}

}  // namespace
}  // namespace cafe::test
