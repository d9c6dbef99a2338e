#pragma once
// The play tests' one driver of days in a row, at the cafe's own time speed: every act a touch,
// through the play helpers (PlayDriver, DeskHands, PhoneHands, DayEndHands), and every dialog the
// game raises on its own answered before what lies under it is tapped.
//
// A day: the books opened (Ledger), the cafe opened at its sign if it is closed, the caller's
// hands for the day, then the day played out to closing, the close-cafe button, the daily report
// read and squared with the books to the cent, the next morning, and every saved record loaded
// again by a program of its own. Each day ends in one line (day, level, money, energy, stars,
// task), printed and kept.
//
//   ASSERT_TRUE(PlayWorld::Boot(folder, PlayDriver::Seed()));
//   ASSERT_TRUE(TapAwayWelcomeCards());
//   DayDriver days;
//   std::string why;
//   for (int i = 0; i < 3; ++i)
//       ASSERT_TRUE(days.PlayDay(why, [](std::string& why) { return ServeTheNextCustomer(why); })) << why;
//   // days.Lines(), days.LastLedger(), days.Totals()
//
// The hands run once the cafe is open; they may do what they like by touch (serve, order, place,
// hire) and return false with `why` to end the day's play as a failure. They may also be called
// again and again until closing: see PlayDayUntilClosing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cafe::test {

class Ledger;

// Where the game stood after a day, as the records read at the next morning.
struct DayLine {
    int day = 0;
    int level = 0;
    float money = 0;
    int energy = 0;
    int stars = 0;
    int task = 0;
    // Customers and cars who paid in the day.
    int checkouts = 0;
    // The books of the day, as booked by the ledger.
    float sales = 0;
    float tips = 0;
    float deliveries = 0;
    float rewards = 0;
    float stockBought = 0;
    // Money paid for what is not stock: services opened, staff trained.
    float spent = 0;
};

class DayDriver {
public:
    using Hands = std::function<bool(std::string& why)>;

    DayDriver();
    ~DayDriver();
    DayDriver(const DayDriver&) = delete;
    DayDriver& operator=(const DayDriver&) = delete;

    // Opens the cafe with a tap on its sign (walking there and aiming first) when it is closed.
    static bool OpenTheCafe(std::string& why);

    // One whole day: `hands` run once after the cafe opened (none: the day plays out by itself).
    bool PlayDay(std::string& why, const Hands& hands = {});
    // One whole day with `hands` called over and over, a few frames apart, until closing time:
    // for play that goes on all day (serving at a desk, the chain's next task).
    bool PlayDayUntilClosing(std::string& why, const Hands& hands);

    const std::vector<DayLine>& Lines() const { return _lines; }
    // The ledger of the last day played, closed.
    const Ledger* LastLedger() const { return _ledger.get(); }
    // "day 3, level 2, money $412.50, energy 31, stars 4, task 17"
    static std::string Text(const DayLine& line);

private:
    bool _Day(std::string& why, const Hands& once, const Hands& allDay);

    std::vector<DayLine> _lines;
    std::unique_ptr<Ledger> _ledger;
};

}  // namespace cafe::test
