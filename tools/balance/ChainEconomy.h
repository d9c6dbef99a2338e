#pragma once
// A day-by-day forecast of the task chain for a player who never watches an advert. It prices
// every task from the designer tables (boxes, furniture, staff, packs, services, unlock levels),
// earns what the game's own rules give (experience and the level-up reward per checkout, the desk
// tip, the daily rating and one energy per star) and takes from a measured play of the chain only
// its day rates: checkouts, sales and restocking (the day's expenses less what the chain's
// purchases of that day cost by the tables). The player buys each task's target as soon as
// the level, the money (keeping tomorrow's restocking) and the energy allow.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/data/static/VQStaticDataAssets.h"
#include "tools/balance/ChainMeasure.h"

namespace cafe::balance {

// What one task of the chain asks before it can be done.
struct ChainStepCost {
    int level = 1;          // the cafe level that unlocks its target
    float money = 0;
    int energy = 0;
    bool whileOpen = false; // done only while customers come (a checkout)
};

struct ForecastDay {
    int day = 0;
    int measuredDay = 0;  // the measured day whose rates this day replays
    int checkouts = 0;
    float sales = 0;
    float tips = 0;
    float rewards = 0;
    float stockBought = 0;  // restocking
    float chainSpent = 0;   // money paid for the chain's targets
    int level = 0;
    float money = 0;
    int energy = 0;
    int stars = 0;
    int taskIndex = 0;  // at the day's close
};

struct Forecast {
    std::optional<int> finishDay;
    // Most days in a row in which the chain did not move: nothing it asked for could be bought.
    int longestStall = 0;
    std::vector<ForecastDay> days;
    std::string stoppedAt;  // the task the forecast ended on, when the chain did not finish
};

class ChainEconomy {
public:
    // `tables` as the game's loader read them; the forecast initialises its own copy.
    explicit ChainEconomy(VQStaticDataAssets tables);

    // The shipped designer tables under `assetsRoot`/tables, read by the game's loader; false
    // with the loader's problems in `error` when the tables do not load clean.
    static bool LoadTables(const std::filesystem::path& assetsRoot, VQStaticDataAssets& out, std::string& error);

    ChainStepCost CostOf(int taskIndex) const;
    int TaskCount() const;

    // Days are replayed from `measure`: day 1 from its day 1, later days from the measured days
    // that began at the latest task not past the forecast's own, their mean when several did (the
    // chain's progress sets the day's pace: staff and the drive-through bring more checkouts).
    Forecast Run(const ChainMeasure& measure, int mostDays = 40) const;

private:
    // A day's pace: one measured day's, or the mean of the measured days that began at one task.
    struct Pace {
        int day = 0;  // the first measured day it comes from
        int checkouts = 0;
        float sales = 0;
        float restocking = 0;
    };
    Pace _PaceFor(const ChainMeasure& measure, int day, int taskAtMorning) const;
    // The measured day's restocking: its money expenses less the chain's purchases of that day.
    float _Restocking(const ChainMeasure& measure, size_t k) const;
    int _Stars(int customers, float sales) const;
    const VQStaticDataInventoryItemInfo::Row* _Inventory(VQInteractableType::VQType type) const;

    VQStaticDataAssets _tables;
};

}  // namespace cafe::balance
