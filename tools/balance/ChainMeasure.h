#pragma once
// What the chain play test measured, day by day: how many checkouts the player served, what they
// sold and tipped, what restocking cost, and where the chain stood when the day closed. Written by
// the play test as JSON; the economy forecast replays its rates.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cafe::balance {

struct MeasuredDay {
    int day = 0;
    int checkouts = 0;     // front desk and drive-through
    float sales = 0;       // the day's income from checkouts
    float tips = 0;
    float deliveries = 0;  // takings of delivery orders
    float rewards = 0;     // level-up money
    float stockBought = 0; // boxes and furniture ordered: restocking and the chain's orders
    float spent = 0;       // services opened and staff trained (absent from older files: 0)
    int level = 0;         // at the day's close
    float money = 0;
    int energy = 0;
    int stars = 0;
    int taskIndex = 0;     // the chain's current task at the day's close
};

struct ChainMeasure {
    unsigned seed = 0;
    std::optional<int> finishDay;  // the day the chain's last task was done, if it was
    std::vector<MeasuredDay> days;

    // False, with `error` saying why, for a text that is no such record: days must be listed in
    // order from day 1 and carry every field as a number.
    static bool Parse(std::string_view text, ChainMeasure& out, std::string& error);
    static bool Load(const std::string& path, ChainMeasure& out, std::string& error);
};

}  // namespace cafe::balance
