// The chain's economy forecast: its rules on small tables of its own, then the shipped tables
// against what the chain play test measured (tests/data/chain/seed-N.json).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/helpers/Define.h"
#include "game/data/static/VQStaticDataLoader.h"
#include "tools/balance/ChainEconomy.h"
#include "tools/balance/ChainMeasure.h"

namespace cafe::balance {
namespace {

using Task = VQTaskType::VQTask;

// --- small tables of the test's own ---

constexpr const char* kTasks = R"({"_tasks": [
  {"TaskType": "Task_OpenCafe", "TotalCount": 1},
  {"TaskType": "Task_OrderInventory", "TotalCount": 1, "TargetInteractableType": "FoodIngredient_CoffeeBean"},
  {"TaskType": "Task_OrderInventory", "TotalCount": 1, "TargetInteractableType": "Table_TableAnd2Chair"},
  {"TaskType": "Task_HireStaffTemporarily", "TotalCount": 1, "TargetStaffType": "Barista1"},
  {"TaskType": "Task_HireStaffTemporarily", "TotalCount": 1, "TargetStaffType": "Barista1"},
  {"TaskType": "Task_CheckoutCustomer", "TotalCount": 1, "TargetRecipeType": "CoffeeLatte"},
  {"TaskType": "Task_UnlockServicePack", "TotalCount": 1, "TargetOrderAppServiceType": "StaffPack"},
  {"TaskType": "Task_HireStaffPermanantly", "TotalCount": 1, "TargetStaffType": "Barista1"},
  {"TaskType": "Task_UpgradeStaff", "TotalCount": 1, "TargetStaffType": "Barista1"},
  {"TaskType": "Task_UpgradeStaff", "TotalCount": 1, "TargetStaffType": "Barista1"},
  {"TaskType": "Task_OpenDriveThru", "TotalCount": 1},
  {"TaskType": "Task_OpenDelivery", "TotalCount": 1}
]})";

// One box holds as many units as its layout has slots, so the price of ordering beans is 0.5 x 12
// = 6. That 6 comes back in the pricing table and in the restocking test, so changing the unit
// price or the layout here shifts both.
constexpr const char* kFood = R"({"_inventoryItems": [
  {"Inventory": "FoodIngredient_CoffeeBean", "SpaceType": "Space4x3Narrow", "UnitPrice": 0.5, "UnlockCafeLevel": 1}
]})";
// The 90 is the largest purchase among the first day's orders. With the beans' 6 it makes the 96
// that the restocking test takes off a measured day.
constexpr const char* kFurniture = R"({"_inventoryItems": [
  {"Inventory": "Table_TableAnd2Chair", "SpaceType": "Space1x1", "UnitPrice": 90, "UnlockCafeLevel": 2}
]})";
// One free trial and two temporary hires in the chain make the first hire free and the second cost
// 7 energy. UpgradeInfo starts with the level a hire begins at, priced 0, so the two trainings in
// the chain read the second and third entries, 110 and 230.
constexpr const char* kStaff = R"({"_staffInfo": [
  {"StaffType": "Barista1", "MaxFreeTrialCount": 1, "UnlockCafeLevel": 3, "PermanantHireEnergyPrice": 40,
   "TemporaryHireEnergyPrice": 7,
   "UpgradeInfo": [{"UpgradePrice": 0, "StaffSpeed": 1}, {"UpgradePrice": 110, "StaffSpeed": 1.2},
                   {"UpgradePrice": 230, "StaffSpeed": 1.4}]}
]})";
// The checkout task has no price of its own. Its level 2 comes from this recipe's unlock level.
constexpr const char* kRecipes = R"({"_recipes": [
  {"RecipeType": "CoffeeLatte", "UnlockCafeLevel": 2,
   "Ingredients": [{"IngredientType": "FoodIngredient_CoffeeBean", "IngredientCount": 1}]}
]})";
constexpr const char* kPacks = R"({"_serviceInfo": [
  {"ServiceType": "StaffPack", "EnergyPerOne": 25, "UnlockCafeLevel": 2}
]})";
// These are the two dearest steps and they close the chain. At 300 and 450 they make the forecast
// wait for money, and their levels 4 and 5 make it wait for progress as well.
constexpr const char* kServices = R"({"_cafeServices": [
  {"CafeServiceType": "DriveThru", "OpeningCost": 300, "UnlockCafeLevel": 4},
  {"CafeServiceType": "Delivery", "OpeningCost": 450, "UnlockCafeLevel": 5}
]})";
// The bounds are small on purpose of scale: 20 customers or 100 in sales already reach the top of
// a factor, so a test can put a day under or over a bound with plain numbers.
constexpr const char* kRating = R"({"_ratingFactor": [
  {"RatingFactor": "TotalCustomer", "MinValue": 0, "MaxValue": 20},
  {"RatingFactor": "TotalSales", "MinValue": 0, "MaxValue": 100},
  {"RatingFactor": "MenuVariety", "MinValue": 0, "MaxValue": 29},
  {"RatingFactor": "CafeSize", "MinValue": 0, "MaxValue": 2},
  {"RatingFactor": "CafeDecoration", "MinValue": 0, "MaxValue": 8}
]})";
// Both sections cost nothing, so opening one takes no money away from a chain step. The second one
// still waits for level 3.
constexpr const char* kSections = R"({"_cafeSections": [
  {"SectionLevel": 1, "UnlockCafeLevel": 1, "PurchasePrice": 0},
  {"SectionLevel": 2, "UnlockCafeLevel": 3, "PurchasePrice": 0}
]})";

