// The front desk played by a player's hands only, from records of a cafe that has just opened at
// its first checkout task: beans on a plate, the espresso priced, the sign turned to open.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "DeskHands.h"
#include "DeskStage.h"
#include "Ledger.h"
#include "PlayDriver.h"
#include "PlayWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/data/static/VQStaticDataTaskInfo.h"
#include "game/data/static/VQStaticDataTipBoxInfo.h"
#include "game/data/static/VQStaticTaskInfoData.h"
#include "support/TempDir.h"

namespace cafe::test {
namespace {

using VQType = VQInteractableType::VQType;
using VQRecipeType = VQInteractableType::VQRecipeType;
using VQTask = VQTaskType::VQTask;

// Cakes on the plate of the stage that sells them.
constexpr int kCakesOnThePlate = 4;
// Customers served at most before the test gives up on seeing both kinds of payment.
constexpr int kMostCustomers = 14;

struct EngineGuard {
    ~EngineGuard() { eng::Engine::Shutdown(); }
};

// The folder outlives the engine, which shuts down before it goes; errors are caught throughout.
class DeskStageTest : public ::testing::Test {
protected:
    // Opens the cafe from `stage`'s records, takes the books and the money as they stand, and
    // puts the player at the front desk.
    void TakeTheDeskOf(const StageRecords& stage) {
        ASSERT_NO_FATAL_FAILURE(OpenTheCafe(dir, seed, stage, first, after));
        items = PlayWorld::Items();
        moneyBefore = items->Money();
        start = PlayWorld::Player()->GetPosition();
        ledger.Open();
        ASSERT_TRUE(TakeTheFrontDesk(why)) << why;
    }
    // Money is compared in whole cents.
    static long Cents(double money) { return std::lround(money * 100); }

    uint32_t seed = PlayDriver::Seed();
    TempDir dir;
    EngineGuard guard;
    eng::Log::Capture errors{eng::LogLevel::Error};
    int first = -1, after = -1;
    ArchiveItems* items = nullptr;
    float moneyBefore = 0;
    eng::Vector3 start{0};
    Ledger ledger;
    DeskRecord& record = TheDeskRecord();
    std::string why;
};

// The first stage runs on each of a few seeds as well as on the one the environment names.
class DeskStageSeedsTest : public DeskStageTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(DeskStageSeedsTest, CardAndCashAtTheDeskWithACoffeeFromTheMachineTakeTheChainPastTheCheckouts) {
    seed = GetParam();
    ASSERT_NO_FATAL_FAILURE(TakeTheDeskOf({}));
    auto enough = [&] {
        return record.Payments(true) >= 1 && record.Payments(false) >= 1 && record.DrinksMade() >= 1 &&
               PlayDriver::TaskIndex() >= after;
    };
    while (!enough() && int(record.takings.size()) < kMostCustomers)
        ASSERT_TRUE(ServeTheNextCustomer(why)) << why;
    ASSERT_TRUE(LeaveTheDesk(why)) << why;
    // Leaving puts the player where a barista stands; the way back into the cafe is open.
    EXPECT_TRUE(PlayDriver::WalkTo(start, 0.5f)) << "the player is shut in behind the counter";

