#pragma once
// The money of a played stretch, booked as the game announces it: every money notice on the bus
// is put down as a sale, a tip, a delivery's takings, stock bought or a level-up reward by the
// record that moved with it (the day's books, a tip box, a tray tip, a delivery order, the cafe
// level). Money paid out whose expense the day's books enter only after the notice, within the
// same frame (a service opened, staff trained), is booked as spent. Nothing is worked out from the game's rules; what no record explains is kept as such.
// At the day's end the books must hold: money now = money at the start + what came in - stock
// bought - spent, to the cent, and the sales match the daily-report record, stock bought and
// spent together its expenses.
#include <cstdint>
#include <string>
#include <vector>

namespace cafe::test {

class Ledger {
public:
    Ledger() = default;
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;
    ~Ledger();

    // Takes the money and the day's books as they stand and listens from now on.
    void Open();
    // Stops listening; what was booked stays.
    void Close();

    float MoneyAtStart() const { return _moneyAtStart; }
    float Sales() const { return _sales; }
    float Tips() const { return _tips; }
    float Deliveries() const { return _deliveries; }
    float Rewards() const { return _rewards; }
    float StockBought() const { return _stockBought; }
    float Spent() const { return _spent; }
    // The money notices no record explained, one line each.
    const std::vector<std::string>& Unexplained() const { return _unexplained; }
    // Every booking, one line each, for a failure message.
    std::string Text() const;

    // Holds while the day's report is still up: nothing unexplained; the money record equals the
    // start plus sales, tips, deliveries and rewards minus stock bought; the sales equal the
    // income the daily-report record booked since the start less the change overpaid; the stock
    // bought and spent equal its expenses. `why` names the first that fails.
    bool Check(std::string& why) const;

private:
    struct Books {
        float money = 0;
        float income = 0;
        float overpaid = 0;
        float expense = 0;
        int cafeLevel = 0;
        // Tips waiting in tip boxes and on trays, and what each delivery order will bring.
        std::vector<float> waitingTips;
        std::vector<float> waitingDeliveries;
    };
    static Books Read();
    void _OnMoneyChanged(float money);
    void _AtEndOfFrame();
    // The reward of a level-up since the last booking, as its screen shows it; 0 when none.
    static float LevelUpReward(const Books& before, const Books& now);
    void _Book(float delta, const Books& before, const Books& now);
    void _Note(const std::string& line);

    Books _start;
    Books _last;
    float _moneyAtStart = 0;
    float _sales = 0;
    float _tips = 0;
    float _deliveries = 0;
    float _rewards = 0;
    float _stockBought = 0;
    float _spent = 0;
    // Money paid out this frame that no expense has explained yet.
    std::vector<float> _awaitingExpense;
    float _awaitingExpenseBase = 0;
    std::vector<std::string> _lines;
    std::vector<std::string> _unexplained;
    uint64_t _listener = 0;
    uint64_t _hook = 0;
    uint64_t _context = 0;
    bool _open = false;
};

}  // namespace cafe::test
