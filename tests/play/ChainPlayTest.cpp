// A fresh game played from its splash scene through its whole task chain, day after day at the
// cafe's own time speed, by a player's hands only: every task the chain sets is done by touches
// (the stock and the furniture bought on the phone, carried in and placed, staff hired, services
// opened, customers served at the desk and at the drive-through window), and between tasks the
// player serves at the front desk to earn what the next one costs. No advert is watched. Each day
// the driver closes the cafe, reads the report against the books, starts the next morning and
// loads the records again in a program of its own; it prints one line a day.
//
// Too slow under the sanitizers: it runs on optimised builds, once per seed (CAFE_PLAY_SEED).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "ChainHands.h"
#include "DayDriver.h"
#include "DayEndHands.h"
#include "DeskHands.h"
#include "Ledger.h"
#include "PhoneHands.h"
#include "PlayDriver.h"
#include "PlayWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/data/static/VQStaticDataTaskInfo.h"
#include "game/data/vocabulary/VQTaskType.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPriceItem.h"
#include "game/orderapp/shell/VQPfUIOrderApp.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/machines/VQPfCoffeeMachine.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/shelves/VQPfPriceTag.h"
#include "support/TempDir.h"

namespace cafe::test {
namespace {

using Task = VQTaskType::VQTask;
using Action = VQInteractableType::VQInteractionType;
using VQType = VQInteractableType::VQType;

// Days the chain may stand still on one task before the run calls it stopped; days spent saving up
// for the task's price count only when the day brought no money in.
constexpr int kStuckDays = 3;
// Days played at most: a chain that takes longer than this is out of balance anyway.
constexpr int kMostDays = 40;
// Seconds the filler waits for a customer at the desk before looking at the chain again.
constexpr float kFillerWait = 45.f;
// A stock is bought again once its plates hold less than this share of what they hold full.
constexpr float kRestockBelow = 0.4f;
// Clock seconds before closing the player stops serving.
constexpr float kLeaveTheDeskBefore = 3600.f;

const VQStaticTaskInfoData* CurrentTask() {
    const VQStaticDataTaskInfo* tasks = VQStaticData::HasInstance() ? VQStaticData::Instance()->TaskInfo() : nullptr;
    const int index = PlayDriver::TaskIndex();
    return tasks && index >= 0 ? tasks->TaskOf(index) : nullptr;
}

bool ChainDone() {
    return PlayDriver::TaskIndex() >= 0 && CurrentTask() == nullptr;
}

std::string TaskName(const VQStaticTaskInfoData* task) {
    if (!task) return "(none)";
    return std::to_string(PlayDriver::TaskIndex()) + " " + std::to_string(int(task->TaskType)) + " \"" +
           VQTaskType::DescriptionOfTask(task) + "\"";
}

template <class T>
T* Shown() {
    for (T* found : eng::FindObjectsOfType<T>())
        if (found->gameObject()->activeInHierarchy()) return found;
    return nullptr;
}

// The coffee machine's menu card, then the espresso a step dearer on the menu prices.
bool PriceTheEspresso(std::string& why) {
    if (!LeaveTheCashierDesk(why)) return false;
    VQPfCoffeeMachine* machine = Shown<VQPfCoffeeMachine>();
    if (!machine) {
        why = "no coffee machine";
        return false;
    }
    if (!TapTheMenuOf(machine->InteractableType(), why, false)) return false;
    VQPfUIOrderAppPageManageMenuPriceItem* card = nullptr;
    if (!PlayDriver::RunUntil(
            [&card] {
                for (auto* c : eng::FindObjectsOfType<VQPfUIOrderAppPageManageMenuPriceItem>())
                    if (c->gameObject()->activeInHierarchy() &&
                        c->RecipeType() == VQInteractableType::VQRecipeType::CoffeeEspresso)
                        card = c;
                return card != nullptr;
            },
            5.f)) {
        why = "the menu prices show no espresso card";
        return false;
    }
    const float before = card->CurrentPrice();
    if (before < card->MaxPrice())
        PlayDriver::RunUntil(
            [&] {
                if (card->CurrentPrice() <= before) PlayDriver::TapOn(card->PlusButton());
                return card->CurrentPrice() > before;
            },
            3.f);
    PlayDriver::RunUntil([card] { return PlayDriver::TapOn(card->ConfirmButton()); }, 2.f);
    PlayWorld::Step(10);
    return CloseTheOrderApp(why);
}

// The task waits for money, energy or a cafe level the player is earning.
bool SavingUp(const std::string& why) {
    for (const char* prefix : {"money ", "energy ", "level ", "not enough money", "type "})
        if (why.rfind(prefix, 0) == 0) return true;
    return false;
}

bool ClosingSoon() {
    VQGameManagerDayAndNight* clock = VQGameManager::HasInstance() ? VQGameManager::Instance()->DayAndNight() : nullptr;
    return clock && clock->RemainedSecondsToClosingTime() < kLeaveTheDeskBefore;
}

// Each plate of the records and the stock it has held (an emptied plate keeps what it held).
std::map<std::pair<uint64_t, int>, VQType> g_platesSeen;

struct Shelved {
    int count = 0;
    int capacity = 0;
};

std::map<VQType, Shelved> StockOnPlates() {
    std::map<VQType, Shelved> out;
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    const VQStaticDataInventoryItemInfoWrapper* inventory =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->InventoryItemInfo() : nullptr;
    if (!cafe || !inventory) return out;
    for (const auto& [id, shelf] : cafe->StockEtc().GetAllStocks())
        if (shelf)
            for (int plate = 0; plate < shelf->GetPlateCount(); ++plate)
                if (shelf->GetPlateStockType(plate) != VQType::None) g_platesSeen[{id, plate}] = shelf->GetPlateStockType(plate);
    for (const auto& [where, stock] : g_platesSeen) {
        const VQDataTypeInteractableInfo* shelf = cafe->StockEtc().StockOf(where.first);
        if (!shelf) continue;
        Shelved& s = out[stock];
        s.capacity += VQInteractableType::ContainableCountOf(inventory->GetSpaceTypeOf(stock));
        if (shelf->GetPlateStockType(where.second) == stock) s.count += shelf->GetPlateStockItemCount(where.second);
    }
    return out;
}

// A box still in hand that no plate takes more of is set down, so the hands are free.
void PutDownWhatIsInHand() {
    VQPfCharacterPlayer* player = PlayWorld::Player();
    if (!player || !player->GetHoldingContainerBox()) return;
    std::string why;
    if (player->GetHoldingContainerBox()->IsEmptyBox() && ThrowAwayTheEmptyBox(why)) return;
    PlayDriver::RunUntil(
        [player] {
            if (player->GetHoldingContainerBox()) PlayDriver::TapAction(Action::CommonDrop);
            return player->GetHoldingContainerBox() == nullptr;
        },
        3.f);
}

bool CanBuy(VQType item, std::string& why);

// The stock a plate runs low on, bought on the phone a box at a time, carried in and shelved, as a
// player keeps the cafe selling: no energy is spent on the delivery.
bool Restock(std::string& why, int& boxes) {
    for (const auto& [stock, shelved] : StockOnPlates()) {
        if (float(shelved.count) >= kRestockBelow * float(shelved.capacity)) continue;
        std::string cannot;
        if (!CanBuy(stock, cannot)) continue;
        if (!LeaveTheCashierDesk(why) || !OpenTheOrderApp(why)) return false;
        if (!OrderStock(stock, 1, why)) {
            std::string closing;
            CloseTheOrderApp(closing);
            return false;
        }
        if (!CloseTheOrderApp(why) || !WaitForTheDeliveryOrUseEnergy(why, false)) return false;
        ++boxes;
        const bool shelvedAll = UnpackAndStockTheDeliveredBox(why);
        PutDownWhatIsInHand();
        if (!shelvedAll) return false;
    }
    return true;
}

// What the player does between tasks: serve at the front desk, and now and then empty its tip box.
// A desk out of reach for a moment (a queue in the way) is tried again on the next go.
bool ServeAWhile(int& served, int& boxes) {
    std::string none;
    if (!Restock(none, boxes)) std::printf("  restocking stopped: %s\n", none.c_str());
    if (!TakeTheFrontDesk(none)) {
        VQGameManagerDayAndNight* clock = VQGameManager::HasInstance() ? VQGameManager::Instance()->DayAndNight() : nullptr;
        VQPfCharacterPlayer* player = PlayWorld::Player();
        std::printf("  no desk to serve at (%.0f s to closing, controls %d, state %d, at desk %s): %s\n",
                    clock ? clock->RemainedSecondsToClosingTime() : -1.f, int(PlayDriver::InputOn()),
                    player ? int(player->PlayerStatus()) : -1, player && player->CurrentCashierDesk() ? player->CurrentCashierDesk()->gameObject()->name().c_str() : "none",
                    none.c_str());
        PlayWorld::Step(int(10.f / float(PlayWorld::kStep)));
        return true;
    }
    if (ServeTheNextCustomer(none, kFillerWait)) ++served;
    if (served % 4 == 3) {
        std::string tips;
        CollectTheTipBox(tips);
    }
    return true;
}

// The store sells the item now and the money covers a box of it; otherwise why not.
bool CanBuy(VQType item, std::string& why) {
    const VQStaticDataInventoryItemInfoWrapper* inventory =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->InventoryItemInfo() : nullptr;
    const auto* row = inventory ? inventory->InventoryInfoItemOf(item) : nullptr;
    ArchiveItems* items = PlayWorld::Items();
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    if (!row || !items || !cafe) {
        why = "the store does not sell type " + std::to_string(int(item));
        return false;
    }
    const int level = cafe->GlobalData().CafeLevel_GetCurrentLevel();
    if (level < row->UnlockCafeLevel) {
        why = "type " + std::to_string(int(item)) + " is sold from level " + std::to_string(row->UnlockCafeLevel) +
              ", the cafe is at " + std::to_string(level);
        return false;
    }
    if (items->Money() < inventory->GetPriceOfInventory(item)) {
        why = "not enough money for type " + std::to_string(int(item));
        return false;
    }
    return true;
}

// One go at the chain's current task. False with `why` when it could not be done now; the caller
// serves a while and tries again.
bool TryTheCurrentTask(std::string& why) {
    const VQStaticTaskInfoData* task = CurrentTask();
    if (!task) return true;
    VQPfCharacterPlayer* player = PlayWorld::Player();
    switch (task->TaskType) {
        case Task::Task_TutorialRotate:
            PlayDriver::LookDrag({200, 0});
            PlayWorld::Step(10);
            return true;
        case Task::Task_TutorialMove:
            PlayDriver::HoldStick({0, 1}, 0.5f);
            return true;
        case Task::Task_PickUpContainerBox:
        case Task::Task_OpenContainerBox:
        case Task::Task_PlaceStockOnShelf:
            if (player && player->GetHoldingContainerBox() && player->GetHoldingContainerBox()->IsEmptyBox())
                return ThrowAwayTheEmptyBox(why);
            if (task->TargetInteractableType != VQType::None)
                return UnpackAndStockABoxOf(task->TargetInteractableType, why) && ThrowAwayTheEmptyBox(why);
            return UnpackAndStockTheDeliveredBox(why) && ThrowAwayTheEmptyBox(why);
        case Task::Task_TrashEmptyContainerBox:
            return ThrowAwayTheEmptyBox(why);
        case Task::Task_TapMenuForCoffeeMachine:
        case Task::Task_SetPriceOfMenu:
            return PriceTheEspresso(why);
        case Task::Task_OpenCafe:
            return DayDriver::OpenTheCafe(why);
        case Task::Task_CheckoutCustomer: {
            const bool window = task->TargetInteractableType == VQType::CashierDesk_DriveThru1;
            // Cars at the window order only what a machine there makes: a player sets one up.
            if (window && !AnyMachineWorksFor(VQType::CashierDesk_DriveThru1) &&
                (!CanBuy(VQType::CoffeeMachine_CoffeeMachine, why) ||
                 !SetAMachineUpFor(VQType::CashierDesk_DriveThru1, why)))
                return false;
            // A drink is asked for at the desk whose counter has its machine.
            VQPfCashierDeskBase* desk = !window && task->TargetRecipeType != VQInteractableType::VQRecipeType::None
                                            ? DeskThatMakes(task->TargetRecipeType)
                                            : nullptr;
            if (!(window ? TakeTheDriveThroughDesk(why) : desk ? TakeTheDesk(desk, why) : TakeTheFrontDesk(why)))
                return false;
            if (!ServeTheNextCustomer(why, kFillerWait)) return false;
            return true;
        }
        case Task::Task_OrderInventory:
            if (!CanBuy(task->TargetInteractableType, why)) return false;
            if (!LeaveTheCashierDesk(why) || !OpenTheOrderApp(why)) return false;
            ResetMoneySpentOnStock();
            if (!OrderStock(task->TargetInteractableType, 1, why)) {
                std::string closing;
                CloseTheOrderApp(closing);
                return false;
            }
            return CloseTheOrderApp(why);
        case Task::Task_WaitOrderOrUseEnergy:
            return WaitForTheDeliveryOrUseEnergy(why);
        case Task::Task_PlaceFurniture:
            return PlaceTheDeliveredFurniture(task->TargetInteractableType, why);
        case Task::Task_CleanTable:
            if (ClearATable(why)) return true;
            if (why.empty()) why = "no table holds a tray yet";
            return false;
        case Task::Task_UnlockServicePack:
            return BuyServicePack(task->TargetOrderAppServiceType, why);
        case Task::Task_HireStaffTemporarily:
            return HireByPhone(task->TargetStaffType, false, why);
        case Task::Task_HireStaffPermanantly:
            return HireByPhone(task->TargetStaffType, true, why);
        case Task::Task_UpgradeStaff:
            return TrainByPhone(task->TargetStaffType, why);
        case Task::Task_TapMenuForJuiceMachine:
            return TapTheMenuOf(VQType::Juicer_Juicer, why);
        case Task::Task_TapMenuForBlenderMachine:
            return TapTheMenuOf(VQType::Blender_Blender, why);
        case Task::Task_OpenDriveThru:
            return OpenCafeService(DescriptorElement::VQCafeServiceType::DriveThru, why);
        case Task::Task_OpenDelivery:
            return OpenCafeService(DescriptorElement::VQCafeServiceType::Delivery, why);
        default:
            why = "the player's hands know no way to do this task";
            return false;
    }
}


// What the run measured, for the economy simulation to read, when CAFE_CHAIN_MEASURE names a file:
// {"seed":S,"finishDay":N or null,"days":[{"day":1,"checkouts":C,...}, ...]}, figures at each
// day's close. Written again after every day, so a run that stops leaves what it played.
void WriteMeasurements(const std::vector<DayLine>& lines, bool finished) {
    const char* path = std::getenv("CAFE_CHAIN_MEASURE");
    if (!path || !*path) return;
    auto cents = [](float value) { return std::round(double(value) * 100.0) / 100.0; };
    nlohmann::ordered_json out;
    out["seed"] = PlayDriver::Seed();
    out["finishDay"] = finished && !lines.empty() ? nlohmann::ordered_json(lines.back().day) : nlohmann::ordered_json();
    out["days"] = nlohmann::ordered_json::array();
    for (const DayLine& line : lines)
        out["days"].push_back({{"day", line.day},
                               {"checkouts", line.checkouts},
                               {"sales", cents(line.sales)},
                               {"tips", cents(line.tips)},
                               {"deliveries", cents(line.deliveries)},
                               {"rewards", cents(line.rewards)},
                               {"stockBought", cents(line.stockBought)},
                               {"spent", cents(line.spent)},
                               {"level", line.level},
                               {"money", cents(line.money)},
                               {"energy", line.energy},
                               {"stars", line.stars},
                               {"taskIndex", line.task}});
    std::ofstream file(path, std::ios::trunc);
    file << out.dump(1) << "\n";
    if (!file) std::printf("  the measurements could not be written to %s\n", path);
}

struct EngineGuard {
    ~EngineGuard() { eng::Engine::Shutdown(); }
};

TEST(ChainPlayTest, AFreshGameIsPlayedThroughItsWholeTaskChainByTouch) {
#ifndef NDEBUG
    GTEST_SKIP() << "days at the cafe's own speed take hours without optimisation; the release build plays them";
#endif
    TempDir dir;
    EngineGuard guard;
    eng::Log::Capture errors(eng::LogLevel::Error);
    std::printf("seed %u\n", PlayDriver::Seed());
    ASSERT_TRUE(PlayWorld::Boot(dir.Path(), PlayDriver::Seed())) << "the cafe never opened from the splash scene";
    ASSERT_TRUE(TapAwayWelcomeCards()) << "the welcome cards never let the player move";

    // The teaching tasks before the first opening, done before the day's books open.
    std::string why;
    for (int go = 0; go < 60 && !PlayWorld::Cafe()->GlobalData().IsCafeOpened(); ++go) {
        const int before = PlayDriver::TaskIndex();
        if (!TryTheCurrentTask(why)) FAIL() << "the chain stopped at task " << TaskName(CurrentTask()) << ": " << why;
        PlayDriver::RunUntil([before] { return PlayDriver::TaskIndex() != before; }, 3.f);
    }
    ASSERT_TRUE(PlayWorld::Cafe()->GlobalData().IsCafeOpened()) << "stuck before opening at task " << TaskName(CurrentTask());

    DayDriver days;
    int served = 0;
    int boxesBought = 0;
    int stillDays = 0;
    std::string lastWhy;
    std::string lastLeaving;
    int lastTask = -1;
    for (int day = 0; day < kMostDays && !ChainDone(); ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        const float moneyAtStart = PlayWorld::Items()->Money();
        const int taskAtStart = PlayDriver::TaskIndex();
        ResetMoneySpentOnStock();
        ASSERT_TRUE(days.PlayDayUntilClosing(why, [&](std::string& dayWhy) {
            // A go that stopped half way may have left the phone up over the view.
            std::string closing;
            if (!CloseTheOrderApp(closing)) std::printf("  the phone stays up: %s\n", closing.c_str());
            // Off the desk before closing, as the close-cafe dialog takes the controls there. A
            // customer still at the desk keeps the player there: the day driver serves them out.
            if (ClosingSoon()) {
                std::string leaving;
                if (!LeaveTheDesk(leaving) && leaving != lastLeaving)
                    std::printf("  still at the desk before closing: %s\n", leaving.c_str());
                lastLeaving = leaving;
                return true;
            }
            if (ChainDone()) return true;
            std::string reason;
            const int before = PlayDriver::TaskIndex();
            if (TryTheCurrentTask(reason)) {
                PlayDriver::RunUntil([before] { return PlayDriver::TaskIndex() != before; }, 2.f);
                return true;
            }
            if (before != lastTask || reason != lastWhy) {
                std::printf("  task %s not done yet: %s\n", TaskName(CurrentTask()).c_str(), reason.c_str());
                std::fflush(stdout);
            }
            lastTask = before;
            lastWhy = reason;
            // Between goes the player earns at the desk what the task waits for.
            (void)dayWhy;
            return ServeAWhile(served, boxesBought);
        })) << why << "\nat task " << TaskName(CurrentTask());
        const DayLine& line = days.Lines().back();
        WriteMeasurements(days.Lines(), ChainDone());
        EXPECT_NEAR(line.money,
                    moneyAtStart + line.sales + line.tips + line.deliveries + line.rewards - line.stockBought - line.spent,
                    0.005f)
            << "the day's money does not square with its books";
        const bool saving = lastTask == taskAtStart && SavingUp(lastWhy) && line.money > moneyAtStart + 0.005f;
        stillDays = PlayDriver::TaskIndex() != taskAtStart ? 0 : saving ? stillDays : stillDays + 1;
        if (stillDays >= kStuckDays) break;
    }
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
    if (ChainDone()) {
        std::printf("chain finished on day %zu\n", days.Lines().size());
        return;
    }
    const std::string stop = "after " + std::to_string(days.Lines().size()) + " days the chain stands at task " +
                             TaskName(CurrentTask()) + ": " + lastWhy;
    std::printf("chain stopped: %s\n", stop.c_str());
    FAIL() << stop;
}

}  // namespace
}  // namespace cafe::test
