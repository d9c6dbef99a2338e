/*
 * Plays a made-up day into a city archive, rates it against a small table of bounds and checks the
 * score, the stars and the raw counts. Each of five factors is normalised to 0..1, and the score
 * is one plus four times their mean, so it runs from 1 to 5. Customers and cars are added together
 * for rating but reported apart. The tests write the day first, because CalculateResult reads
 * whatever the archive holds at that moment.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticDataCafeRating.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/ui/report/VQPfUIDailyReport.h"

namespace cafe {
namespace {

using Factor = DescriptorElement::VQCafeRatingFactorType;
using Report = VQPfUIDailyReport;

// Bounds of our own: ten guests, 100 of sales, the whole menu, four sections, eight decorations.
VQStaticDataCafeRating Bounds(float menuMax) {
    VQStaticDataCafeRating table;
    // With a minimum of 0 the progress is the value divided by the maximum, so sales of 45 give
    // 0.45. A menuMax of 0 leaves no range and gives 0.
    table.SetRows({VQStaticDataCafeRating::Row{Factor::TotalCustomer, 0, 10},
                   VQStaticDataCafeRating::Row{Factor::TotalSales, 0, 100},
                   VQStaticDataCafeRating::Row{Factor::MenuVariety, 0, menuMax},
                   VQStaticDataCafeRating::Row{Factor::CafeSize, 0, 4},
                   VQStaticDataCafeRating::Row{Factor::CafeDecoration, 0, 8}});
    return table;
}

// The zero defaults make an empty initialiser a day on which nothing happened.
struct Day {
    int customers = 0;
    int cars = 0;
    float sales = 0;
    int section = 0;
    int decorations = 0;
};

void Play(ArchiveCityDataWrapper& city, const Day& d) {
    ArchiveCityDataDailyReport& day = city.DailyReport();
    for (int i = 0; i < d.customers; ++i)
        day.AddCustomerCount(false);
    for (int i = 0; i < d.cars; ++i)
        day.AddCustomerCarCount(false);
    // A day without sales gets no income entry at all, rather than an entry of zero.
    if (d.sales > 0) day.AddIncomeForSales(VQInteractableType::VQRecipeType::CoffeeLatte, d.sales, false);
    city.GlobalData().SetCurrentCafeSectionLevel(d.section, false);
    for (int i = 0; i < d.decorations; ++i) {
        auto picture = std::make_shared<VQDataTypeInteractableInfo>();
        // Each picture has an ID of its own, from 700 upwards, so the pictures are separate pieces
        // of stock.
        picture->ItemID = 700 + uint64_t(i);
        picture->SelfType = VQInteractableType::VQType::DecorationPicture_Small1;
        city.StockEtc().AddNewStock(picture, false);
    }
}

TEST(DailyReportResult, NormaliseIsZeroAtOrBelowTheMinimumOrWithoutARangeAndStopsAtOne) {
    struct Case {
        float value, min, max, expected;
    };
    // Inside the range the result is (value - min) / (max - min), so 12 in 10..20 gives 0.2. Equal
    // bounds would divide by zero and reversed bounds would give a negative range, and both must
    // yield 0.
    for (const Case& c : {Case{5, 0, 10, 0.5f}, Case{0, 0, 10, 0}, Case{-3, 0, 10, 0}, Case{15, 0, 10, 1},
                          Case{7, 7, 7, 0}, Case{9, 10, 5, 0}, Case{12, 10, 20, 0.2f}}) {
        EXPECT_FLOAT_EQ(Report::Normalize(c.value, c.min, c.max), c.expected)
            << c.value << " in " << c.min << ".." << c.max;
    }
}

TEST(DailyReportResult, TheMeanProgressSetsTheScoreAndTheTruncatedStars) {
    const float menuCount = float(VQInteractableType::GetAllRecipeTypes().size());
    struct Case {
        const char* what;
        Day day;
        float menuMax;
        // For the day {6, 4, 45, 4, 0} the factors are 10/10, 0.45, 0 for the menu, 4/4 and 0.
        // Their mean is 2.45 / 5 = 0.49 and the score is 1 + 4 * 0.49 = 2.96, which is cut to two
        // stars, not rounded to three.
        float score;
        int stars;
    };
    // Menu max 0 turns the always-full menu factor off, so the other four decide.
    const Case cases[] = {
        {"an empty day still earns one star", {}, 0, 1, 1},
        {"mean 0.49", {6, 4, 45, 4, 0}, 0, 2.96f, 2},
        {"the same mean with decorations instead of sections", {6, 4, 45, 0, 8}, 0, 2.96f, 2},
        {"every factor at or past its maximum", {20, 5, 250, 9, 9}, menuCount, 5, 5},
        {"cars count as customers", {0, 5, 0, 0, 0}, 0, 1.4f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new archive for each case, since counts would otherwise add up from one day to the
        // next.
        ArchiveCityDataWrapper city;
        Play(city, c.day);
        VQStaticDataCafeRating table = Bounds(c.menuMax);
        Report::_VQDailyReportResult r = Report::CalculateResult(&table, &city);
        EXPECT_NEAR(r.CafeRatingScore, c.score, 1e-4f);
        EXPECT_EQ(r.CafeRatingFinalStarCount, c.stars);
        EXPECT_EQ(r.CustomerCount, c.day.customers);
        EXPECT_EQ(r.CustomerCarCount, c.day.cars);
        EXPECT_FLOAT_EQ(r.TotalSales, c.day.sales);
    }
}

TEST(DailyReportResult, WholeNumberBoundsAreTruncatedAndAMissingRowRatesZero) {
    VQStaticDataCafeRating table;
    table.SetRows({VQStaticDataCafeRating::Row{Factor::TotalCustomer, 1.9f, 12.7f}});
    ArchiveCityDataWrapper city;
    // Sales and section are well above zero, so their zero progress below can only come from the
    // missing rows.
    Play(city, {30, 0, 80, 3, 0});
    Report::_VQDailyReportResult r = Report::CalculateResult(&table, &city);
    EXPECT_EQ(r.CustomerCount_Min, 1);
    EXPECT_EQ(r.CustomerCount_Max, 12);
    EXPECT_FLOAT_EQ(r.Progress_CustomerCount, 1);
    EXPECT_FLOAT_EQ(r.Progress_TotalSales, 0) << "no row: min = max = 0";
    EXPECT_FLOAT_EQ(r.Progress_CafeSize, 0);
    // Factors without a row still count in the mean: one full factor out of five gives 1 + 4 * 0.2
    // = 1.8.
    EXPECT_NEAR(r.CafeRatingScore, 1.8f, 1e-4f);
}

TEST(DailyReportResult, WithoutTheTableOrTheCafeTheResultStaysAtOneStar) {
    ArchiveCityDataWrapper city;
    // A busy day, so a result that had been worked out after all would stand out from the resting
    // values of one star and no customers.
    Play(city, {20, 5, 250, 4, 2});
    VQStaticDataCafeRating table = Bounds(0);
    for (auto r : {Report::CalculateResult(nullptr, &city), Report::CalculateResult(&table, nullptr)}) {
        EXPECT_EQ(r.CafeRatingFinalStarCount, 1);
        EXPECT_FLOAT_EQ(r.CafeRatingScore, 1);
        EXPECT_EQ(r.CustomerCount, 0);
    }
}

}  // namespace
}  // namespace cafe
