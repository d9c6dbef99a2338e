// The front desk played by a player's hands only, from records of a cafe that has just opened at
// its first checkout task: beans on a plate, the espresso priced, the sign turned to open.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "DeskHands.h"
#include "PlayDriver.h"
#include "PlayWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/data/archive/ArchiveCityDataWrapper.h"
#include "game/data/archive/ArchiveItems.h"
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

// The fixture's own prices and counts: a bill with cents, so the keypad types a point and the
// drawer counts coins.
constexpr float kEspressoPrice = 3.65f;
constexpr int kBeansOnThePlate = 12;
// Customers served at most before the test gives up on seeing both kinds of payment.
constexpr int kMostCustomers = 14;

uint32_t Seed() {
    const char* text = std::getenv("CAFE_PLAY_SEED");
    return text && *text ? uint32_t(std::strtoul(text, nullptr, 10)) : 1u;
}

int TaskIndex() {
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    return cafe ? cafe->Task().GetCurrentWorkingTaskIndex() : -1;
}

bool InputOn() {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    return player && player->InputSimulator() && player->InputSimulator()->GetEnabled();
}

struct EngineGuard {
    ~EngineGuard() { eng::Engine::Shutdown(); }
};

// The index of the first checkout task in the shipped chain, and the first task after the run of
// checkout tasks that follows it.
bool CheckoutTasks(int& first, int& after) {
    const VQStaticDataTaskInfo* tasks = VQStaticData::HasInstance() ? VQStaticData::Instance()->TaskInfo() : nullptr;
    if (!tasks) return false;
    first = after = -1;
    for (int i = 0; const VQStaticTaskInfoData* task = tasks->TaskOf(i); ++i) {
        const bool checkout = task->TaskType == VQTask::Task_CheckoutCustomer;
        if (first < 0 && checkout) first = i;
        if (first >= 0 && !checkout) {
            after = i;
            return true;
        }
    }
    return false;
}

// Beans on the first empty plate that takes them, the espresso priced, the chain at `taskIndex`
// and the cafe open: what the teaching tasks before the first checkout leave behind.
bool WriteOpenCafeAtTheCheckoutTasks(ArchiveCityDataWrapper& cafe, int taskIndex, int cafeLevel) {
    const VQStaticDataInventoryItemInfoWrapper* inventory =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->InventoryItemInfo() : nullptr;
    if (!inventory) return false;
    bool placed = false;
    for (const auto& [id, shelf] : cafe.StockEtc().GetAllStocks()) {
        if (!shelf || placed) continue;
        for (int plate = 0; plate < shelf->GetPlateCount() && !placed; ++plate) {
            if (shelf->GetPlateStockItemCount(plate) > 0 ||
                !inventory->CanPlaceInStorage(VQType::FoodIngredient_CoffeeBean, shelf->GetPlateSelfType(plate)))
                continue;
            shelf->SetPlateStockType(plate, VQType::FoodIngredient_CoffeeBean);
            for (int n = 0; n < kBeansOnThePlate; ++n)
                shelf->PushPlateStockItemID(plate, cafe.ID().GetNextInteractableID());
            placed = true;
        }
    }
    if (!placed) return false;
    cafe.StockEtc().Save();
    cafe.ID().Save();
    cafe.MenuPrice().SetPriceOf(VQRecipeType::CoffeeEspresso, kEspressoPrice, true);
    while (cafe.Task().GetCurrentWorkingTaskIndex() < taskIndex && !cafe.Task().IsAllTaskCleared())
        cafe.Task().SetCurrentTaskComplete(false);
    cafe.Task().Save();
    cafe.GlobalData().SetCafeOpened(true, false);
    if (cafeLevel > cafe.GlobalData().CafeLevel_GetCurrentLevel()) cafe.GlobalData().CafeLevel_SetCurrentLevel(cafeLevel, false);
    cafe.GlobalData().Save();
    return true;
}

// Boots a fresh game, writes the open cafe at its first checkout task and rebuilds it, then taps
// the welcome cards away; `first` and `after` bound the run of checkout tasks. With `tipBox` the
// cafe has reached the level at which the desk's tip box stands.
void OpenTheCafe(const TempDir& dir, bool tipBox, int& first, int& after) {
    ASSERT_TRUE(PlayWorld::Boot(dir.Path(), Seed())) << "the cafe never opened from the splash scene";
    ASSERT_TRUE(CheckoutTasks(first, after)) << "the task chain has no run of checkout tasks";
    ASSERT_NE(PlayWorld::Cafe(), nullptr);
    const VQStaticDataTipBoxInfo* tips = VQStaticData::HasInstance() ? VQStaticData::Instance()->TipBox() : nullptr;
    ASSERT_TRUE(tips || !tipBox);
    const int cafeLevel = tipBox ? tips->TipBoxUnlockCafeLevel : 1;
    ASSERT_TRUE(WriteOpenCafeAtTheCheckoutTasks(*PlayWorld::Cafe(), first, cafeLevel)) << "no plate takes beans";
    ASSERT_TRUE(PlayWorld::ReloadCafe()) << "the cafe did not rebuild from its records";
    ASSERT_EQ(TaskIndex(), first);
    ASSERT_TRUE(PlayDriver::RunUntil(
        [] {
            if (!InputOn()) PlayDriver::Tap({960, 540});
            return InputOn();
        },
        30.f))
        << "the welcome cards never let the player move";
    ASSERT_NE(PlayWorld::Items(), nullptr);
    TheDeskRecord().Clear();
}