// Builds the tables in memory, so these tests depend on neither the shipped files nor a folder.
// The checks are EXPECT and not ASSERT because the function returns a value, and a gtest ASSERT
// can be used just in functions returning void.
VQStaticDataAssets FixtureTables() {
    VQStaticDataAssets assets;
    VQStaticDataReport report;
    const std::pair<std::string_view, const char*> files[] = {
        {VQStaticDataLoader::kTaskInfoFile, kTasks},         {VQStaticDataLoader::kInventoryFoodFile, kFood},
        {VQStaticDataLoader::kInventoryFunitureFile, kFurniture}, {VQStaticDataLoader::kStaffInfoFile, kStaff},
        {VQStaticDataLoader::kRecipeInfoFile, kRecipes},     {VQStaticDataLoader::kOrderAppServiceFile, kPacks},
        {VQStaticDataLoader::kCafeServiceFile, kServices},   {VQStaticDataLoader::kCafeRatingFile, kRating},
        {VQStaticDataLoader::kCafeSectionFile, kSections},
    };
    // The tables go into the same assets and share one report, so a complaint about any of them is
    // still there for the check after the loop. The file name is streamed to tell which table
    // failed to load.
    for (const auto& [file, text] : files)
        EXPECT_TRUE(VQStaticDataLoader::LoadTable(assets, file, text, report)) << file;
    // A table may load and still leave remarks in the report. An empty report is demanded too, so
    // a mistyped field in a fixture shows up here and not as an odd price in a later test.
    EXPECT_TRUE(report.IsEmpty()) << report.ToString();
    return assets;
}

// A measured day with the given pace; the rest of its fields do not steer the forecast.
MeasuredDay Day(int day, int checkouts, float sales, float stock, int taskAtClose) {
    // The money spent apart from stock is no parameter here. A test that needs it sets the field
    // on the finished day, as the restocking test does.
    MeasuredDay d;
    d.day = day;
    d.checkouts = checkouts;
    d.sales = sales;
    d.stockBought = stock;
    d.taskIndex = taskAtClose;
    return d;
}

