// The ledger books each money notice by the record that moved with it, and its check fails where
// money moved that no notice or record explains, or where the day's books disagree. Each case
// moves the running game's records by hand, the way the game's own code does, with amounts of
// its own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Ledger.h"
#include "PlayWorld.h"
#include "engine/core/Engine.h"
#include "engine/events/EventBus.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "support/TempDir.h"

namespace cafe::test {
namespace {

using VQType = VQInteractableType::VQType;
using VQRecipeType = VQInteractableType::VQRecipeType;

constexpr uint64_t kTable = 4711;

// Saves the new money before announcing it, and announces the total, not the amount: the ledger
// compares the notice with the saved record. With `announce` false only the frame-end reading can
// notice the change.
void Pay(float amount, bool announce = true) {
    ArchiveItems& items = *PlayWorld::Items();
    items.SetMoney(items.Money() + amount);
    if (announce) eng::EventBus::Broadcast("EVENT_MONEY_CHANGED", items.Money());
}

struct Case {
    const char* name;
    // Records as they stand before the ledger opens; may be empty.
    std::function<void(ArchiveCityDataWrapper&)> before;
    // Moves money and records; the frame ends after it.
    std::function<void(ArchiveCityDataWrapper&)> act;
    // What Check must return. The sums after it are compared in failing cases too, so they hold
    // what the ledger books, not what would be right.
    bool holds;
    float sales;
    float tips;
    float bought;
    float spent;
};

class LedgerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PlayWorld::Boot(dir.Path(), 3)); }
    // Runs before the fixture's members are destroyed, so the engine is down before the temp
    // folder goes.
    void TearDown() override { eng::Engine::Shutdown(); }
    TempDir dir;
};

