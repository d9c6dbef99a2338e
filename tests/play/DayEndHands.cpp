/*
 * Carries the play from closing time over the night: it closes the cafe, checks the daily report,
 * waits for the next morning and compares the saved records with what a separate program loads.
 * Taps go through TapButton, which first clears whatever lies over the button, or directly to the
 * middle of the screen. ReadTheDailyReport leaves the report's figures, the outgoing director and
 * the energy in file-level variables, and StartDayTwo checks the morning against them, so it has
 * to run after the report was read. Waits have a limit, and most failures are explained in `why`.
 */
#include "DayEndHands.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "Ledger.h"
#include "PlayDriver.h"
#include "PlayWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/RecordWriter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRaycaster.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/flow/GameState.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataCafeOption.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/director/tutorial/VQPfUITutorialMenuButton.h"
#include "game/ui/dialogs/VQPfUIQueryCloseCafe.h"
#include "game/ui/intro/VQPfUIInitialIntroductionScreen.h"
#include "game/ui/intro/VQPfUIInitialIntroductionTaskScreen.h"
#include "game/ui/hud/VQPfUIDialogSpecialSkinEvent.h"
#include "game/ui/report/VQPfUICafeLevelUpgraded.h"
#include "game/ui/report/VQPfUIDailyReport.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"

#ifndef CAFE_PLAY_RECORDS_TOOL
#error "CAFE_PLAY_RECORDS_TOOL names the program that loads the records afresh"
#endif

extern char** environ;

