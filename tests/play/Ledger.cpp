/*
 * Keeps a running account of the game's money by comparing two readings of its records: the last
 * one booked and the one now. Open takes the first reading and then listens for money notices and
 * for the end of each frame; both handlers hand the difference to _Book and move the last reading
 * forward, so no change is booked twice. Payments that come before their expense wait in a list
 * until the frame ends. Check then sets the totals against a fresh reading, so it belongs after a
 * completed frame and before the day's books are cleared.
 */
#include "Ledger.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "PlayWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/events/EventBus.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/ui/report/VQPfUICafeLevelUpgraded.h"

namespace cafe::test {
namespace {

using VQType = VQInteractableType::VQType;

constexpr const char* kMoneyChanged = "EVENT_MONEY_CHANGED";
constexpr VQType kDesks[] = {VQType::CashierDesk_FrontDesk1, VQType::CashierDesk_DriveThru1,
                             VQType::CashierDesk_Delivery1};
// Hooks after the game's own end-of-frame work.
constexpr int kHookOrder = 1000;

bool SameCent(float a, float b) {
    return std::abs(double(a) - double(b)) < 0.005;
}

std::string Money(float amount) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", double(amount));
    return text;
}

// One of `amounts` to the cent.
bool AmongThe(const std::vector<float>& amounts, float amount) {
    for (float a : amounts)
        if (SameCent(a, amount)) return true;
    return false;
}

}  // namespace

// The listener and the hook both capture `this`, so they must be gone before the object is.
Ledger::~Ledger() {
    Close();
}

// Records that don't exist yet leave their fields at zero or empty instead of failing.
Ledger::Books Ledger::Read() {
    Books b;
    if (ArchiveItems* items = PlayWorld::Items()) b.money = items->Money();
    if (ArchiveCityDataWrapper* cafe = PlayWorld::Cafe()) {
        b.income = cafe->DailyReport().GetTotalIncome();
        b.overpaid = cafe->DailyReport().GetTotalChangeOverpaidAmount();
        b.expense = cafe->DailyReport().GetTotalExpense();
        b.cafeLevel = cafe->GlobalData().CafeLevel_GetCurrentLevel();
        for (VQType desk : kDesks)
            if (cafe->TipBox().GetTip(desk) > 0) b.waitingTips.push_back(cafe->TipBox().GetTip(desk));
        for (const auto& [table, chairs] : cafe->TrashInTable().GetAllTrashes())
            for (const auto& [chair, trash] : chairs)
                if (trash && trash->CashTip > 0) b.waitingTips.push_back(trash->CashTip);
        // A delivery is matched as one sum, fee plus recipes, so that is the amount its money must
        // arrive in.
        for (const auto& order : cafe->DeliveryItems().GetAllDeliveryItems())
            if (order) b.waitingDeliveries.push_back(order->DeliveryFee + order->AllRecipePrice);
    }
    return b;
}

void Ledger::Open() {
    // Reopening first drops the old listener and hook; otherwise each change would reach the
    // ledger twice.
    Close();
    _start = _last = Read();
    _moneyAtStart = _start.money;
    _sales = _tips = _deliveries = _rewards = _stockBought = _spent = 0;
    _awaitingExpense.clear();
    _lines.clear();
    _unexplained.clear();
    _listener = eng::EventBus::AddListener(kMoneyChanged,
                                           std::function<void(float)>([this](float m) { _OnMoneyChanged(m); }));
    eng::Engine& engine = eng::Engine::Instance();
    // Remembers which engine holds the hook, so that Close doesn't use the hook's id on a later
    // engine.
    _context = engine.contextId();
    _hook = engine.AddHook(eng::Phase::EndOfFrame, kHookOrder, [this] { _AtEndOfFrame(); });
    _open = true;
    _Note("open with " + Money(_moneyAtStart));
}

void Ledger::Close() {
    if (!_open) return;
    _open = false;
    eng::EventBus::RemoveListener(kMoneyChanged, _listener);
    // A reset engine took its hooks with it.
    if (eng::Engine::HasInstance() && eng::Engine::Instance().contextId() == _context)
        eng::Engine::Instance().RemoveHook(_hook);
}

// Gives a reward only if the level rose between the two readings and a screen for the new level
// exists. Without that screen the money stays in the difference and has to find another record.
float Ledger::LevelUpReward(const Books& before, const Books& now) {
    if (now.cafeLevel <= before.cafeLevel) return 0;
    for (VQPfUICafeLevelUpgraded* screen : eng::FindObjectsOfType<VQPfUICafeLevelUpgraded>())
        if (screen->CafeLevel() == now.cafeLevel) return screen->RewardMoney();
    return 0;
}

void Ledger::_OnMoneyChanged(float money) {
    Books now = Read();
    // The notice carries the new money; the record must say the same.
    if (!SameCent(money, now.money)) _unexplained.push_back("a notice of " + Money(money) + " with " + Money(now.money) + " saved");
    // Measured from the last reading, not from the start, so several notices in one frame are
    // booked one by one.
    _Book(money - _last.money, _last, now);
    _last = now;
}

