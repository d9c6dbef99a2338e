#include "DeskStage.h"

#include <gtest/gtest.h>

#include "DeskHands.h"
#include "PlayDriver.h"
#include "PlayWorld.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/data/static/VQStaticDataTaskInfo.h"
#include "game/data/static/VQStaticDataTipBoxInfo.h"
#include "game/data/static/VQStaticTaskInfoData.h"

namespace cafe::test {

namespace {

using VQType = VQInteractableType::VQType;
using VQRecipeType = VQInteractableType::VQRecipeType;
using VQTask = VQTaskType::VQTask;

// `count` of `type` on the first empty plate that takes them; false when none does.
bool PutOnAnEmptyPlate(ArchiveCityDataWrapper& cafe, VQType type, int count) {
    const VQStaticDataInventoryItemInfoWrapper* inventory =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->InventoryItemInfo() : nullptr;
    if (!inventory) return false;
    for (const auto& [id, shelf] : cafe.StockEtc().GetAllStocks()) {
        if (!shelf) continue;
        for (int plate = 0; plate < shelf->GetPlateCount(); ++plate) {
            if (shelf->GetPlateStockItemCount(plate) > 0 || shelf->GetPlateStockType(plate) != VQType::None ||
                !inventory->CanPlaceInStorage(type, shelf->GetPlateSelfType(plate)))
                continue;
            shelf->SetPlateStockType(plate, type);
            for (int n = 0; n < count; ++n)
                shelf->PushPlateStockItemID(plate, cafe.ID().GetNextInteractableID());
            cafe.StockEtc().Save();
            cafe.ID().Save();
            return true;
        }
    }
    return false;
}

// Beans on an empty plate, the espresso priced, the chain at `taskIndex` and the cafe open: what
// the teaching tasks before the first checkout leave behind.
bool WriteOpenCafeAtTheCheckoutTasks(ArchiveCityDataWrapper& cafe, int taskIndex, const StageRecords& stage) {
    if (!PutOnAnEmptyPlate(cafe, VQType::FoodIngredient_CoffeeBean, kBeansOnThePlate)) return false;
    if (stage.cakes > 0 && !PutOnAnEmptyPlate(cafe, VQType::FoodCake_Chocolate, stage.cakes)) return false;
    cafe.MenuPrice().SetPriceOf(VQRecipeType::CoffeeEspresso, kEspressoPrice, true);
    if (stage.cakes > 0) cafe.MenuPrice().SetPriceOf(VQRecipeType::CakeChocolate, kCakePrice, true);
    while (cafe.Task().GetCurrentWorkingTaskIndex() < taskIndex && !cafe.Task().IsAllTaskCleared())
        cafe.Task().SetCurrentTaskComplete(false);
    cafe.Task().Save();
    cafe.GlobalData().SetCafeOpened(true, false);
    const VQStaticDataTipBoxInfo* tips =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->TipBox() : nullptr;
    if (stage.tipBox && !tips) return false;
    if (stage.tipBox && tips->TipBoxUnlockCafeLevel > cafe.GlobalData().CafeLevel_GetCurrentLevel())
        cafe.GlobalData().CafeLevel_SetCurrentLevel(tips->TipBoxUnlockCafeLevel, false);
    cafe.GlobalData().Save();
    return true;
}

}  // namespace

// The index of the first checkout task in the shipped chain, and the first task after the run of
// checkout tasks that follows it.
bool CheckoutTasks(int& first, int& after) {
    const VQStaticDataTaskInfo* tasks =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->TaskInfo() : nullptr;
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

// Boots a fresh game, writes the open cafe at its first checkout task and rebuilds it, then taps
// the welcome cards away; `first` and `after` bound the run of checkout tasks.
void OpenTheCafe(const TempDir& dir, uint32_t seed, const StageRecords& stage, int& first, int& after) {
    ASSERT_TRUE(PlayWorld::Boot(dir.Path(), seed)) << "the cafe never opened from the splash scene";
    ASSERT_TRUE(CheckoutTasks(first, after)) << "the task chain has no run of checkout tasks";
    ASSERT_NE(PlayWorld::Cafe(), nullptr);
    ASSERT_TRUE(WriteOpenCafeAtTheCheckoutTasks(*PlayWorld::Cafe(), first, stage))
        << "no empty plate takes the stage's stock";
    ASSERT_TRUE(PlayWorld::ReloadCafe()) << "the cafe did not rebuild from its records";
    ASSERT_EQ(PlayDriver::TaskIndex(), first);
    ASSERT_TRUE(PlayDriver::RunUntil(
        [] {
            if (!PlayDriver::InputOn()) PlayDriver::Tap({960, 540});
            return PlayDriver::InputOn();
        },
        30.f))
        << "the welcome cards never let the player move";
    ASSERT_NE(PlayWorld::Items(), nullptr);
    TheDeskRecord().Clear();
}

}  // namespace cafe::test