// Walks the fixture chain task by task and compares level, money, energy and the open-hours flag.
// Two pairs of rows name the same task twice (the temporary hires 3 and 4, the trainings 8 and 9),
// which shows that a price depends on what came earlier in the chain and not just on the task's
// own entry.
TEST(ChainEconomy, EachTaskIsPricedFromItsOwnTable) {
    const ChainEconomy economy(FixtureTables());
    struct Case {
        int task;
        int level;
        float money;
        int energy;
        bool whileOpen;
        const char* why;
    };
    // The rows follow the order of kTasks, and the first number is the task's index there.
    // Inserting a task into the chain moves the rows after it.
    const Case cases[] = {
        {0, 1, 0, 0, false, "opening the cafe is free"},
        {1, 1, 6.f, 0, false, "a box: the unit price times the layout's twelve slots"},
        {2, 2, 90.f, 0, false, "furniture: one to a box, at its unlock level"},
        {3, 3, 0, 0, false, "the first day's hire of a member is a free trial"},
        {4, 3, 0, 7, false, "the next one costs the day's price"},
        {5, 2, 0, 0, true, "a checkout waits for the recipe's level and for customers"},
        {6, 2, 0, 25, false, "a pack costs its energy"},
        {7, 3, 0, 40, false, "a permanent hire costs its energy"},
        {8, 3, 110.f, 0, false, "the first training takes the hire from level 1 to 2"},
        {9, 3, 230.f, 0, false, "the next one from 2 to 3"},
        {10, 4, 300.f, 0, false, "the drive-through's opening cost"},
        {11, 5, 450.f, 0, false, "delivery's opening cost"},
    };
    // Ties the number of rows to the chain's length, so a task added to the fixture without a row
    // here stops the test instead of going unpriced.
    ASSERT_EQ(economy.TaskCount(), int(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const ChainStepCost cost = economy.CostOf(c.task);
        EXPECT_EQ(cost.level, c.level);
        EXPECT_FLOAT_EQ(cost.money, c.money);
        EXPECT_EQ(cost.energy, c.energy);
        EXPECT_EQ(cost.whileOpen, c.whileOpen);
    }
    EXPECT_EQ(economy.CostOf(99).money, 0.f) << "past the chain: nothing";
}

// What every forecast must keep: a task is done only at its level, with its money (keeping the
// day's restocking) and its energy; a day the chain stands still, its next task was out of reach;
// a day's energy grows by its stars, and the stars are 1 to 5.
void ExpectForecastKeepsTheRules(const ChainEconomy& economy, const ChainMeasure& measure, const Forecast& f) {
    // The checks at the end read the last day, so an empty forecast must not get that far. A
    // failing ASSERT leaves this helper alone; the calling test goes on after it.
    ASSERT_FALSE(f.days.empty());
    // The stall is counted again here from the days themselves and then compared with the
    // forecast's own figure.
    int stall = 0, longest = 0;
    int energyBefore = 0;
    for (size_t i = 0; i < f.days.size(); ++i) {
        const ForecastDay& d = f.days[i];
        SCOPED_TRACE("day " + std::to_string(d.day));
        // A day stores the task it closed on, so the day's first task is the one the day before
        // closed on. The first day begins at task 0.
        const int morning = i == 0 ? 0 : f.days[i - 1].taskIndex;
        int spentEnergy = 0;
        // The closing index is the next task to do, not the last one done. A day that began at 3
        // and closed at 8 did tasks 3 to 7, and their energy is added up for the balance below.
        for (int t = morning; t < d.taskIndex; ++t) {
            const ChainStepCost cost = economy.CostOf(t);
            EXPECT_GE(d.level, cost.level) << "task " << t << " done below its level";
            spentEnergy += cost.energy;
        }
        EXPECT_GE(d.money, 0.f);
        EXPECT_GE(d.energy, 0);
        // Past the last task there is no next step to look up. The day that ends the chain is
        // therefore held to the level, non-negative and measured-day checks, but not to the star
        // range or the energy balance.
        if (d.taskIndex < economy.TaskCount()) {
            EXPECT_GE(d.stars, 1);
            EXPECT_LE(d.stars, 5);
            if (d.taskIndex == morning) {
                const ChainStepCost next = economy.CostOf(d.taskIndex);
                // One reason is enough: level, energy or money. For money, the rest after paying
                // must still cover the day's stock: with 310 in hand, a step of 300 and stock of
                // 30, just 10 would remain, so waiting is right. A step that costs no money cannot
                // be held back by the stock.
                const bool outOfReach = d.level < next.level || d.energy < next.energy ||
                                        (next.money > 0 && d.money - next.money < d.stockBought);
                EXPECT_TRUE(outOfReach) << "task " << d.taskIndex << " was in reach and not done";
            }
            // Energy carries over from day to day, and the first day starts from the amount given
            // at install. A day that starts with 50, pays 25 for a pack and earns 3 stars must
            // close with 28.
            const int start = i == 0 ? Define::DefaultEnergyAtGameInstall : energyBefore;
            EXPECT_EQ(d.energy, start - spentEnergy + d.stars);
        }
        // Has to come after the balance check, which still needs the previous day's closing
        // energy.
        energyBefore = d.energy;
        // Any task done resets the run. Days closing at 3, 8, 8, 8 and 11 hold two standing days
        // in a row, so the longest stall is 2.
        stall = d.taskIndex == morning ? stall + 1 : 0;
        longest = std::max(longest, stall);
        // Measured days are numbered from 1, so the count of days is itself a valid number.
        EXPECT_GE(d.measuredDay, 1);
        EXPECT_LE(d.measuredDay, int(measure.days.size()));
    }
    EXPECT_EQ(f.longestStall, longest);
    // A finish day is optional. When there is one, the forecast must end on that very day with the
    // chain's index at its end, so no days may follow it.
    if (f.finishDay) {
        EXPECT_EQ(*f.finishDay, f.days.back().day);
        EXPECT_EQ(f.days.back().taskIndex, economy.TaskCount());
    }
}

// Runs the whole fixture chain under the common rules, then asks that it ends, and not on the
// first day.
TEST(ChainEconomy, TheFixtureChainIsBoughtStepByStepAsLevelsMoneyAndEnergyAllow) {
    const ChainEconomy economy(FixtureTables());
    ChainMeasure measure;
    measure.seed = 4;
    // The play closes its last day at 11, with delivery still undone. The forecast therefore has
    // to go beyond where the measured play stood to finish.
    measure.days = {Day(1, 12, 40, 10, 6), Day(2, 25, 90, 25, 9), Day(3, 30, 120, 30, 11)};
    const Forecast f = economy.Run(measure, 30);
    ExpectForecastKeepsTheRules(economy, measure, f);
    // The finish day is read right after this, so a missing one must end the test. The message
    // names the step the forecast stopped at.
    ASSERT_TRUE(f.finishDay.has_value()) << f.stoppedAt;
    // Delivery alone costs more than the start money keeps after the earlier steps: it takes days.
    EXPECT_GT(*f.finishDay, 1);
}

// Shows how a forecast day chooses its pace: by the task it begins with, not by its own number.
// Mornings from task 8 on take the mean of two measured days; earlier ones after the first day
// take day 2.
TEST(ChainEconomy, ADayReplaysTheMeasuredDaysThatBeganWhereTheChainStands) {
    const ChainEconomy economy(FixtureTables());
    ChainMeasure measure;
    // Day 2 of the play began at task 3; days 3 and 4 both began at task 8, one busy, one quiet.
    measure.days = {Day(1, 10, 30, 5, 3), Day(2, 20, 60, 10, 8), Day(3, 40, 160, 20, 8), Day(4, 3, 4, 0, 8)};
    const Forecast f = economy.Run(measure, 12);
    ASSERT_GE(f.days.size(), 3u);
    EXPECT_EQ(f.days[0].measuredDay, 1);
    EXPECT_EQ(f.days[0].checkouts, 10);
    // How far the forecast gets each day depends on its money and energy. The flag makes sure that
    // the branch with the mean was really reached, since otherwise the test could pass without
    // checking it.
    bool sawTheMean = false;
    for (size_t i = 1; i < f.days.size(); ++i) {
        const int morning = f.days[i - 1].taskIndex;
        SCOPED_TRACE("day " + std::to_string(f.days[i].day) + " began at task " + std::to_string(morning));
        if (morning >= 8) {
            // The mean of the two days that began there: (40 + 3) / 2 rounded, (160 + 4) / 2.
            EXPECT_EQ(f.days[i].measuredDay, 3);
            EXPECT_EQ(f.days[i].checkouts, 22);
            EXPECT_FLOAT_EQ(f.days[i].sales, 82.f);
            sawTheMean = true;
        } else {
            EXPECT_EQ(f.days[i].measuredDay, 2);
            EXPECT_EQ(f.days[i].checkouts, 20);
        }
    }
    EXPECT_TRUE(sawTheMean) << "the forecast never reached task 8";
}

// A measured day's stock expense also holds the goods the chain itself ordered. The forecast pays
// for those as tasks, so leaving them in the restocking would charge them twice.
TEST(ChainEconomy, RestockingIsTheMeasuredDaysExpensesLessWhatTheChainBoughtThatDay) {
    const ChainEconomy economy(FixtureTables());
    ChainMeasure measure;
    // Day 1 ordered the beans (6) and the table (90) besides 24 of stock; day 2 trained the
    // barista twice (110, 230) and opened the drive-through (300), booked apart, besides 30.
    measure.days = {Day(1, 10, 30, 120, 3), Day(2, 20, 60, 30, 11)};
    // 110 + 230 + 300 = 640, the money steps among tasks 3 to 10. Because this sum stands in its
    // own field, day 2's stock of 30 has nothing to lose and must come out as 30.
    measure.days[1].spent = 640;
    const Forecast f = economy.Run(measure, 3);
    ASSERT_GE(f.days.size(), 2u);
    // Makes sure the day replays the measured day the expected figure was worked out from, before
    // that figure is compared.
    ASSERT_EQ(f.days[0].measuredDay, 1);
    EXPECT_FLOAT_EQ(f.days[0].stockBought, 24.f);
    ASSERT_EQ(f.days[1].measuredDay, 2);
    EXPECT_FLOAT_EQ(f.days[1].stockBought, 30.f);
}

TEST(ChainEconomy, AQuietDayEarnsFewerStarsThanABusyOne) {
    const ChainEconomy economy(FixtureTables());
    ChainMeasure quiet, busy;
    // Two customers of 20 and sales of 5 out of 100 stay near the bottom of both factors.
    quiet.days = {Day(1, 2, 5, 0, 0)};
    // Forty customers and sales of 200 are twice the upper bounds, so both factors are at their
    // top. Neither day does a task, which leaves the pace as the difference between the two.
    busy.days = {Day(1, 40, 200, 0, 0)};
    const Forecast q = economy.Run(quiet, 1);
    const Forecast b = economy.Run(busy, 1);
    ASSERT_EQ(q.days.size(), 1u);
    ASSERT_EQ(b.days.size(), 1u);
    // The open sections count for every day; customers and sales over their bounds add the rest.
    EXPECT_EQ(q.days[0].stars, 2);
    EXPECT_EQ(b.days[0].stars, 4) << "no decoration: the fifth star stays out of reach";
    EXPECT_GT(b.days[0].tips, q.days[0].tips);
}

// Reads a good file in two forms, then a row of broken ones that must each be refused with a
// message naming the cause.
TEST(ChainMeasure, AMeasuredFileIsReadOrRefusedWithItsReason) {
    // This day leaves out "spent" while the next one has it, so one file covers both the optional
    // field's default and its value.
    const std::string day1 =
        R"({"day":1,"checkouts":30,"sales":95.5,"tips":9,"deliveries":4,"rewards":110,"stockBought":22.4,)"
        R"("level":5,"money":420,"energy":118,"stars":2,"taskIndex":21})";
    const std::string day2 =
        R"({"day":2,"checkouts":41,"sales":150,"tips":14,"deliveries":6,"rewards":90,"stockBought":40,"spent":400,)"
        R"("level":7,"money":380,"energy":90,"stars":3,"taskIndex":38})";
    ChainMeasure m;
    std::string error;
    // A null finish day means the play stopped before the chain's end, which is read as an empty
    // optional and not as day 0.
    ASSERT_TRUE(ChainMeasure::Parse(R"({"seed":3,"finishDay":null,"days":[)" + day1 + "," + day2 + "]}", m, error))
        << error;
    EXPECT_EQ(m.seed, 3u);
    EXPECT_FALSE(m.finishDay.has_value());
    ASSERT_EQ(m.days.size(), 2u);
    EXPECT_EQ(m.days[1].checkouts, 41);
    EXPECT_FLOAT_EQ(m.days[0].stockBought, 22.4f);
    EXPECT_FLOAT_EQ(m.days[0].spent, 0.f) << "a file without the services' money books none";
    EXPECT_FLOAT_EQ(m.days[1].spent, 400.f);
    EXPECT_EQ(m.days[1].taskIndex, 38);
    ASSERT_TRUE(ChainMeasure::Parse(R"({"seed":3,"finishDay":2,"days":[)" + day1 + "," + day2 + "]}", m, error));
    // An empty optional is unequal to any number, so this one comparison checks both that the day
    // is there and that it is 2.
    EXPECT_EQ(m.finishDay, 2);

    struct Bad {
        std::string text;
        const char* reason;
    };
    // Each text is meant to break one rule, so that the reason found belongs to that rule. For
    // example, a finish day of 3 is refused with one measured day, while 2 was accepted above with
    // two.
    const Bad bad[] = {
        {"not json", "no JSON object"},
        {R"({"seed":1,"days":[]})", "lists no day"},
        {R"({"days":[)" + day1 + "]}", "\"seed\""},
        {R"({"seed":1,"days":[)" + day2 + "]}", "stands where day 1 belongs"},
        {R"({"seed":1,"days":[{"day":1}]})", "\"checkouts\""},
        {R"({"seed":1,"finishDay":3,"days":[)" + day1 + "]}", "after the last measured day"},
        {R"({"seed":1,"finishDay":"soon","days":[)" + day1 + "]}", "\"finishDay\""},
        {R"({"seed":1,"days":[{"day":1,"checkouts":-4,"sales":1,"tips":0,"deliveries":0,"rewards":0,)"
         R"("stockBought":0,"level":1,"money":1,"energy":1,"stars":1,"taskIndex":0}]})",
         "\"checkouts\" is no count"},
        {R"({"seed":1,"days":[{"day":1,"checkouts":4,"sales":-1,"tips":0,"deliveries":0,"rewards":0,)"
         R"("stockBought":0,"level":1,"money":1,"energy":1,"stars":1,"taskIndex":0}]})",
         "negative amount"},
        {R"({"seed":1,"days":[{"day":1,"checkouts":4,"sales":1,"tips":0,"deliveries":0,"rewards":0,)"
         R"("stockBought":0,"spent":"a lot","level":1,"money":1,"energy":1,"stars":1,"taskIndex":0}]})",
         "\"spent\""},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.text);
        // The same string serves each row. Clearing it keeps the last row's reason from passing as
        // this one's.
        error.clear();
        EXPECT_FALSE(ChainMeasure::Parse(b.text, m, error));
        // Looks for a part of the message, so the wording around the reason is free to change.
        EXPECT_NE(error.find(b.reason), std::string::npos) << error;
    }
    EXPECT_FALSE(ChainMeasure::Load("/nonexistent/seed-1.json", m, error));
}

