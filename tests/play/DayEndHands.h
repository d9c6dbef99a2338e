#pragma once
// A player's hands at the day's end: waiting for closing time, tapping the close-cafe dialog's
// button, reading the daily report while its rating plays and tapping its next-day button, then
// waiting for the next morning's cafe. Each step acts only through taps on the screen; `why`
// says what was seen when it fails. The saved records can also be loaded again by a program of
// their own, started afresh, to prove they read back as the game left them.
#include <string>
#include <vector>

namespace cafe {
class VQPfUISimpleButton;
}

namespace cafe::test {

class Ledger;

// What the daily report showed, as its labels read, and the day it closed.
struct DailyReportSeen {
    int day = 0;
    int stars = 0;
    // Customers and cars who paid, as the day's record booked them.
    int checkouts = 0;
    std::string customers;
    std::string income;
    std::string expense;
    std::string overpaid;
    std::string profit;
};

// Taps the middle of a button's face on the screen, first answering a dialog the game raised over
// it and tapping away a "tap to continue" guide that covers it, as a player would; false (and `why`) when the button is not shown or something
// else lies over it.
bool TapButton(VQPfUISimpleButton* button, std::string& why);
bool TapButton(VQPfUISimpleButton* button);
// Answers every dialog the game raised on its own that is up now (a level-up screen, the
// special-skin event's dialog) with its button; true when one was answered.
bool AnswerTheRaisedDialogs();
// Taps the first run's welcome cards away in the middle of the screen until the player has the
// controls; false when that never comes.
bool TapAwayWelcomeCards();

// Plays on until closing time brings the close-cafe dialog (closing any level-up screen on the
// way with its button), then taps the dialog's button; done when the daily report is up.
bool CloseTheCafeAtClosingTime(std::string& why);

// Waits for the report's rating to finish and its next-day button, reads the labels and checks
// them against the day's record, checks `ledger` while the day's books are still open (when
// given), then taps the next-day button. What it read is kept for LastDailyReportSeen.
bool ReadTheDailyReport(std::string& why, const Ledger* ledger = nullptr);
const DailyReportSeen& LastDailyReportSeen();

// Waits for the next morning: the old day's cafe gone, the day counter one past the report's
// day, the clock at opening, the cafe rebuilt and playing, the welcome cards (if any) tapped
// away and the report's stars added to the energy.
bool StartDayTwo(std::string& why);

// Flushes the records, then loads every file in the save folder with a separate program started
// with exec; true when each file loads and the money, energy, day, task and saved boxes it reads
// equal the running game's.
bool ReloadInAFreshProcess(std::string& why);

// Runs `program` with `args` (no shell between), its standard output read whole; false when it
// could not be started.
bool RunProgram(const std::string& program, const std::vector<std::string>& args, std::string& out, int& status);
// The program that loads a save folder's records afresh (play_records_reload).
const char* RecordsReloadTool();

}  // namespace cafe::test