void Ledger::_AtEndOfFrame() {
    Books now = Read();
    const float delta = now.money - _last.money;
    // Catches money that moved without a notice, and a level that rose after the last one.
    if (!SameCent(delta, 0) || now.cafeLevel != _last.cafeLevel) _Book(delta, _last, now);
    // An expense the books entered after its money went: each rise matches one payment waiting.
    float rise = now.expense - _awaitingExpenseBase;
    // Goes through the payments in the order they were made, using up the rise: 70 covers payments
    // of 40 and 30. A rise of 30 can't cover a payment of 40, which stays in the list and is
    // reported below.
    for (auto it = _awaitingExpense.begin(); it != _awaitingExpense.end() && rise > 0.0005f;) {
        if (rise + 0.005f >= *it) {
            rise -= *it;
            _spent += *it;
            _Note("spent " + Money(*it));
            it = _awaitingExpense.erase(it);
        } else {
            ++it;
        }
    }
    for (float out : _awaitingExpense) {
        _unexplained.push_back("-" + Money(out) + " with no record behind it");
        _Note("unexplained " + Money(-out));
    }
    _awaitingExpense.clear();
    _awaitingExpenseBase = now.expense;
    _last = now;
}

void Ledger::_Book(float delta, const Books& before, const Books& now) {
    // The reward comes out first, since one change may hold both: 53.65 with a reward of 50 leaves
    // 3.65 to book as a sale.
    if (const float reward = LevelUpReward(before, now); reward > 0) {
        _rewards += reward;
        delta -= reward;
        _Note("level-up reward " + Money(reward));
    }
    if (SameCent(delta, 0)) return;
    // A tip or a delivery's money may leave its record just before or just after the notice.
    auto waiting = [delta](const std::vector<float>& before, const std::vector<float>& now) {
        return delta > 0 && (AmongThe(before, delta) || AmongThe(now, delta));
    };
    // The first record that moved takes the whole remaining amount, even if the sums differ. A
    // sale of 3.64 against an income of 3.65 is still a sale here; Check finds the missing cent.
    if (now.income > before.income + 0.0005f) {
        _sales += delta;
        _Note("sale " + Money(delta));
    } else if (now.expense > before.expense + 0.0005f) {
        // The amount is negative for a purchase, so subtracting it raises the total.
        _stockBought -= delta;
        _Note("bought " + Money(-delta));
    } else if (waiting(before.waitingTips, now.waitingTips)) {
        _tips += delta;
        _Note("tip " + Money(delta));
    } else if (waiting(before.waitingDeliveries, now.waitingDeliveries)) {
        _deliveries += delta;
        _Note("delivery " + Money(delta));
    } else if (delta < 0) {
        // Its expense may be entered later in the frame.
        if (_awaitingExpense.empty()) _awaitingExpenseBase = now.expense;
        _awaitingExpense.push_back(-delta);
    } else {
        _unexplained.push_back("+" + Money(delta) + " with no record behind it");
        _Note("unexplained " + Money(delta));
    }
}

void Ledger::_Note(const std::string& line) {
    _lines.push_back(line);
}

std::string Ledger::Text() const {
    std::string text;
    for (const std::string& line : _lines)
        text += line + "\n";
    return text;
}

bool Ledger::Check(std::string& why) const {
    const Books now = Read();
    if (!_unexplained.empty()) {
        why = "money moved that no record explains: " + _unexplained.front();
        return false;
    }
    // Can be non-empty only between a notice and the end of its frame.
    if (!_awaitingExpense.empty()) {
        why = "money paid out that no expense explains yet: " + Money(_awaitingExpense.front());
        return false;
    }
    // With 100.00 at the start, 3.30 of sales, 1.25 of tips and 10.80 of stock, this gives 93.75.
    const float expected = _moneyAtStart + _sales + _tips + _deliveries + _rewards - _stockBought - _spent;
    if (!SameCent(now.money, expected)) {
        why = "money is " + Money(now.money) + ", the ledger makes it " + Money(expected) + "\n" + Text();
        return false;
    }
    // An income below the starting one means the report was reset, which would make the
    // comparisons below meaningless.
    if (now.income + 0.0005f < _start.income) {
        why = "the day's books were cleared before the check";
        return false;
    }
    // Overpaid change lowers the money received but not the income: 3.65 booked less 0.35 overpaid
    // is 3.30 in sales.
    const float booked = (now.income - _start.income) - (now.overpaid - _start.overpaid);
    if (!SameCent(_sales, booked)) {
        why = "sales taken " + Money(_sales) + ", the daily report books " + Money(booked) +
              " (income less change overpaid)\n" + Text();
        return false;
    }
    // Stock and other spending are compared as one sum, because the reading holds a single expense
    // total.
    if (!SameCent(_stockBought + _spent, now.expense - _start.expense)) {
        why = "stock bought " + Money(_stockBought) + " and spent " + Money(_spent) + ", the daily report books " +
              Money(now.expense - _start.expense) + " of expenses\n" + Text();
        return false;
    }
    return true;
}

}  // namespace cafe::test