// --- the shipped tables against the measured plays ---

struct Measured {
    std::string file;
    ChainMeasure measure;
};

// Collects the measured plays for the tests on the shipped tables. An empty list is a possible
// result, and each caller decides what it means.
std::vector<Measured> MeasuredPlays() {
    std::vector<Measured> out;
    const std::filesystem::path dir = std::filesystem::path(CAFE_TEST_DATA_DIR) / "chain";
    // With an error code, opening a missing folder gives an empty range instead of an exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".json") continue;
        Measured m{entry.path().filename().string(), {}};
        std::string error;
        EXPECT_TRUE(ChainMeasure::Load(entry.path().string(), m.measure, error)) << m.file << ": " << error;
        out.push_back(std::move(m));
    }
    // A directory is listed in no fixed order. Sorting by file name keeps the printed tables and
    // failures in the same order on each run.
    std::sort(out.begin(), out.end(), [](const Measured& a, const Measured& b) { return a.file < b.file; });
    return out;
}

// Loads the tables from the source assets and moves them into the economy, so the caller gets an
// object that stands on its own.
ChainEconomy ShippedEconomy() {
    VQStaticDataAssets tables;
    std::string error;
    EXPECT_TRUE(ChainEconomy::LoadTables(CAFE_SOURCE_ASSETS, tables, error)) << error;
    return ChainEconomy(std::move(tables));
}

