// The order-stock stage of a first day, played by a player's hands only: from a cafe whose task
// chain asks for a chocolate cake, the phone is opened from the HUD, a box is bought in the
// store, the delivery is waited for and the delivered box is carried in and emptied onto a plate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "PhoneHands.h"
#include "PlayDriver.h"
#include "PlayWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "support/TempDir.h"

namespace cafe::test {
namespace {

using VQType = VQInteractableType::VQType;
using Action = VQInteractableType::VQInteractionType;

// The stage's own records: where the chain stands and what the player holds.
constexpr int kOrderTaskIndex = 11;
// Money in hand beyond the price of what the stage buys.
constexpr float kMoneyToSpare = 12.5f;
constexpr VQType kCake = VQType::FoodCake_Chocolate;

// Where the first checkouts left the player: working the front desk.
bool TakeTheFrontDesk(std::string& why) {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    VQPfCashierDeskBase* desk = nullptr;
    for (VQPfCashierDeskBase* d : eng::FindObjectsOfType<VQPfCashierDeskBase>())
        if (d->InteractableType() == VQType::CashierDesk_FrontDesk1 && d->gameObject()->activeInHierarchy())
            desk = d;
    if (!player || !desk) {
        why = "no front desk";
        return false;
    }
    // The desk is taken from where the aim reaches it; the counter keeps the player in front.
    if (!PlayDriver::WalkTo(PlayDriver::AimPointOf(*desk), 1.8f)) {
        why = "no walk to the front desk";
        return false;
    }
    if (!PlayDriver::AimAt(desk)) {
        why = "the aim marker never rested on the front desk";
        return false;
    }
    if (!PlayDriver::RunUntil([] { return PlayDriver::TapAction(Action::CashierDesk_StartCheckout); }, 3.f) ||
        !PlayDriver::RunUntil([player] { return player->IsOccupyingCashierDesk(); }, 5.f)) {
        why = "the player did not take the desk; shown: " + PlayDriver::ShownActions();
        return false;
    }
    return true;
}

struct EngineGuard {
    ~EngineGuard() { eng::Engine::Shutdown(); }
};

// The running cafe's records set where a first day stands when it asks for the cake: the chain
// at the order task, the cafe open and the takings of the first checkouts in hand; then the
// cafe is rebuilt from them.
bool PrepareOrderStage(VQType toBuy, int boxes) {
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    ArchiveItems* items = PlayWorld::Items();
    const VQStaticDataInventoryItemInfoWrapper* inventory =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->InventoryItemInfo() : nullptr;
    const auto* row = inventory ? inventory->InventoryInfoItemOf(toBuy) : nullptr;
    if (!cafe || !items || !row) return false;
    while (cafe->Task().GetCurrentWorkingTaskIndex() < kOrderTaskIndex && !cafe->Task().IsAllTaskCleared())
        cafe->Task().SetCurrentTaskComplete(false);
    cafe->Task().Save();
    cafe->GlobalData().SetCafeOpened(true, false);
    cafe->GlobalData().Save();
    items->SetMoney(row->BoxPrice() * float(boxes) + kMoneyToSpare);
    items->Save();
    return PlayWorld::ReloadCafe();
}

// Cakes on plates, as the world shows them and as the records keep them.
struct CakesOnPlates {
    int world = 0;
    int records = 0;
};

CakesOnPlates CountCakes() {
    CakesOnPlates count;
    for (VQPfPlateBase* plate : eng::FindObjectsOfType<VQPfPlateBase>()) {
        const VQPfContainerSpace* space = plate->ContainerSpace();
        if (plate->gameObject()->activeInHierarchy() && space && plate->GetCurrentStockType() == kCake)
            count.world += space->GetCurrentOccupyCount();
    }
    if (ArchiveCityDataWrapper* cafe = PlayWorld::Cafe()) {
        for (const auto& [id, shelf] : cafe->StockEtc().GetAllStocks()) {
            if (!shelf) continue;
            for (int plate = 0; plate < shelf->GetPlateCount(); ++plate)
                if (shelf->GetPlateStockType(plate) == kCake)
                    count.records += shelf->GetPlateStockItemCount(plate);
        }
    }
    return count;
}

class PhoneStageTest : public ::testing::Test {
protected:
    // Boots a fresh game, sets the records at the order task with money for `boxes` of `toBuy`,
    // and taps the welcome cards away.
    void Start(VQType toBuy, int boxes) {
        ASSERT_TRUE(PlayWorld::Boot(dir.Path(), PlayDriver::Seed())) << "the cafe never opened from the splash scene";
        ASSERT_TRUE(PrepareOrderStage(toBuy, boxes)) << "the cafe was not rebuilt at the order task";
        ASSERT_EQ(PlayDriver::TaskIndex(), kOrderTaskIndex);
        ASSERT_TRUE(PlayDriver::RunUntil(
            [] {
                if (!PlayDriver::InputOn()) PlayDriver::Tap({960, 540});
                return PlayDriver::InputOn();
            },
            30.f))
            << "the welcome cards never let the player move";
        ResetMoneySpentOnStock();
    }