    EXPECT_GE(record.Payments(true), 1) << "no card payment in " << record.takings.size() << " customers";
    EXPECT_GE(record.Payments(false), 1) << "no cash payment in " << record.takings.size() << " customers";
    EXPECT_GE(record.DrinksMade(), 1) << "no drink was made on the machine";
    EXPECT_GE(PlayDriver::TaskIndex(), after) << "the chain stayed at task " << PlayDriver::TaskIndex();
    for (const DeskTaking& taking : record.takings)
        EXPECT_EQ(Cents(taking.amount), Cents(taking.total))
            << (taking.card ? "card" : "cash") << " took " << taking.amount << " on " << taking.total;
    // Tips stay in the tip box until it is emptied: the till rises by the sales alone.
    EXPECT_EQ(Cents(items->Money()), Cents(double(moneyBefore) + record.Sales()))
        << "money went from " << moneyBefore << " to " << items->Money() << " on sales of " << record.Sales();
    // What the hands took is what the game booked.
    EXPECT_TRUE(ledger.Check(why)) << why << "\n" << ledger.Text();
    EXPECT_EQ(Cents(ledger.Sales()), Cents(record.Sales())) << ledger.Text();
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DeskStageSeedsTest, ::testing::Values(PlayDriver::Seed(), 7u, 12345u));

TEST_F(DeskStageTest, TipsLeftAtTheDeskArePaidOutFromTheTipBoxToTheCent) {
    ASSERT_NO_FATAL_FAILURE(TakeTheDeskOf({.tipBox = true}));
    while (Cents(record.TipsLeft()) == 0 && int(record.takings.size()) < kMostCustomers)
        ASSERT_TRUE(ServeTheNextCustomer(why)) << why;
    ASSERT_GT(record.TipsLeft(), 0.f) << "no customer left a tip in " << record.takings.size();
    const float sales = record.Sales();
    EXPECT_EQ(Cents(items->Money()), Cents(double(moneyBefore) + sales))
        << "tips reached the till before the box was emptied";

    ASSERT_TRUE(CollectTheTipBox(why)) << why;
    EXPECT_EQ(Cents(record.tipsCollected), Cents(record.TipsLeft()))
        << "the box paid " << record.tipsCollected << " of the " << record.TipsLeft() << " left in it";
    EXPECT_EQ(Cents(items->Money()), Cents(double(moneyBefore) + sales + record.tipsCollected));
    EXPECT_EQ(PlayWorld::Cafe()->TipBox().GetTip(VQType::CashierDesk_FrontDesk1), 0.f)
        << "the box kept its tips";
    EXPECT_FALSE(CollectTheTipBox(why)) << "an empty box paid out again";
    EXPECT_TRUE(ledger.Check(why)) << why << "\n" << ledger.Text();
    EXPECT_EQ(Cents(ledger.Tips()), Cents(record.tipsCollected)) << ledger.Text();
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}

TEST_F(DeskStageTest, ACakeTakenFromThePlateGoesOverOnTheTrayAndIsPaidFor) {
    ASSERT_NO_FATAL_FAILURE(TakeTheDeskOf({.cakes = kCakesOnThePlate}));
    auto goods = [&] {
        int n = 0;
        for (const DeskTaking& taking : record.takings)
            n += taking.goods;
        return n;
    };
    while (goods() == 0 && int(record.takings.size()) < kMostCustomers)
        ASSERT_TRUE(ServeTheNextCustomer(why)) << why;
    ASSERT_GT(goods(), 0) << "no customer brought a cake in " << record.takings.size();
    for (const DeskTaking& taking : record.takings) {
        if (taking.goods == 0) continue;
        // A cake alone, or with drinks at the fixture's espresso price or dearer.
        EXPECT_GE(Cents(taking.total), Cents(kCakePrice) * taking.goods);
        EXPECT_EQ(Cents(taking.amount), Cents(taking.total));
    }
    EXPECT_EQ(Cents(items->Money()), Cents(double(moneyBefore) + record.Sales()));
    EXPECT_TRUE(ledger.Check(why)) << why << "\n" << ledger.Text();
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}

TEST_F(DeskStageTest, ASlippedPaymentIsTurnedDownAndTheNextTryIsTaken) {
    ASSERT_NO_FATAL_FAILURE(TakeTheDeskOf({}));
    while ((record.Payments(true) == 0 || record.Payments(false) == 0) &&
           int(record.takings.size()) < kMostCustomers) {
        ASSERT_TRUE(ServeTheNextCustomerAfterASlip(why)) << why;
        // Between tries no money moved.
        EXPECT_EQ(Cents(items->Money()), Cents(double(moneyBefore) + record.Sales()));
    }
    EXPECT_GE(record.Payments(true), 1);
    EXPECT_GE(record.Payments(false), 1);
    for (const DeskTaking& taking : record.takings) {
        EXPECT_EQ(Cents(taking.amount), Cents(taking.total)) << (taking.card ? "card" : "cash");
        // A customer who paid the exact cash leaves no change to get wrong.
        if (taking.card) {
            EXPECT_EQ(taking.slips, 1);
        }
    }
    EXPECT_TRUE(ledger.Check(why)) << why << "\n" << ledger.Text();
    EXPECT_EQ(Cents(ledger.Sales()), Cents(record.Sales())) << ledger.Text();
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}

}  // namespace
}  // namespace cafe::test