// The folder outlives the engine, which shuts down before it goes; errors are caught throughout.
class DeskStageTest : public ::testing::Test {
protected:
    TempDir dir;
    EngineGuard guard;
    eng::Log::Capture errors{eng::LogLevel::Error};
    int first = -1, after = -1;
};

TEST_F(DeskStageTest, CardAndCashAtTheDeskWithACoffeeFromTheMachineTakeTheChainPastTheCheckouts) {
    ASSERT_NO_FATAL_FAILURE(OpenTheCafe(dir, false, first, after));
    ArchiveItems* items = PlayWorld::Items();
    ASSERT_NE(items, nullptr);
    const float moneyBefore = items->Money();
    DeskRecord& record = TheDeskRecord();

    std::string why;
    ASSERT_TRUE(TakeTheFrontDesk(why)) << why;
    auto enough = [&] {
        return record.Payments(true) >= 1 && record.Payments(false) >= 1 && record.DrinksMade() >= 1 &&
               TaskIndex() >= after;
    };
    while (!enough() && int(record.takings.size()) < kMostCustomers) ASSERT_TRUE(ServeTheNextCustomer(why)) << why;
    ASSERT_TRUE(LeaveTheDesk(why)) << why;

    EXPECT_GE(record.Payments(true), 1) << "no card payment in " << record.takings.size() << " customers";
    EXPECT_GE(record.Payments(false), 1) << "no cash payment in " << record.takings.size() << " customers";
    EXPECT_GE(record.DrinksMade(), 1) << "no drink was made on the machine";
    EXPECT_GE(TaskIndex(), after) << "the chain stayed at task " << TaskIndex();
    for (const DeskTaking& taking : record.takings)
        EXPECT_EQ(std::lround(taking.amount * 100), std::lround(taking.total * 100))
            << (taking.card ? "card" : "cash") << " took " << taking.amount << " on " << taking.total;
    // Tips stay in the tip box until it is emptied: the till rises by the sales alone.
    EXPECT_EQ(std::lround(double(items->Money()) * 100), std::lround(double(moneyBefore + record.Sales()) * 100))
        << "money went from " << moneyBefore << " to " << items->Money() << " on sales of " << record.Sales();
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}

TEST_F(DeskStageTest, TipsLeftAtTheDeskArePaidOutFromTheTipBoxToTheCent) {
    ASSERT_NO_FATAL_FAILURE(OpenTheCafe(dir, true, first, after));

    ArchiveItems* items = PlayWorld::Items();
    const float moneyBefore = items->Money();
    DeskRecord& record = TheDeskRecord();
    std::string why;
    ASSERT_TRUE(TakeTheFrontDesk(why)) << why;
    while (std::lround(record.TipsLeft() * 100) == 0 && int(record.takings.size()) < kMostCustomers)
        ASSERT_TRUE(ServeTheNextCustomer(why)) << why;
    ASSERT_GT(record.TipsLeft(), 0.f) << "no customer left a tip in " << record.takings.size();
    const float sales = record.Sales();
    EXPECT_EQ(std::lround(double(items->Money()) * 100), std::lround(double(moneyBefore + sales) * 100))
        << "tips reached the till before the box was emptied";

    ASSERT_TRUE(CollectTheTipBox(why)) << why;
    EXPECT_EQ(std::lround(record.tipsCollected * 100), std::lround(record.TipsLeft() * 100))
        << "the box paid " << record.tipsCollected << " of the " << record.TipsLeft() << " left in it";
    EXPECT_EQ(std::lround(double(items->Money()) * 100),
              std::lround(double(moneyBefore + sales + record.tipsCollected) * 100));
    EXPECT_EQ(PlayWorld::Cafe()->TipBox().GetTip(VQType::CashierDesk_FrontDesk1), 0.f) << "the box kept its tips";
    EXPECT_FALSE(CollectTheTipBox(why)) << "an empty box paid out again";
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}

}  // namespace
}  // namespace cafe::test
