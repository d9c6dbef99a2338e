/*
 * Turns a running cafe into a log of short, clock-stamped lines by comparing snapshots. Start
 * clears the log and takes the first snapshot, Observe takes a new one, writes a line for each
 * difference it looks for and keeps it as the next baseline, and Finish sums up from the last
 * baseline. Changes that cancel out between two Observe calls leave no trace, so it has to be
 * called every frame.
 */
#include "RunJournal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "PlayWorld.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/vocabulary/VQEnumNames.h"
#include "game/world/links/IVQPfNPCCustomer.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"

namespace cafe::test {
namespace {

using VQType = VQInteractableType::VQType;

constexpr VQType kDesks[] = {VQType::CashierDesk_FrontDesk1, VQType::CashierDesk_DriveThru1,
                             VQType::CashierDesk_Delivery1};

VQGameManager* World() {
    return VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
}

// The day comes from the records; the time prefers the world's running clock and falls back to the
// recorded seconds when there is no world.
std::string Clock() {
    float seconds = 0;
    int day = 0;
    if (ArchiveCityDataWrapper* cafe = PlayWorld::Cafe()) {
        seconds = cafe->DayAndNight().GetElapsedSeconds();
        day = cafe->DayAndNight().GetCurrentDay();
    }
    if (VQGameManager* world = World())
        if (VQGameManagerDayAndNight* clock = world->DayAndNight()) seconds = clock->GetCurrentSeconds();
    // A NaN, infinite or negative time becomes 00:00 instead of reaching the int conversion. For
    // example, 30600 seconds give 510 minutes, printed as 08:30.
    const int minutes = std::isfinite(seconds) && seconds > 0 ? int(seconds / 60.f) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "day %d %02d:%02d", day, (minutes / 60) % 100, minutes % 60);
    return text;
}

// To the cent: the game shows whole amounts, a review wants every cent of a change.
std::string Money(float amount) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", double(amount));
    return text;
}

std::string TaskName(int index) {
    const VQStaticDataTaskInfo* tasks = VQStaticData::HasInstance() ? VQStaticData::Instance()->TaskInfo() : nullptr;
    const VQStaticTaskInfoData* row = tasks ? tasks->TaskOf(index) : nullptr;
    if (!row) return "the chain is done";
    return std::string(VQEnumNames::NameOf(row->TaskType));
}

// Counts what is in `now` but not in `before`; swapping the arguments counts what has gone.
template <class T>
int Added(const std::set<T>& before, const std::set<T>& now) {
    int n = 0;
    for (const T& v : now)
        n += before.count(v) == 0;
    return n;
}

}  // namespace

// Whatever can't be reached keeps its default (money 0, task -1, empty sets), so a snapshot can be
// taken without a cafe or a world.
RunJournal::Figures RunJournal::Read() {
    Figures f;
    if (ArchiveItems* items = PlayWorld::Items()) f.money = items->Money();
    if (ArchiveCityDataWrapper* cafe = PlayWorld::Cafe()) {
        f.income = cafe->DailyReport().GetTotalIncome();
        f.customersCounted = cafe->DailyReport().GetCustomerCount();
        for (VQType desk : kDesks)
            f.tips += cafe->TipBox().GetTip(desk);
        f.task = cafe->Task().GetCurrentWorkingTaskIndex();
        // Keyed by order id, so entries that share an id count once.
        for (const auto& order : cafe->Order().GetAllPendingOrders())
            if (order) f.orders.insert(order->OrderID);
        for (const auto& item : cafe->DeliveryItems().GetAllDeliveryItems())
            if (item) f.deliveries.insert(item->OrderID);
    }
    if (VQGameManager* world = World())
        if (VQGameManagerCustomer* customers = world->Customer()) {
            // The address serves only as an identity and is never followed, so a customer
            // destroyed since the last snapshot does no harm there.
            for (IVQPfNPCCustomer* c : customers->AllCustomers())
                f.customers.insert(c);
            for (IVQPfNPCCustomerCar* c : customers->AllCars())
                f.cars.insert(c);
        }
    return f;
}

void RunJournal::Note(const std::string& what) {
    _lines.push_back(Clock() + "  " + what);
}

void RunJournal::Start() {
    _lines.clear();
    _checkouts = 0;
    _spawns = 0;
    // Has to come before the opening line, which prints from it.
    _last = Read();
    Note("start: money " + Money(_last.money) + ", task " + std::to_string(_last.task) + " (" +
         TaskName(_last.task) + ")");
}

void RunJournal::Observe() {
    Figures now = Read();
    // A sale is booked in the day's income; money that moves beside it (a level-up reward, an
    // expense) is written down on its own.
    const float income = now.income - _last.income;
    if (income > 0.001f) {
        // Sales booked between two snapshots merge into one checkout with their summed amount.
        ++_checkouts;
        Note("checkout " + Money(income));
    }
    // Income up 12.50 with money up 62.50 gives a checkout of $12.50 and "money +$50.00". The max
    // matters when the income figure falls: a drop from 300 to 0 with money unchanged would
    // otherwise read as 300 gained.
    const float other = (now.money - _last.money) - std::max(0.f, income);
    if (other > 0.001f) Note("money +" + Money(other));
    if (other < -0.001f) Note("spent " + Money(-other));
    if (now.tips > _last.tips + 0.001f) Note("tip " + Money(now.tips - _last.tips));
    if (now.tips < _last.tips - 0.001f) Note("tips collected " + Money(_last.tips - now.tips));
    if (const int n = Added(_last.customers, now.customers); n > 0) {
        _spawns += n;
        Note(n == 1 ? "a customer came" : std::to_string(n) + " customers came");
    }
    if (const int n = Added(_last.cars, now.cars); n > 0) {
        _spawns += n;
        Note(n == 1 ? "a car came" : std::to_string(n) + " cars came");
    }
    if (now.customersCounted > _last.customersCounted)
        Note("customers served today " + std::to_string(now.customersCounted));
    if (const int n = Added(_last.orders, now.orders); n > 0) Note("stock ordered (" + std::to_string(n) + ")");
    // Arguments swapped: ids that were pending and no longer are.
    if (const int n = Added(now.orders, _last.orders); n > 0) Note("stock delivered (" + std::to_string(n) + ")");
    if (const int n = Added(_last.deliveries, now.deliveries); n > 0)
        Note("delivery order taken (" + std::to_string(n) + ")");
    if (const int n = Added(now.deliveries, _last.deliveries); n > 0)
        Note("delivery order handed out (" + std::to_string(n) + ")");
    if (now.task != _last.task) Note("task " + std::to_string(now.task) + " (" + TaskName(now.task) + ")");
    // Last, since every comparison above needs the old figures.
    _last = std::move(now);
}

// Money and task are those of the last Observe, while energy is read now.
void RunJournal::Finish(long long frames) {
    std::string energy = "0";
    if (ArchiveItems* items = PlayWorld::Items()) energy = std::to_string(items->Energy());
    Note("end after " + std::to_string(frames) + " frames: money " + Money(_last.money) + ", energy " + energy +
         ", " + std::to_string(_checkouts) + " checkouts, " + std::to_string(_spawns) + " arrivals, task " +
         std::to_string(_last.task) + " (" + TaskName(_last.task) + ")");
}

std::string RunJournal::Text() const {
    std::string text;
    for (const std::string& line : _lines)
        text += line + "\n";
    return text;
}

}  // namespace cafe::test
