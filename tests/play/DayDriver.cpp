/*
 * Plays one cafe day from opening to the next morning and keeps a summary line of it. Both public
 * ways of playing lead into _Day, which opens fresh books, opens the cafe, runs the caller's
 * hands, and then goes through closing, report, night and reload in that order. The order matters
 * because each step starts from the screen or records the one before it left. A failing step ends
 * the day with its reason in `why`, and no line is kept for that day.
 */
#include "DayDriver.h"

#include <cstdio>

#include "DayEndHands.h"
#include "DeskHands.h"
#include "Ledger.h"
#include "PhoneHands.h"
#include "PlayDriver.h"
#include "PlayWorld.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/shelves/VQPfSignBoardOpen.h"

namespace cafe::test {
namespace {

// Play between two calls of all-day hands, in frames.
constexpr int kHandsPause = 30;
constexpr float kSignTapLimit = 3.f;
// Goes at leaving the desk at closing, each after serving who stands at it.
constexpr int kLeaveGoes = 4;
constexpr float kLastCustomerWait = 20.f;

bool CafeOpened() {
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    return cafe && cafe->GlobalData().IsCafeOpened();
}

// Without a game manager or clock this reports closing time, so the all-day loop in _Day ends
// instead of turning with nothing to stop it.
bool ClosingTime() {
    VQGameManagerDayAndNight* clock = VQGameManager::HasInstance() ? VQGameManager::Instance()->DayAndNight() : nullptr;
    return !clock || clock->IsTimeCafeClosed();
}

}  // namespace

// Both are defined here, where Ledger is a complete type: the header only forward-declares it, and
// the unique_ptr needs the full type to delete it.
DayDriver::DayDriver() = default;
DayDriver::~DayDriver() = default;

bool DayDriver::OpenTheCafe(std::string& why) {
    if (CafeOpened()) return true;
    VQTaskMyGameMain* director = PlayWorld::Director();
    VQPfCafe* cafe = director && director->City() ? director->City()->Cafe() : nullptr;
    VQPfSignBoardOpen* sign = cafe ? cafe->OpenSign() : nullptr;
    if (!sign || !sign->gameObject()->activeInHierarchy()) {
        why = "the cafe is closed and its open sign is not out";
        return false;
    }
    if (!LeaveTheCashierDesk(why)) return false;
    if (!PlayDriver::WalkTo(sign->transform()->position(), 1.5f)) {
        why = "no walk to the open sign";
        return false;
    }
    if (!PlayDriver::AimAt(sign)) {
        why = "the aim marker never rested on the open sign";
        return false;
    }
    if (!PlayDriver::RunUntil(
            [] {
                // The tap is repeated until the cafe opens, and the check before it keeps a
                // further tap from landing on the sign once it has.
                if (!CafeOpened()) PlayDriver::TapAimed();
                return CafeOpened();
            },
            kSignTapLimit)) {
        why = "a tap on the open sign did not open the cafe";
        return false;
    }
    return true;
}

bool DayDriver::PlayDay(std::string& why, const Hands& hands) {
    return _Day(why, hands, {});
}

bool DayDriver::PlayDayUntilClosing(std::string& why, const Hands& hands) {
    return _Day(why, {}, hands);
}

// `once` runs a single time and `allDay` in a loop; callers fill one of them, and an empty one is
// skipped.
bool DayDriver::_Day(std::string& why, const Hands& once, const Hands& allDay) {
    _ledger = std::make_unique<Ledger>();
    _ledger->Open();
    AnswerTheRaisedDialogs();
    if (!OpenTheCafe(why)) return false;
    if (once && !once(why)) return false;
    // The clock is read between calls, so hands still at work when closing time comes finish their
    // turn first.
    while (allDay && !ClosingTime()) {
        AnswerTheRaisedDialogs();
        if (!allDay(why)) return false;
        PlayWorld::Step(kHandsPause);
    }
    // A customer half way through an order keeps the player at the desk: serve them, then leave.
    for (int go = 0; go < kLeaveGoes && !LeaveTheCashierDesk(why); ++go) {
        // A failed serving is dropped here, since what counts is whether the next try at leaving
        // the desk succeeds.
        std::string serving;
        ServeTheNextCustomer(serving, kLastCustomerWait);
    }
    // At closing the close-cafe dialog may already lie over the leave button: it comes first.
    if (!LeaveTheCashierDesk(why)) std::printf("  closing at the desk: %s\n", why.c_str());
    if (!CloseTheCafeAtClosingTime(why)) return false;
    if (!ReadTheDailyReport(why, _ledger.get())) {
        why += "\n" + _ledger->Text();
        return false;
    }
    _ledger->Close();
    if (!StartDayTwo(why)) return false;
    if (!ReloadInAFreshProcess(why)) return false;

    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    ArchiveItems* items = PlayWorld::Items();
    if (!cafe || !items) {
        why = "no records after the night";
        return false;
    }
    // Day, stars and checkouts come from the report of the day just ended, the rest of the state
    // from the morning after. After day 3 the clock already reads day 4, but the line says 3.
    DayLine line;
    line.day = LastDailyReportSeen().day;
    line.level = cafe->GlobalData().CafeLevel_GetCurrentLevel();
    line.money = items->Money();
    line.energy = items->Energy();
    line.stars = LastDailyReportSeen().stars;
    line.task = PlayDriver::TaskIndex();
    line.checkouts = LastDailyReportSeen().checkouts;
    line.sales = _ledger->Sales();
    line.tips = _ledger->Tips();
    line.deliveries = _ledger->Deliveries();
    line.rewards = _ledger->Rewards();
    line.stockBought = _ledger->StockBought();
    line.spent = _ledger->Spent();
    _lines.push_back(line);
    std::printf("%s\n", Text(line).c_str());
    std::fflush(stdout);
    return true;
}

std::string DayDriver::Text(const DayLine& line) {
    return "day " + std::to_string(line.day) + ", level " + std::to_string(line.level) + ", money " +
           AfxGlobal::PriceToString(line.money, false, true, true) + ", energy " + std::to_string(line.energy) +
           ", stars " + std::to_string(line.stars) + ", task " + std::to_string(line.task);
}

}  // namespace cafe::test
