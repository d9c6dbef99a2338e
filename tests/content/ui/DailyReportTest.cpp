/*
 * Runs the end-of-day report on a small rating table and checks its figures, its stars and the
 * energy it pays out. Serve and the expense call fill the city's daily data, Open shows the report
 * with the HUD counter as the target of the flying icons, and UntilButton plays the rating until
 * the next-day button works. Pressing that button sends the icons off, credits the archive, raises
 * the energy event and calls the exit callback, after which the report is destroyed. The day's
 * data has to be filled before Open, because the report shows what it finds there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "content/director/tutorial/TutorialContent.h"
#include "content/ui/style/UIStyle.h"
#include "engine/core/Scene.h"
#include "engine/events/EventBus.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/fx/VQPfUIEffectEnergyCollected.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/director/tutorial/VQPfUITutorialTap.h"
#include "game/ui/report/VQPfUIDailyReport.h"
#include "world/WorldFixture.h"

namespace cafe::test {
namespace {

using Factor = DescriptorElement::VQCafeRatingFactorType;
using Recipe = VQInteractableType::VQRecipeType;

constexpr int kHint = int(VQTutorialID::TutorialID::DailyReport_CloseButton);

class DailyReport : public ArchiveScreenTest {
protected:
    // Texts, tutorial content and static data are all put in place before the hub exists.
    void BeforeHub() override {
        ArchiveScreenTest::BeforeHub();
        content::RegisterTutorialContent();
        eng::Localization::SetData({{"English", "en", true}},
                                   {{"en",
                                     {{"TextFrontDesk", "Front desk"},
                                      {"TextDriveThru", "Drive-thru"},
                                      {"TextChangeOverpaidFormat", "Change overpaid ({0})"},
                                      {"TextTotalCustomer", "Customers"}}}});
        VQLocaleHandler::Instance();
        // Ten guests or 100 of sales fill a factor; the other three are off.
        VQStaticDataAssets assets;
        // Each row holds a factor with its lower and upper bound. An upper bound of 0 makes a
        // factor count for nothing, yet it still takes part in the mean: two full factors out of
        // five give 0.4.
        assets.CafeRating->SetRows({VQStaticDataCafeRating::Row{Factor::TotalCustomer, 0, 10},
                                    VQStaticDataCafeRating::Row{Factor::TotalSales, 0, 100},
                                    VQStaticDataCafeRating::Row{Factor::MenuVariety, 0, 0},
                                    VQStaticDataCafeRating::Row{Factor::CafeSize, 0, 0},
                                    VQStaticDataCafeRating::Row{Factor::CafeDecoration, 0, 0}});
        BuildTestStaticData(std::move(assets));
    }
    void SetUp() override {
        ArchiveScreenTest::SetUp();
        ASSERT_NE(City(), nullptr);
        listener = eng::EventBus::AddListener(
            "EVENT_ENERGY_CHANGED", std::function<void(int)>([this](int v) { energyEvents.push_back(v); }));
        // The counter lives on its own canvas, outside the report, so it survives the report and
        // can also be destroyed separately.
        eng::Canvas* hud = eng::UIFactory::CreateCanvas("Hud", nullptr, 10);
        counter = content::UIStyle::Counter("Energy", hud->transform(), "Sprites/Icons/Currency/Energy",
                                            {700, 450}, false);
    }
    void TearDown() override {
        // The listener captures this test and the texts are global, so both are taken down before
        // the fixture goes.
        eng::EventBus::RemoveListener("EVENT_ENERGY_CHANGED", listener);
        eng::Localization::Reset();
        ArchiveScreenTest::TearDown();
    }
    ArchiveCityDataWrapper* City() const { return hub->Archive()->CurrentCityData(); }
    // Cars are counted apart from the guests at the desk, but both add to the customer total. No
    // sale is entered when sales is 0.
    void Serve(int customers, int cars, float sales) {
        ArchiveCityDataDailyReport& day = City()->DailyReport();
        for (int i = 0; i < customers; ++i)
            day.AddCustomerCount(false);
        for (int i = 0; i < cars; ++i)
            day.AddCustomerCarCount(false);
        if (sales > 0) day.AddIncomeForSales(Recipe::CoffeeLatte, sales, false);
    }
    VQPfUIDailyReport* Open() {
        auto* r = Pop<VQPfUIDailyReport>(VQObjectPoolItemType::VQPfUIDailyReport);
        EXPECT_NE(r, nullptr);
        if (!r) return nullptr;
        EXPECT_TRUE(r->IsWired());
        // The energy is read inside the callback, which shows what was already saved at that
        // moment and not just at the end.
        r->ShowDialogBox(false, true, counter, [this]() {
            ++exits;
            energyAtExit = hub->Archive()->Items().Energy();
        });
        return r;
    }
    // Plays until the next-day button can be pressed.
    static void UntilButton(VQPfUIDailyReport* r) {
        // Being visible is not enough, the button must be enabled too. The limit of 600 frames
        // lets a report that never gets there fail its checks instead of hanging the run.
        for (int i = 0;
             i < 600 && !(r->ButtonStartNextDay()->IsVisible() && r->ButtonStartNextDay()->GetEnabled()); ++i)
            Frame();
    }

    VQPfUIMoney* counter = nullptr;
    std::vector<int> energyEvents;
    int exits = 0;
    // Minus one means the exit callback never ran, which a plain 0 could not tell from empty
    // energy.
    int energyAtExit = -1;
    eng::EventBus::ListenerId listener{};
};

TEST_F(DailyReport, NextDayFliesOneIconPerStarCreditsTheEnergyOnceThenHandsBackAndGoes) {
    Serve(8, 2, 100);  // customers full, sales full: mean 0.4, score 2.6, 2 stars
    // Archive and counter start level at 40 but rise on separate paths: the archive by one credit
    // of 2, the counter by one for each landing icon. Both must end at 42.
    hub->Archive()->Items().SetEnergy(40);
    counter->SetMoney(40);
    VQPfUIDailyReport* r = Open();
    ASSERT_NE(r, nullptr);
    // The report is destroyed, not pooled, so its end is watched through a Ref.
    eng::Ref<VQPfUIDailyReport> ref(r);
    EXPECT_EQ(r->ReportResult().CafeRatingFinalStarCount, 2);
    EXPECT_FALSE(r->ButtonStartNextDay()->IsVisible()) << "the button waits for the rating";
    UntilButton(r);
    ASSERT_TRUE(r->ButtonStartNextDay()->GetEnabled());

    Press(r->ButtonStartNextDay());
    Press(r->ButtonStartNextDay());  // a second tap while the icons fly changes nothing
    Seconds(3);
    EXPECT_FALSE(ref) << "the report is destroyed after handing back";
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(energyAtExit, 42) << "the energy is saved before the opener hears of it";
    EXPECT_EQ(hub->Archive()->Items().Energy(), 42);
    // A single event with the final 42; a credit per star would have sent 41 first.
    EXPECT_EQ(energyEvents, std::vector<int>{42});
    EXPECT_FLOAT_EQ(counter->Money(), 42) << "each landing icon adds one on the counter";
}

TEST_F(DailyReport, TheHandPointsAtTheButtonOnTheFirstReportOnly) {
    VQPfUIDailyReport* first = Open();
    ASSERT_NE(first, nullptr);
    UntilButton(first);
    EXPECT_EQ(hub->Archive()->Tutorial().GetTutorialShowCountForTutorialID(kHint), 1);
    EXPECT_NE(eng::FindObjectOfType<VQPfUITutorialTap>(), nullptr);
    Press(first->ButtonStartNextDay());
    Seconds(2);
    // The first report's hint is cleared by hand, so one found later could only come from the
    // second report.
    for (auto* tap : eng::FindObjectsOfType<VQPfUITutorialTap>())
        eng::Object::Destroy(tap->gameObject());
    Frame();

    VQPfUIDailyReport* second = Open();
    ASSERT_NE(second, nullptr);
    UntilButton(second);
    EXPECT_EQ(eng::FindObjectOfType<VQPfUITutorialTap>(), nullptr);
    EXPECT_EQ(hub->Archive()->Tutorial().GetTutorialShowCountForTutorialID(kHint), 1);
}

TEST_F(DailyReport, TheLedgerColoursCostsRedAndTheProfitBySign) {
    struct Case {
        const char* what;
        int customers, cars;
        float sales, expense;
        std::string detail, expenseText, profit;
        bool expenseRed;
    };
    // In the second case 10 of sales less 24 of costs gives -14, and 4 guests with 2 cars give 6
    // customers. The first case fixes the edge: a profit of exactly 0 is green, costs of 0 stay
    // white, and the drive-thru part is left out when no car came.
    const Case cases[] = {
        {"an even day without cars", 3, 0, 0, 0, "Front desk: 3", "$0.0", "<#00ff00>$0.0</color>", false},
        {"a costly day with cars", 4, 2, 10, 24, "Front desk: 4, Drive-thru: 2", "$24",
         "<#ff0000>-$14</color>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The day's data belongs to the city and outlives the report, so without this the second
        // case would add to the first.
        City()->DailyReport().ResetData(false);
        Serve(c.customers, c.cars, c.sales);
        if (c.expense > 0)
            City()->DailyReport().AddExpenseForOrderedInventory(
                VQInteractableType::VQType::FoodIngredient_CoffeeBean, c.expense, false);
        VQPfUIDailyReport* r = Open();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->TextTotalCustomer()->text(), std::to_string(c.customers + c.cars));
        EXPECT_EQ(r->TextTotalCustomerDetail()->text(), c.detail);
        EXPECT_EQ(r->TextTotalExpense()->text(), c.expenseText);
        EXPECT_EQ(r->TextTotalExpense()->color(),
                  c.expenseRed ? eng::Color(1, 0, 0, 1) : eng::Color(1, 1, 1, 1));
        EXPECT_EQ(r->TextProfit()->text(), c.profit);
        EXPECT_EQ(r->TextChangeOverpaidTitle()->text(), "Change overpaid (0)");
        // Removes this report before the next case opens another.
        r->DestroySelf(0, 0);
        Frame();
    }
}

TEST_F(DailyReport, WithoutAnExitCallbackItIsDestroyedUnseenAndCreditsNothing) {
    // A day good enough to earn stars, so unchanged energy comes from the missing callback and not
    // from a poor rating.
    Serve(20, 0, 500);
    hub->Archive()->Items().SetEnergy(10);
    auto* r = Pop<VQPfUIDailyReport>(VQObjectPoolItemType::VQPfUIDailyReport);
    ASSERT_NE(r, nullptr);
    eng::Ref<VQPfUIDailyReport> ref(r);
    r->ShowDialogBox(false, true, counter, nullptr);
    Seconds(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(hub->Archive()->Items().Energy(), 10);
    EXPECT_TRUE(energyEvents.empty());
}

// The second icon is due after the counter has gone. It must not be popped at all, while the
// first, already in the air, still has to find its way back, so exactly one flight object ends up
// idle.
TEST_F(DailyReport, AFlightIsNotTakenFromThePoolOnceTheCounterHasGone) {
    Serve(8, 2, 100);  // 2 stars: two flights half a beat apart
    VQPfUIDailyReport* r = Open();
    ASSERT_NE(r, nullptr);
    UntilButton(r);
    Press(r->ButtonStartNextDay());
    // The counter goes while the first icon is in the air.
    eng::Object::Destroy(counter->gameObject());
    // Long enough for the first flight to end and for the second one's turn to pass.
    Seconds(4);
    EXPECT_TRUE(eng::FindObjectsOfType<VQPfUIEffectEnergyCollected>().empty())
        << "no flight is left hanging outside the pool";
    EXPECT_EQ(hub->ObjectPool()->IdleCount(VQObjectPoolItemType::VQPfUIEffectEnergyCollected), 1u);
}

}  // namespace
}  // namespace cafe::test
