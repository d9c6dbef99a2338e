/*
 * Turns the designer tables into a price for each task and plays the chain forward day by day
 * against those prices. Run drives the rest: each morning it takes a pace from the measured play,
 * buys tasks, books the day's income, buys again and rates the day. The pace leaves out what the
 * measured chain itself paid, found by pricing the same tasks through CostOf, so those purchases
 * are not charged twice. Money, energy, cafe level and task index live only in Run, while the
 * tables stay as the constructor set them up.
 */
#include "tools/balance/ChainEconomy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/core/helpers/AfxNumberBalancing.h"
#include "game/core/helpers/Define.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/data/archive/cafe/ArchiveCityDataGlobal.h"
#include "game/data/static/VQStaticDataLoader.h"
#include "game/ui/report/VQPfUIDailyReport.h"

namespace cafe::balance {
namespace {

using Task = VQTaskType::VQTask;
using Factor = DescriptorElement::VQCafeRatingFactorType;
using Service = DescriptorElement::VQCafeServiceType;

}  // namespace

ChainEconomy::ChainEconomy(VQStaticDataAssets tables) : _tables(std::move(tables)) {
    _tables.Initialize(nullptr);
}

// The loader's result goes to `out` even when problems were reported, so callers must go by the
// return value. `error` is written only on failure.
bool ChainEconomy::LoadTables(const std::filesystem::path& assetsRoot, VQStaticDataAssets& out, std::string& error) {
    VQStaticDataReport report;
    out = VQStaticDataLoader::LoadAll(assetsRoot, report);
    if (!report.IsEmpty()) {
        error = report.ToString();
        return false;
    }
    return true;
}

int ChainEconomy::TaskCount() const {
    return _tables.TaskInfo->GetTotalTaskCount();
}

// Returns null when no table has the item. The row still belongs to the tables, so the pointer
// must not outlive them.
const VQStaticDataInventoryItemInfo::Row* ChainEconomy::_Inventory(VQInteractableType::VQType type) const {
    // A later table's row replaces an earlier one's, as in the game's merged lookup.
    const VQStaticDataInventoryItemInfo::Row* found = nullptr;
    // There is no early exit on a match, because the last match has to win.
    for (const VQStaticDataInventoryItemInfo* table : _tables.InventoryTables()) {
        if (!table) continue;
        for (const auto& row : table->InventoryItems())
            if (row && row->Inventory == type) found = &*row;
    }
    return found;
}

// An index without a task, an item without a row and a task type not listed here keep the default
// price: level 1, no money, no energy.
ChainStepCost ChainEconomy::CostOf(int taskIndex) const {
    ChainStepCost cost;
    const VQStaticTaskInfoData* task = _tables.TaskInfo->TaskOf(taskIndex);
    if (!task) return cost;
    const VQStaticDataStaffInfo& staff = *_tables.StaffInfo;
    // How often the chain asked the same of the same target before this task.
    auto earlier = [&](auto same) {
        // Counts only tasks before this one, so the price depends on the place in the chain and
        // not on the state of a forecast.
        int n = 0;
        for (int i = 0; i < taskIndex; ++i)
            if (const VQStaticTaskInfoData* t = _tables.TaskInfo->TaskOf(i); t && same(*t)) ++n;
        return n;
    };
    // The task type is compared as well as the staff type, so a temporary hire does not use up a
    // training step or the reverse.
    auto sameStaffTask = [task](const VQStaticTaskInfoData& t) {
        return t.TaskType == task->TaskType && t.TargetStaffType == task->TargetStaffType;
    };
    switch (task->TaskType) {
        case Task::Task_OrderInventory:
            if (const auto* row = _Inventory(task->TargetInteractableType)) {
                cost.level = row->UnlockCafeLevel;
                cost.money = row->BoxPrice();
            }
            break;
        case Task::Task_UnlockServicePack:
            cost.level = _tables.OrderAppService->UnlockCafeLevelOf(task->TargetOrderAppServiceType);
            cost.energy = _tables.OrderAppService->UsageEnergyOf(task->TargetOrderAppServiceType);
            break;
        case Task::Task_HireStaffTemporarily:
            cost.level = staff.UnlockCafeLevelOf(task->TargetStaffType);
            // With two free hires, the first two such tasks count 0 and 1 earlier ones and cost
            // nothing; the third counts 2 and pays energy.
            if (earlier(sameStaffTask) >= staff.GetStaffMaxFreeHireCount(task->TargetStaffType))
                cost.energy = staff.TemporaryHirePriceOf(task->TargetStaffType);
            break;
        case Task::Task_HireStaffPermanantly:
            cost.level = staff.UnlockCafeLevelOf(task->TargetStaffType);
            cost.energy = staff.PermanantHirePriceOf(task->TargetStaffType);
            break;
        case Task::Task_UpgradeStaff:
            // A permanent hire starts at level 1; each training of the chain takes it one further.
            cost.level = staff.UnlockCafeLevelOf(task->TargetStaffType);
            // The first training asks the price of level 2 (2 + 0), the second that of level 3 (2
            // + 1).
            cost.money = staff.UpgradingPriceOf(task->TargetStaffType, 2 + earlier(sameStaffTask));
            break;
        case Task::Task_OpenDriveThru:
        case Task::Task_OpenDelivery: {
            const Service service = task->TaskType == Task::Task_OpenDriveThru ? Service::DriveThru : Service::Delivery;
            cost.level = _tables.CafeService->GetUnlockLevelOf(service);
            cost.money = _tables.CafeService->GetOpeningCost(service);
            break;
        }
        case Task::Task_CheckoutCustomer:
            cost.whileOpen = true;
            // A checkout task that names no recipe can be done at level 1.
            if (task->TargetRecipeType != VQInteractableType::VQRecipeType::None)
                if (const auto* recipe = _tables.RecipeInfo->RecipeInfoOf(task->TargetRecipeType))
                    cost.level = recipe->UnlockCafeLevel;
            break;
        default:
            break;
    }
    // Keeps the level at 1 or more, even if a table row gives less.
    cost.level = std::max(cost.level, 1);
    return cost;
}

// Needs at least one measured day, which Run checks first. A measured day began at the task where
// the day before it closed, so day k is matched by the index of day k - 1.
ChainEconomy::Pace ChainEconomy::_PaceFor(const ChainMeasure& measure, int day, int taskAtMorning) const {
    const std::vector<MeasuredDay>& days = measure.days;
    auto one = [&](size_t k) {
        return Pace{days[k].day, days[k].checkouts, days[k].sales, _Restocking(measure, k)};
    };
    // The first day has no day before it to match by, and a measure of one day has no other pace
    // to offer.
    if (day <= 1 || days.size() < 2) return one(0);
    int bestStart = -1;
    // If the measured days closed at tasks 3, 5, 5 and 9, days 2 to 4 began at 3, 5 and 5. A
    // forecast morning at task 6 picks start 5 and averages days 3 and 4.
    for (size_t k = 1; k < days.size(); ++k) {
        const int start = days[k - 1].taskIndex;
        if (start <= taskAtMorning) bestStart = std::max(bestStart, start);
    }
    // The forecast is behind every measured start, so the earliest later day stands in.
    if (bestStart < 0) return one(1);
    Pace pace;
    int n = 0, checkouts = 0;
    for (size_t k = 1; k < days.size(); ++k) {
        if (days[k - 1].taskIndex != bestStart) continue;
        if (n++ == 0) pace.day = days[k].day;
        checkouts += days[k].checkouts;
        pace.sales += days[k].sales;
        pace.restocking += _Restocking(measure, k);
    }
    // n is at least 1 here, since bestStart came from one of these same days. Checkouts are
    // rounded to a whole count: 7 and 8 give 7.5, which becomes 8.
    pace.checkouts = int(std::lround(double(checkouts) / n));
    pace.sales /= float(n);
    pace.restocking /= float(n);
    return pace;
}

float ChainEconomy::_Restocking(const ChainMeasure& measure, size_t k) const {
    const MeasuredDay& d = measure.days[k];
    float chain = 0;
    // The tasks finished on day k run from the previous close up to, but not including, this
    // close; the first day counts from task 0.
    for (int t = k == 0 ? 0 : measure.days[k - 1].taskIndex; t < d.taskIndex; ++t) chain += CostOf(t).money;
    // Expenses of 120 with 80 of chain purchases leave 40 for restocking. The floor at 0 covers
    // days on which the table prices exceed what was spent.
    return std::max(0.f, d.stockBought + d.spent - chain);
}

// Only customers and sales vary from day to day; the other three factors are the same on each
// call.
int ChainEconomy::_Stars(int customers, float sales) const {
    const VQStaticDataCafeRating& rating = *_tables.CafeRating;
    auto progress = [&rating](Factor f, float value) {
        return VQPfUIDailyReport::Normalize(value, rating.GetMinValueOf(f), rating.GetMaxValueOf(f));
    };
    VQPfUIDailyReport::_VQDailyReportResult r;
    r.Progress_CustomerCount = progress(Factor::TotalCustomer, float(customers));
    r.Progress_TotalSales = progress(Factor::TotalSales, sales);
    // Every licence counts as owned, and every section of the cafe is open.
    r.Progress_MenuVariety =
        progress(Factor::MenuVariety, float(VQInteractableType::GetAllRecipeTypes().size()));
    r.Progress_CafeSize = progress(Factor::CafeSize, float(_tables.CafeSection->GetLastCafeSection()));
    // The chain places no decoration.
    r.Progress_CafeDecoration = progress(Factor::CafeDecoration, 0);
    VQPfUIDailyReport::Rate(r);
    return r.CafeRatingFinalStarCount;
}

// Returns an empty forecast, without a finish day or a stopping task, when there are no measured
// days or no tasks.
Forecast ChainEconomy::Run(const ChainMeasure& measure, int mostDays) const {
    Forecast out;
    const int count = TaskCount();
    if (measure.days.empty() || count <= 0) return out;
    RandomGenerator::Instance();  // made (and clock-seeded) first, so the seed below holds
    eng::Random::InitState(measure.seed);
    ArchiveCityDataGlobal global;  // the cafe level and its experience, by the record's own rule
    float money = Define::DefaultMoneyAtGameInstall;
    int energy = Define::DefaultEnergyAtGameInstall;
    // Counts checkouts across all days, because the threshold for earning experience is on the
    // running total.
    int servedEver = 0;
    int task = 0;
    int stall = 0;
    for (int day = 1; day <= mostDays; ++day) {
        const int morningTask = task;
        const Pace rates = _PaceFor(measure, day, morningTask);
        const float restocking = rates.restocking;
        ForecastDay row;
        row.day = day;
        row.measuredDay = rates.day;
        // What the chain asks is bought as soon as it can be, keeping the day's restocking.
        auto advance = [&](bool open) {
            // Tasks are taken strictly in order, so the first one that cannot be done holds up the
            // rest even if later ones are affordable.
            while (task < count) {
                const ChainStepCost cost = CostOf(task);
                if (cost.whileOpen && !open) break;
                if (global.CafeLevel_GetCurrentLevel() < cost.level) break;
                // With 500 in hand and 120 kept for restocking, a price of 400 would leave 100 and
                // has to wait. A task without a money price skips this test, so low cash cannot
                // block it.
                if (cost.money > 0 && money - cost.money < restocking) break;
                if (energy < cost.energy) break;
                money -= cost.money;
                energy -= cost.energy;
                row.chainSpent += cost.money;
                ++task;
            }
        };
        // Before opening, a checkout task ends the pass. If this pass finishes the chain, the day
        // is not played and its income columns stay 0.
        advance(false);
        if (task < count) {
            row.checkouts = rates.checkouts;
            row.sales = rates.sales;
            row.stockBought = restocking;
            // Tips are drawn from the average sale: 90 over 12 checkouts is 7.5. A day without
            // checkouts gets 0 instead of a division by zero.
            const float basket = rates.checkouts > 0 ? rates.sales / float(rates.checkouts) : 0.f;
            for (int c = 0; c < rates.checkouts; ++c, ++servedEver) {
                row.tips += AfxNumberBalancing::GetTipOnCashierDeak(basket);
                // Early checkouts still tip but bring no experience; the loop header counts them
                // all the same.
                if (servedEver < Define::CheckoutCountForNotUsingInCafeLevelUpgrade) continue;
                int level = 0;
                // Experience goes in one checkout at a time, so a level reached midway is paid
                // before the next checkout counts.
                if (global.CafeLevel_AddAndTryToUpgrade(AfxNumberBalancing::CafeLevel_GetExpFromCheckoutCount(1),
                                                        false, level))
                    row.rewards += AfxNumberBalancing::RewardMoneyForCafeLevelUpgrade(level);
            }
            money += row.sales + row.tips + row.rewards - row.stockBought;
            // Runs after the takings and level-ups are booked, so they can pay for tasks the same
            // day. The star energy comes later and is first usable the next morning.
            advance(true);
            row.stars = _Stars(row.checkouts, row.sales);
            energy += row.stars;  // one energy per star
        }
        row.level = global.CafeLevel_GetCurrentLevel();
        row.money = money;
        row.energy = energy;
        row.taskIndex = task;
        out.days.push_back(row);
        // Closing at tasks 4, 4, 4 and 5 gives stalls of 1 and 2 on the second and third day, then
        // 0.
        stall = task == morningTask ? stall + 1 : 0;
        out.longestStall = std::max(out.longestStall, stall);
        // Checked after the row is stored, so the finishing day is part of the list.
        if (task >= count) {
            out.finishDay = day;
            return out;
        }
    }
    out.stoppedAt = "task " + std::to_string(task);
    return out;
}

}  // namespace cafe::balance