namespace cafe::test {
namespace {

// A dialog's pop-in and a button's pop are over well within this.
constexpr float kSettle = 0.6f;
// After a tap, the screen it asks for comes within this.
constexpr float kAnswer = 3.f;
// The report's rating and its next-day button, and the night's reload.
constexpr float kReportLimit = 30.f;
constexpr float kNightLimit = 30.f;
constexpr float kWelcomeLimit = 30.f;
// Guides a tap may have to clear before it reaches a button.
constexpr int kCoverTaps = 3;
// Frames between two looks for a raised dialog while a long wait runs.
constexpr int kLookEveryFrames = 60;

// Filled by ReadTheDailyReport and overwritten by the next one. Day 0 means that no report was
// read yet, which StartDayTwo refuses.
DailyReportSeen g_seen;
// The director of the day being left, held as a Ref that turns false once the object is destroyed.
// That is how StartDayTwo knows the old cafe is gone.
eng::Ref<VQTaskMyGameMain> g_leavingDirector;
// Energy just before the next-day tap; the morning has to show this plus the report's stars.
int g_energyBeforeNight = 0;

// The middle of the screen, whatever its size: where a "tap anywhere" goes.
eng::Vector2 Middle() {
    return {float(eng::Screen::width()) / 2.f, float(eng::Screen::height()) / 2.f};
}

const VQStaticDataCafeOption* CafeOption() {
    return VQStaticData::HasInstance() ? VQStaticData::Instance()->CafeOption() : nullptr;
}

VQGameManagerDayAndNight* WorldClock() {
    return VQGameManager::HasInstance() ? VQGameManager::Instance()->DayAndNight() : nullptr;
}

VQPfUIQueryCloseCafe* ShownCloseDialog() {
    for (VQPfUIQueryCloseCafe* d : eng::FindObjectsOfType<VQPfUIQueryCloseCafe>())
        if (d->IsShown()) return d;
    return nullptr;
}

VQPfUIDailyReport* ShownReport() {
    for (VQPfUIDailyReport* r : eng::FindObjectsOfType<VQPfUIDailyReport>())
        if (r->IsShown()) return r;
    return nullptr;
}

// A dialog the game raised on its own, up on the screen: a level-up screen or the special-skin
// event's dialog; the button that answers it, or null when none is up.
VQPfUISimpleButton* AnswerOfARaisedDialog() {
    // Level-up screens are looked at before the event dialog, so when both are up the level-up is
    // answered first.
    for (VQPfUICafeLevelUpgraded* screen : eng::FindObjectsOfType<VQPfUICafeLevelUpgraded>())
        if (screen->IsShown()) return screen->ButtonOK();
    for (VQPfUIDialogSpecialSkinEvent* dialog : eng::FindObjectsOfType<VQPfUIDialogSpecialSkinEvent>()) {
        VQPfUISimpleButton* exit = dialog->ButtonExit();
        if (exit && exit->IsVisible() && exit->gameObject()->activeInHierarchy()) return exit;
    }
    return nullptr;
}

// What lies over `target` at a screen point, top-most first, or "" when the target is on top.
std::string CoverAt(eng::Vector2 at, const eng::Transform& target) {
    std::vector<eng::RaycastResult> hits;
    eng::UIRaycaster::RaycastAll(at, hits);
    for (const eng::RaycastResult& hit : hits) {
        const eng::GameObject* go = hit.gameObject.Get();
        if (!go) continue;
        // A hit on a child of the target, such as its label or icon, counts as the target itself.
        if (go->transform() == &target || go->transform()->IsChildOf(&target)) return "";
        std::string path;
        // Walks from the hit up to the root, putting each parent's name in front, so the path
        // reads root first, like "Canvas/Panel/Icon".
        for (const eng::Transform* t = go->transform(); t; t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    // A point that hits nothing gives a non-empty text as well, so the caller treats it as covered
    // and does not tap there.
    return "nothing at " + std::to_string(int(at.x)) + ", " + std::to_string(int(at.y));
}

std::string Price(float value) {
    return AfxGlobal::PriceToString(value, false, true, true);
}

std::string TextOf(const eng::Text* label) {
    return label ? label->text() : std::string("<no label>");
}

}  // namespace

// Runs a program to its end, appending its standard output to `out`. The result tells whether it
// could be started and waited for; how it ended is in `status`, so a program that exits with 3
// still returns true.
bool RunProgram(const std::string& program, const std::vector<std::string>& args, std::string& out, int& status) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets the pipe's write end as its standard output, then drops both original
    // descriptors, which it no longer needs.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    // These pointers lead into the strings of `words`, so `words` must stay unchanged until the
    // spawn is done. The list ends in a null pointer, as argv requires.
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to close its own write end: while one stays open, the read loop below would
    // never see the end of the output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }
    char buffer[4096];
    // The output is read to its end before waiting for the child. Waiting first could hang both,
    // with the child blocked on a full pipe. A read broken off by a signal is tried again.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        out.append(buffer, size_t(n));
    }
    close(pipeEnds[0]);
    int raw = 0;
    while (waitpid(child, &raw, 0) < 0)
        if (errno != EINTR) return false;
    // A child that did not exit by itself, for instance one ended by a signal, is reported as -1,
    // which no exit code can be.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return true;
}

// Returns true if at least one dialog was tapped, and stops at the first round that finds none or
// cannot tap the answer.
bool AnswerTheRaisedDialogs() {
    bool answered = false;
    // Each answer may bring the next dialog; a few rounds are plenty.
    for (int round = 0; round < 4; ++round) {
        VQPfUISimpleButton* answer = AnswerOfARaisedDialog();
        if (!answer) break;
        // Held before the tap: the tap runs frames, and the dialog may go with its button.
        const eng::Ref<VQPfUISimpleButton> tapped(answer);
        std::string why;
        if (!TapButton(answer, why)) break;
        answered = true;
        // Waits for the button to go before the next look, so that a dialog still closing is not
        // answered twice.
        PlayDriver::RunUntil([&tapped] { return !tapped || !tapped->gameObject()->activeInHierarchy(); }, kAnswer);
        PlayWorld::Step(10);
    }
    return answered;
}

bool TapButton(VQPfUISimpleButton* button) {
    std::string why;
    return TapButton(button, why);
}

bool TapButton(VQPfUISimpleButton* button, std::string& why) {
    if (!button || !button->IsVisible() || !button->gameObject()->activeInHierarchy()) {
        why = "the button is not shown";
        return false;
    }
    // A disabled button shows another face, and that one is tapped instead; being disabled is no
    // reason to refuse the tap.
    eng::Button* face = button->GetEnabled() ? button->NormalFace() : button->DisabledFace();
    auto* rect = face && face->gameObject()->activeInHierarchy() ? eng::RectTransform::Of(face->transform()) : nullptr;
    if (!rect) {
        why = "the button has no face on the screen";
        return false;
    }
    const eng::Ref<eng::Transform> target(face->transform());
    // A "tap to continue" guide over the screen takes the first tap, as it would a player's.
    for (int attempt = 0; attempt < kCoverTaps; ++attempt) {
        // Clearing a cover runs frames, in which the button itself may be destroyed, so it is
        // checked again on each attempt. The tap point is worked out anew as well, since the
        // button may have moved.
        if (!target) break;
        const eng::Vector2 at = rect->LocalPointToScreenPoint(rect->rect().center());
        const std::string cover = CoverAt(at, *target);
        if (cover.empty()) {
            PlayDriver::Tap(at);
            return true;
        }
        // A dialog the game raised over the button is answered first, as a player would.
        if (VQPfUISimpleButton* answer = AnswerOfARaisedDialog(); answer && answer != button) {
            AnswerTheRaisedDialogs();
            continue;
        }
        VQPfUITutorialMenuButton* guide = eng::FindObjectOfType<VQPfUITutorialMenuButton>();
        if (!guide) {
            why = "the button lies under " + cover;
            return false;
        }
        const eng::Ref<VQPfUITutorialMenuButton> held(guide);
        // It takes taps once its "tap to continue" line is up.
        PlayDriver::RunUntil(
            [&held] {
                // Taps are repeated until the guide is destroyed, because one that comes too early
                // is not taken.
                if (held) PlayDriver::Tap(Middle());
                return !held;
            },
            kAnswer);
    }
    why = "the button stays covered";
    return false;
}

bool CloseTheCafeAtClosingTime(std::string& why) {
    const VQStaticDataCafeOption* option = CafeOption();
    VQGameManagerDayAndNight* clock = WorldClock();
    // Written as a negated comparison so that zero, negative and NaN speeds are all refused before
    // the division below.
    if (!option || !clock || !(option->TimeSpeedForCafe > 0)) {
        why = "no cafe clock is running";
        return false;
    }
    // The game time left to closing at the cafe's speed, and a minute of play to spare.
    const float left = std::max(0.f, float(option->ClosingHour) * 3600.f - clock->GetCurrentSeconds());
    // With closing at hour 20, the clock at 64800 s and a speed of 60, 7200 s are left and the
    // limit is 7200 / 60 + 60 = 180 s. Past closing nothing is left, and the limit is the spare
    // minute.
    const float limit = left / option->TimeSpeedForCafe + 60.f;
    VQPfUIQueryCloseCafe* dialog = nullptr;
    // Looking for dialogs walks the whole scene, which costs a few frames of play; a second between
    // looks is as quick as a player answers, and keeps a day's wait from being mostly the harness.
    int frame = 0;
    const bool shown = PlayDriver::RunUntil(
        [&dialog, &frame] {
            // The first call looks at once, then every sixtieth does. Raised dialogs are answered
            // in the same look, since one of them could lie over the close dialog.
            if (frame++ % kLookEveryFrames != 0) return false;
            AnswerTheRaisedDialogs();
            dialog = ShownCloseDialog();
            return dialog != nullptr;
        },
        limit);
    if (!shown) {
        why = "no close-cafe dialog by " + std::to_string(int(limit)) + " s of play; the clock reads " +
              std::to_string(int(WorldClock() ? WorldClock()->GetCurrentSeconds() : 0)) + " s";
        return false;
    }
    if (WorldClock() && !WorldClock()->IsTimeCafeClosed()) {
        why = "the close-cafe dialog came before closing time";
        return false;
    }
    const eng::Ref<VQPfUIQueryCloseCafe> held(dialog);
    // A condition that is never true makes this a plain wait for the pop-in to end. The dialog may
    // go in that time, hence the Ref.
    PlayDriver::RunUntil([] { return false; }, kSettle);
    if (!held || !TapButton(held->ButtonCloseCafe(), why)) {
        why = "the close-cafe button cannot be tapped: " + why;
        return false;
    }
    if (!PlayDriver::RunUntil([] { return ShownReport() != nullptr; }, kAnswer)) {
        why = "a tap on the close-cafe button did not bring the daily report";
        return false;
    }
    return true;
}

// Reads the report, compares it with the day's record and the ledger, then taps the next-day
// button. The tap comes last because the night it starts takes the report away and changes the
// records. A null ledger skips that comparison.
bool ReadTheDailyReport(std::string& why, const Ledger* ledger) {
    VQPfUIDailyReport* report = nullptr;
    const bool ready = PlayDriver::RunUntil(
        [&report] {
            // The report is looked up afresh on every call. What the last look found also picks
            // the failure text: no report at all, or one without a usable button.
            report = ShownReport();
            VQPfUISimpleButton* next = report ? report->ButtonStartNextDay() : nullptr;
            return next && next->IsVisible() && next->GetEnabled();
        },
        kReportLimit);
    if (!ready) {
        why = report ? "the report's rating never ended in its next-day button" : "no daily report is up";
        return false;
    }
    const eng::Ref<VQPfUIDailyReport> held(report);
    PlayDriver::RunUntil([] { return false; }, kSettle);
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    if (!held || !cafe) {
        why = "the report went before it was read";
        return false;
    }
    const ArchiveCityDataDailyReport& day = cafe->DailyReport();
    g_seen = {};
    // The day is noted before the next-day tap, while the clock still stands on the day being
    // reported.
    g_seen.day = cafe->DayAndNight().GetCurrentDay();
    g_seen.stars = held->ReportResult().CafeRatingFinalStarCount;
    g_seen.checkouts = day.GetCustomerCount() + day.GetCustomerCarCount();
    g_seen.customers = TextOf(held->TextTotalCustomer());
    g_seen.income = TextOf(held->TextTotalIncome());
    g_seen.expense = TextOf(held->TextTotalExpense());
    g_seen.overpaid = TextOf(held->TextChangeOverpaid());
    g_seen.profit = TextOf(held->TextProfit());
    // The labels say what the day's record booked.
    const std::pair<const std::string*, std::string> labels[] = {
        {&g_seen.customers, std::to_string(day.GetCustomerCount() + day.GetCustomerCarCount())},
        {&g_seen.income, Price(day.GetTotalIncome())},
        {&g_seen.expense, Price(day.GetTotalExpense())},
        {&g_seen.overpaid, Price(day.GetTotalChangeOverpaidAmount())},
    };
    for (const auto& [shown, booked] : labels) {
        if (*shown != booked) {
            why = "the report shows \"" + *shown + "\" where the day's record books \"" + booked + "\"";
            return false;
        }
    }
    // Profit is income less expense less overpaid change: 120.50 - 45.25 - 1.25 makes 74.00. The
    // label only has to contain that price, so other text around it is accepted, unlike the exact
    // match above.
    const std::string profit = Price(day.GetTotalIncome() - day.GetTotalExpense() - day.GetTotalChangeOverpaidAmount());
    if (g_seen.profit.find(profit) == std::string::npos) {
        why = "the report's profit reads \"" + g_seen.profit + "\", the record makes it " + profit;
        return false;
    }
    if (g_seen.stars < 1 || g_seen.stars > 5) {
        why = "the report rates the day " + std::to_string(g_seen.stars) + " stars";
        return false;
    }
    if (ledger && !ledger->Check(why)) return false;

    // Both are taken before the tap, as the night may replace the director and add the energy.
    g_leavingDirector = PlayWorld::Director();
    g_energyBeforeNight = PlayWorld::Items() ? PlayWorld::Items()->Energy() : 0;
    VQPfUISimpleButton* next = held->ButtonStartNextDay();
    if (!TapButton(next, why)) {
        why = "the next-day button cannot be tapped: " + why;
        return false;
    }
    const eng::Ref<VQPfUISimpleButton> tapped(next);
    // The tap counts as taken once the button is disabled or gone, whichever comes first.
    if (!PlayDriver::RunUntil([&tapped] { return !tapped || !tapped->GetEnabled(); }, kAnswer)) {
        why = "a tap on the next-day button was not taken";
        return false;
    }
    return true;
}

bool TapAwayWelcomeCards() {
    // The cards come a few frames into the day's start, and the player's input comes on once
    // they are gone.
    return PlayDriver::RunUntil(
        [] {
            const bool cards = eng::FindObjectOfType<VQPfUIInitialIntroductionScreen>() ||
                               eng::FindObjectOfType<VQPfUIInitialIntroductionTaskScreen>();
            if (cards) PlayDriver::Tap(Middle());
            VQPfCharacterPlayer* player = PlayWorld::Player();
            // Having no cards is not enough: in the first frames they may not be up yet, so the
            // player's input must be on too. A start without cards passes in the same way.
            return !cards && player && player->InputSimulator() && player->InputSimulator()->GetEnabled();
        },
        kWelcomeLimit);
}

const DailyReportSeen& LastDailyReportSeen() {
    return g_seen;
}

// Despite its name this serves any night: it expects the day after the one in the last report.
bool StartDayTwo(std::string& why) {
    const VQStaticDataCafeOption* option = CafeOption();
    if (!option || g_seen.day == 0) {
        why = "no daily report was read";
        return false;
    }
    // The old director has to go first, or the checks below could be met by the cafe of the day
    // before, which is still prepared and wired.
    if (!PlayDriver::RunUntil([] { return !g_leavingDirector; }, kNightLimit)) {
        why = "the day's cafe never left after the report";
        return false;
    }
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    if (!cafe) {
        why = "no cafe records";
        return false;
    }
    const int day = cafe->DayAndNight().GetCurrentDay();
    // Opening hour 8 gives 28800 s. The clock is compared before the wait for play, which could
    // move it on; half a second of difference is allowed.
    const float morning = float(option->OpeningHour) * 3600.f;
    if (day != g_seen.day + 1 || std::abs(cafe->DayAndNight().GetElapsedSeconds() - morning) > 0.5f) {
        why = "the night left day " + std::to_string(day) + " at " +
              std::to_string(int(cafe->DayAndNight().GetElapsedSeconds())) + " s, not day " +
              std::to_string(g_seen.day + 1) + " at " + std::to_string(int(morning)) + " s";
        return false;
    }
    const bool playing = PlayDriver::RunUntil(
        [] {
            VQTaskMyGameMain* director = PlayWorld::Director();
            return director && director->IsCafePrepared() && director->IsHUDWired() && GameState::IsGamePlaying();
        },
        kNightLimit);
    if (!playing) {
        why = "the next morning's cafe never started";
        return false;
    }
    if (!TapAwayWelcomeCards()) {
        why = "the next morning never gave the player the controls";
        return false;
    }
    const int energy = PlayWorld::Items() ? PlayWorld::Items()->Energy() : 0;
    // The night must add exactly one energy per star: 27 before a 4-star day has to read 31.
    if (energy != g_energyBeforeNight + g_seen.stars) {
        why = "energy " + std::to_string(energy) + " after a " + std::to_string(g_seen.stars) + "-star day from " +
              std::to_string(g_energyBeforeNight);
        return false;
    }
    return true;
}

const char* RecordsReloadTool() {
    return CAFE_PLAY_RECORDS_TOOL;
}

bool ReloadInAFreshProcess(std::string& why) {
    // The other program reads the records from their folder, so pending writes have to be out
    // before it starts.
    eng::RecordWriter::Flush();
    std::string out;
    int status = -1;
    if (!RunProgram(CAFE_PLAY_RECORDS_TOOL, {ArchivePaths::Root()}, out, status)) {
        why = std::string("could not start ") + CAFE_PLAY_RECORDS_TOOL;
        return false;
    }
    if (status != 0) {
        why = "the fresh process did not load every record (status " + std::to_string(status) + "):\n" + out;
        return false;
    }
    std::map<std::string, std::string> read;
    std::istringstream lines(out);
    // Each line is a key, a space and a value. From "money 412.50" the key takes "money", the rest
    // is " 412.50", and substr drops the leading space. If a key comes twice, the later value
    // stays.
    for (std::string key, value; lines >> key && std::getline(lines, value);)
        read[key] = value.empty() ? value : value.substr(1);
    ArchiveItems* items = PlayWorld::Items();
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    if (!items || !cafe) {
        why = "no running records to compare with";
        return false;
    }
    char money[32];
    // Money is compared as text with two decimals, so 412.5 becomes "412.50" and differences below
    // a cent do not show.
    std::snprintf(money, sizeof money, "%.2f", double(items->Money()));
    const std::pair<const char*, std::string> expected[] = {
        {"money", money},
        {"energy", std::to_string(items->Energy())},
        {"day", std::to_string(cafe->DayAndNight().GetCurrentDay())},
        {"task", std::to_string(cafe->Task().GetCurrentWorkingTaskIndex())},
        {"boxes", std::to_string(cafe->StockContainerBox().GetAllStocks().Count())},
    };
    for (const auto& [key, value] : expected) {
        // A key the program did not print reads as an empty string here, and since no expected
        // value is empty, it fails as a mismatch.
        if (read[key] != value) {
            why = std::string("the fresh process reads ") + key + " \"" + read[key] + "\", the game has \"" + value +
                  "\"\n" + out;
            return false;
        }
    }
    return true;
}

}  // namespace cafe::test