// All cases share one running game, so money and the day's books carry over from case to case.
// That works because each ledger measures from its own Open.
TEST_F(LedgerTest, BooksEachNoticeByItsRecordAndFailsOnMoneyNothingExplains) {
    const Case cases[] = {
        {"a sale booked in the day's report", {},
         [](ArchiveCityDataWrapper& cafe) {
             // The income goes in before the notice, so the ledger sees it risen when the money
             // arrives.
             cafe.DailyReport().AddIncomeForSales(VQRecipeType::CoffeeEspresso, 3.65f, false);
             Pay(3.65f);
         },
         true, 3.65f, 0, 0, 0},
        {"cash change overpaid comes off the sale", {},
         [](ArchiveCityDataWrapper& cafe) {
             cafe.DailyReport().AddChangeOverpaidInfo({VQRecipeType::CoffeeEspresso},
                                                      DescriptorElement::VQCustomerType::None, 0.35f, false);
             cafe.DailyReport().AddIncomeForSales(VQRecipeType::CoffeeEspresso, 3.65f, false);
             // The customer's 3.65 less 0.35 too much change: 3.30 reaches the till, and Check
             // expects the same from income less overpaid.
             Pay(3.30f);
         },
         true, 3.30f, 0, 0, 0},
        {"a tip box emptied, its record cleared after the notice", {},
         [](ArchiveCityDataWrapper& cafe) {
             // The tip is added after Open, so only the reading made at the notice shows it
             // waiting.
             cafe.TipBox().AddTip(VQType::CashierDesk_FrontDesk1, 1.25f, false);
             Pay(1.25f);
             cafe.TipBox().ResetTipAsCollected(VQType::CashierDesk_FrontDesk1, false, 1, 0, false);
         },
         true, 0, 1.25f, 0, 0},
        {"a tray tip whose record goes just before the notice",
         [](ArchiveCityDataWrapper& cafe) {
             // Put in place before Open, so that the ledger's first reading already holds the tip.
             auto trash = std::make_shared<ArchiveCityDataTrashData>();
             trash->TableID = kTable;
             trash->ChairIndex = 0;
             trash->CashTip = 0.8f;
             cafe.TrashInTable().SetTrashInfo(kTable, 0, trash, false);
         },
         [](ArchiveCityDataWrapper& cafe) {
             // By the time of the notice the record is gone; the 0.80 is found only in the earlier
             // reading.
             cafe.TrashInTable().RemoveTrashOfChair(kTable, 0, false);
             Pay(0.8f);
         },
         true, 0, 0.8f, 0, 0},
        {"stock bought and booked as an expense", {},
         [](ArchiveCityDataWrapper& cafe) {
             cafe.DailyReport().AddExpenseForOrderedInventory(VQType::FoodIngredient_CoffeeBean, 10.8f, false);
             Pay(-10.8f);
         },
         true, 0, 0, 10.8f, 0},
        {"a service opened, its expense entered after the notice", {},
         [](ArchiveCityDataWrapper& cafe) {
             // At the notice no expense has risen, so the 40 waits. At the frame's end the expense
             // is up by 40 and the payment becomes spent, not stock bought.
             Pay(-40.f);
             cafe.DailyReport().AddExpenseForOpenService(DescriptorElement::VQCafeServiceType::DriveThru, 40.f, false);
         },
         true, 0, 0, 0, 40.f},
        {"money paid out that no expense ever books", {}, [](ArchiveCityDataWrapper&) { Pay(-5.f); }, false, 0, 0, 0, 0},
        {"a service whose expense is entered short of what was paid", {},
         [](ArchiveCityDataWrapper& cafe) {
             // A rise of 30 can't cover the 40 paid, so nothing is booked as spent and the whole
             // 40 ends up unexplained.
             Pay(-40.f);
             cafe.DailyReport().AddExpenseForOpenService(DescriptorElement::VQCafeServiceType::DriveThru, 30.f, false);
         },
         false, 0, 0, 0, 0},
        {"money that moves without a notice", {}, [](ArchiveCityDataWrapper&) { Pay(2.f, false); }, false, 0, 0, 0, 0},
        {"a notice no record explains", {}, [](ArchiveCityDataWrapper&) { Pay(0.75f); }, false, 0, 0, 0, 0},
        {"a sale paid a cent short of its booking", {},
         [](ArchiveCityDataWrapper& cafe) {
             // The risen income makes this a sale of 3.64 with nothing unexplained; Check fails
             // because the report books 3.65, a full cent more.
             cafe.DailyReport().AddIncomeForSales(VQRecipeType::CoffeeEspresso, 3.65f, false);
             Pay(3.64f);
         },
         false, 3.64f, 0, 0, 0},
        {"stock charged other than its booking", {},
         [](ArchiveCityDataWrapper& cafe) {
             // Booked as 12.00 of stock because an expense rose; Check then finds only 10.80 in
             // the report.
             cafe.DailyReport().AddExpenseForOrderedInventory(VQType::FoodIngredient_CoffeeBean, 10.8f, false);
             Pay(-12.f);
         },
         false, 0, 0, 12.f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
        ASSERT_NE(cafe, nullptr);
        // Calling an empty std::function throws, so cases without preparation are skipped here.
        if (c.before) c.before(*cafe);
        // Made anew for each case; its destructor stops the listening before the next one opens.
        Ledger ledger;
        ledger.Open();
        c.act(*cafe);
        // Finishes the frame, which settles waiting payments and picks up money moved without a
        // notice. Check before this would still find the service payment waiting.
        PlayWorld::Step();
        std::string why;
        EXPECT_EQ(ledger.Check(why), c.holds) << why << "\n" << ledger.Text();
        EXPECT_NEAR(ledger.Sales(), c.sales, 0.001);
        EXPECT_NEAR(ledger.Tips(), c.tips, 0.001);
        EXPECT_NEAR(ledger.StockBought(), c.bought, 0.001);
        EXPECT_NEAR(ledger.Spent(), c.spent, 0.001);
        // A failing case with a booked sum fails on totals that disagree, so its unexplained list
        // is empty. A failing case with four zeros, such as the 0.75 notice, must leave an entry
        // there.
        EXPECT_EQ(ledger.Unexplained().empty(), c.holds || c.sales > 0 || c.bought > 0 || c.spent > 0);
    }
}

}  // namespace
}  // namespace cafe::test