void Print(const std::string& file, const Forecast& f, const ChainMeasure& m) {
    // A finish day of -1 means that the chain was not finished, in the forecast or in the play.
    std::printf("%s: forecast day %d, play test day %d, longest stall %d\n", file.c_str(), f.finishDay.value_or(-1),
                m.finishDay.value_or(-1), f.longestStall);
    // The "rates" column holds the measured day whose pace the forecast day replays.
    std::printf("  day rates checkouts   sales level   money energy stars task\n");
    for (const ForecastDay& d : f.days)
        std::printf("  %3d %5d %9d %7.2f %5d %7.2f %6d %5d %4d\n", d.day, d.measuredDay, d.checkouts, d.sales, d.level,
                    d.money, d.energy, d.stars, d.taskIndex);
}

TEST(ShippedBalance, TheChainEndsInEightToTwelveDaysWithoutAdsAndNeverStandsStillMoreThanTwoDays) {
    const std::vector<Measured> plays = MeasuredPlays();
    // Without this, an empty folder would skip the loop below and leave its claims unchecked.
    ASSERT_FALSE(plays.empty()) << "no measured play of the chain in tests/data/chain";
    const ChainEconomy economy = ShippedEconomy();
    int finished = 0;
    for (const Measured& play : plays) {
        SCOPED_TRACE(play.file);
        const Forecast f = economy.Run(play.measure);
        Print(play.file, f, play.measure);
        ExpectForecastKeepsTheRules(economy, play.measure, f);
        // Stands before the skip below, so even a play that stopped short must give a forecast
        // that reaches the chain's end. It is just the limits on days and stall that such a play
        // is spared.
        ASSERT_TRUE(f.finishDay.has_value()) << "the chain stops at " << f.stoppedAt;
        // A play that stopped short measured no day past its stop: its last day's pace, repeated,
        // is no pace of the game, so the claims rest on the plays that reached the chain's end.
        if (!play.measure.finishDay) continue;
        ++finished;
        EXPECT_GE(*f.finishDay, 8);
        EXPECT_LE(*f.finishDay, 12);
        EXPECT_LE(f.longestStall, 2);
    }
    // Plays that stopped short are passed over, so this fails when the limits above were checked
    // against none.
    EXPECT_GT(finished, 0) << "no measured play reached the chain's end";
}

// Compares the forecast with the play it was fed from, where the test above compares it with fixed
// limits.
TEST(ShippedBalance, TheForecastFinishesWithinTwoDaysOfThePlayTest) {
    const ChainEconomy economy = ShippedEconomy();
    int compared = 0;
    for (const Measured& play : MeasuredPlays()) {
        if (!play.measure.finishDay) continue;
        SCOPED_TRACE(play.file);
        const Forecast f = economy.Run(play.measure);
        ASSERT_TRUE(f.finishDay.has_value()) << "the chain stops at " << f.stoppedAt;
        // The distance counts both ways: for a play that ended on day 10, a forecast of 8 to 12
        // days passes.
        EXPECT_LE(std::abs(*f.finishDay - *play.measure.finishDay), 2)
            << "forecast day " << *f.finishDay << ", play test day " << *play.measure.finishDay;
        ++compared;
    }
    // Having nothing to compare is reported as skipped here, while the test before this one fails
    // in the same situation.
    if (compared == 0) GTEST_SKIP() << "no measured play in tests/data/chain reached the chain's end";
}

}  // namespace
}  // namespace cafe::balance