    TempDir dir;
    EngineGuard guard;
    eng::Log::Capture errors{eng::LogLevel::Error};
};

TEST_F(PhoneStageTest, AChocolateCakeIsOrderedOnThePhoneDeliveredAndPutOnAPlate) {
    Start(kCake, 1);
    ArchiveItems* items = PlayWorld::Items();
    ASSERT_NE(items, nullptr);
    const float moneyBefore = items->Money();
    const float expenseBefore = PlayWorld::Cafe()->DailyReport().GetTotalExpense();
    const CakesOnPlates cakesBefore = CountCakes();
    std::string why;
    ASSERT_TRUE(TakeTheFrontDesk(why)) << why;

    ASSERT_TRUE(OpenTheOrderApp(why)) << why;
    ASSERT_TRUE(OrderStock(kCake, 1, why)) << why;
    EXPECT_TRUE(CloseTheOrderApp(why)) << why;
    EXPECT_GT(MoneySpentOnStock(), 0.0);
    EXPECT_NEAR(moneyBefore - items->Money(), MoneySpentOnStock(), 0.005)
        << "the money taken differs from the total the cart showed";
    EXPECT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TaskIndex() > kOrderTaskIndex; }, 5.f))
        << "the order left the chain at task " << PlayDriver::TaskIndex();

    ASSERT_TRUE(WaitForTheDeliveryOrUseEnergy(why)) << why;
    EXPECT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TaskIndex() > kOrderTaskIndex + 1; }, 5.f))
        << "the delivery left the chain at task " << PlayDriver::TaskIndex();

    ASSERT_TRUE(UnpackAndStockTheDeliveredBox(why)) << why;
    EXPECT_TRUE(PlayDriver::RunUntil([] { return PlayDriver::TaskIndex() > kOrderTaskIndex + 2; }, 5.f))
        << "stocking the cake left the chain at task " << PlayDriver::TaskIndex();
    EXPECT_TRUE(PlayDriver::InputOn()) << "the player cannot move on after stocking";
    const CakesOnPlates cakesAfter = CountCakes();
    EXPECT_GT(ItemsStockedFromTheLastBox(), 0);
    EXPECT_EQ(cakesAfter.world - cakesBefore.world, ItemsStockedFromTheLastBox()) << "cakes on the plates";
    EXPECT_EQ(cakesAfter.records, cakesAfter.world) << "the plate records and the plates differ";
    EXPECT_NEAR(moneyBefore - items->Money(), MoneySpentOnStock(), 0.005) << "money moved after the purchase";
    EXPECT_NEAR(PlayWorld::Cafe()->DailyReport().GetTotalExpense() - expenseBefore, MoneySpentOnStock(),
                0.005)
        << "the daily report's expenses differ from what was paid";

    // Hands free again for what the chain asks next.
    EXPECT_TRUE(ThrowAwayTheEmptyBox(why)) << why;
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}

TEST_F(PhoneStageTest, TwoTablesFromTheFurnitureTabArriveAsTwoBoxes) {
    constexpr VQType kTable = VQType::Table_TableAnd2Chair;
    Start(kTable, 2);
    ArchiveItems* items = PlayWorld::Items();
    ASSERT_NE(items, nullptr);
    auto tableBoxes = [kTable] {
        int n = 0;
        for (VQPfContainerBox* box : eng::FindObjectsOfType<VQPfContainerBox>()) {
            const VQPfContainerSpace* space = box->ContainerSpace();
            n += space && !space->IsEmpty() && space->CurrentInventoryItemType() == kTable ? 1 : 0;
        }
        return n;
    };
    const int before = tableBoxes();
    const float moneyBefore = items->Money();
    std::string why;
    ASSERT_TRUE(OpenTheOrderApp(why)) << why;
    ASSERT_TRUE(OrderStock(kTable, 2, why)) << why;
    EXPECT_NEAR(moneyBefore - items->Money(), MoneySpentOnStock(), 0.005)
        << "the money taken differs from the total the cart showed";
    ASSERT_TRUE(WaitForTheDeliveryOrUseEnergy(why)) << why;
    EXPECT_EQ(tableBoxes() - before, 2);
    EXPECT_EQ(PlayDriver::TaskIndex(), kOrderTaskIndex) << "a table is not what the chain asked for";
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}

}  // namespace
}  // namespace cafe::test
