// The notification manager and the weekly reminders: weekly dates on an injected local clock, the
// queue's drops and badges, what is saved and restored per mode, and the order of focus changes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>

#include "EngineFixture.h"
#include "ScriptedNotificationCentre.h"
#include "TempDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/LoggedNotificationCentre.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/services/notifications/VQDefaultSerializer.h"
#include "game/services/notifications/VQGameNotificationsManager.h"
#include "game/services/notifications/VQLocalNotificationController.h"
#include "game/services/notifications/VQPfCrossPlatformLocalNotification.h"

// Lets the controller test install its weekly list directly. It stands at global scope because a
// specialisation of an eng template can't be declared inside cafe::test, and it must come before
// the test that uses it.
template <>
struct eng::Designer<struct NotificationsTestTag> {
    static void Items(cafe::VQLocalNotificationController& c,
                      std::vector<cafe::VQLocalNotificationController::_VQNotificationItems> items) {
        c._weeklyNotification = std::move(items);
    }
};

namespace cafe::test {
namespace {

using Mode = VQGameNotificationsManager::OperatingMode;
// Monday 4 May 2026.
const eng::DateTime kMonday = eng::DateTime::FromParts(2026, 5, 4, 0, 0, 0, 0, eng::DateTimeKind::Utc);

// Runs the manager against a clock that stands still until At moves it, a centre that records its
// calls and a store in a temporary folder. The centre, the clock and the archive root are static
// state shared by the whole process, so SetUp installs them before a manager exists and TearDown
// puts them back.
class NotificationsTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArchivePaths::SetRoot(dir.Path().string());
        // With a zero offset local time equals UTC, so dates worked out from kMonday hold in
        // whatever time zone the machine runs.
        eng::Clock::SetLocalOffset(eng::TimeSpan{0});
        At(10, 0);
        VQGameNotificationsManager::SetCentre(centre);
    }
    // The base teardown runs first, while the scripted centre and fixed clock are still in place.
    // Clearing them afterwards keeps them from reaching later tests in the same process.
    void TearDown() override {
        EngineTest::TearDown();
        VQGameNotificationsManager::SetCentre(nullptr);
        eng::Clock::SetUtcNow(std::nullopt);
        eng::Clock::SetLocalOffset(std::nullopt);
        ArchivePaths::SetRoot("");
    }
    // Counts from Monday midnight: At(10, 1) is Monday 10:01, and days shifts the whole date.
    static void At(int hour, int minute, int days = 0) {
        eng::Clock::SetUtcNow(kMonday.AddDays(days).AddHours(hour).AddMinutes(minute));
    }
    VQGameNotificationsManager* MakeManager(Mode mode = Mode::NoQueue) {
        auto* m = eng::GameObject::Create("Notifications")->AddComponent<VQGameNotificationsManager>();
        m->SetMode(mode);
        return m;
    }
    // Names the same file the manager uses under the archive root when it is given no serializer,
    // so a test can read back what a manager saved by itself.
    std::shared_ptr<VQDefaultSerializer> Store() const {
        return std::make_shared<VQDefaultSerializer>(dir.Path() / "notifications.bin");
    }
    // Relative to the injected clock, so two calls with the same seconds give the same instant
    // until At is called.
    static eng::DateTime In(double seconds) { return eng::Clock::Now().AddSeconds(seconds); }

    TempDir dir;
    std::shared_ptr<ScriptedNotificationCentre> centre = std::make_shared<ScriptedNotificationCentre>();
};

TEST_F(NotificationsTest, AWeeklyReminderFallsOnTheNextMatchingDayAndTime) {
    struct Case {
        int hour, minute, day;
        int expectedDays;
    };
    // Monday is weekday 1.
    for (Case c : {Case{21, 30, 1, 7}, Case{19, 0, 1, 0}, Case{20, 0, 1, 0}, Case{21, 30, 2, 1}, Case{8, 0, 0, 6}}) {
        At(c.hour, c.minute);
        auto when = VQGameNotificationsManager::NextWeekly(eng::Clock::Now(), c.day, 20, 0);
        ASSERT_TRUE(when);
        EXPECT_EQ(when->ticks, kMonday.AddDays(c.expectedDays).AddHours(20).ticks) << c.hour << ":" << c.minute;
    }
    // Days run from 0 to 6; a day on either side of that range gives no date instead of wrapping
    // round.
    EXPECT_FALSE(VQGameNotificationsManager::NextWeekly(eng::Clock::Now(), 7, 20, 0));
    EXPECT_FALSE(VQGameNotificationsManager::NextWeekly(eng::Clock::Now(), -1, 20, 0));
    At(21, 30);
    auto* m = MakeManager();
    // Takes "now" from the clock itself, and so must reach the same seven-day result as the direct
    // call above.
    auto pending = m->ScheduleWeeklyNotification("Hello", "Come back", 1, 20, 0);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->DeliveryTime.ticks, kMonday.AddDays(7).AddHours(20).ticks);
    ASSERT_EQ(centre->sent.size(), 1u);  // NoQueue sends at once
    // The call named no icons, so these two are filled in by the manager.
    EXPECT_EQ(centre->sent[0].smallIcon, "icon_1");
    EXPECT_EQ(centre->sent[0].largeIcon, "icon_0");
}

// Nothing reaches the centre while the game has focus; losing focus filters the queue, numbers
// what is left, sends it and saves it.
TEST_F(NotificationsTest, TheQueueDropsItemsDueTooSoonAndBadgesTheRestInDeliveryOrder) {
    auto* m = MakeManager(Mode::Queue);
    m->SetSerializer(Store());
    // One second ahead is too close and is dropped, while the item five seconds ahead survives.
    m->ScheduleNotification("soon", "", In(1));
    // Scheduled as c, a, b but due as a, b, c (5, 60 and 300 seconds), so badges 1, 2 and 3 can
    // only match if they follow the delivery time and not the order of the calls.
    m->ScheduleNotification("c", "", In(300));
    m->ScheduleNotification("a", "", In(5));
    m->ScheduleNotification("b", "", In(60));
    EXPECT_TRUE(centre->sent.empty());
    for (const auto& p : m->PendingNotifications())
        EXPECT_GE(*p->Notification->Id(), 0);
    m->HandleFocus(false);
    ASSERT_EQ(centre->sent.size(), 3u);
    // Keyed by title, because the test does not fix the order in which the centre receives the
    // items.
    std::map<std::string, int> badges;
    for (const auto& n : centre->sent)
        badges[n.title] = n.badge;
    EXPECT_EQ(badges, (std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 3}}));
    auto saved = Store()->Deserialize(nullptr);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 3u);
    // The badges 1 to 3 belong to the sent copies; the store keeps 0.
    for (const auto& p : *saved)
        EXPECT_EQ(p->Notification->BadgeNumber(), 0);
}

TEST_F(NotificationsTest, WhatIsSavedAndRestoredFollowsTheModeFlags) {
    struct Case {
        Mode mode;
        size_t saved;
        size_t restored;
    };
    // Without a queue both items are saved and come back. The two clearing modes save an empty
    // list here: in the rescheduling mode an item needs its Reschedule mark to be stored, and
    // newly scheduled items don't have it.
    for (Case c : {Case{Mode::NoQueue, 2, 2}, Case{Mode::QueueAndClear, 0, 0}, Case{Mode::QueueClearAndReschedule, 0, 0}}) {
        // Each mode gets its own folder, or it would restore the list the previous mode left
        // behind.
        TempDir own;
        ArchivePaths::SetRoot(own.Path().string());
        eng::Engine::Reset();
        auto* m = MakeManager(c.mode);
        m->ScheduleNotification("one", "", In(3600));
        m->ScheduleNotification("two", "", In(7200));
        m->HandleFocus(false);
        auto saved = VQDefaultSerializer(own.Path() / "notifications.bin").Deserialize(nullptr);
        // Even with nothing to keep, a file must be written: an empty list is a result, while a
        // missing file gives no list.
        ASSERT_TRUE(saved) << int(c.mode);
        EXPECT_EQ(saved->size(), c.saved) << int(c.mode);
        m->HandleFocus(true);
        EXPECT_EQ(m->PendingNotifications().size(), c.restored) << int(c.mode);
        for (const auto& p : m->PendingNotifications())
            EXPECT_FALSE(p->Scheduled);
    }
    // Rescheduled items come back scheduled and marked when the store holds them.
    TempDir own;
    ArchivePaths::SetRoot(own.Path().string());
    eng::Engine::Reset();
    // Written straight to the store, because scheduling through the manager in this mode would
    // save nothing, as the loop above shows. Ten minutes ahead keeps the item from being past due
    // at the restore.
    auto seed = std::make_shared<VQPendingNotification>();
    seed->Notification = std::make_shared<VQGameNotification>();
    seed->Notification->SetTitle("back");
    seed->DeliveryTime = In(600);
    ASSERT_TRUE(VQDefaultSerializer(own.Path() / "notifications.bin").Serialize({seed}));
    auto* m = MakeManager(Mode::QueueClearAndReschedule);
    m->HandleFocus(true);
    ASSERT_EQ(m->PendingNotifications().size(), 1u);
    EXPECT_TRUE(m->PendingNotifications()[0]->Reschedule);
    // The restored item carries the Reschedule mark, so this focus loss saves it again, where
    // unmarked items were left out.
    m->HandleFocus(false);
    auto saved = VQDefaultSerializer(own.Path() / "notifications.bin").Deserialize(nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 1u);
}

TEST_F(NotificationsTest, ADamagedStoreStillLetsTheForegroundingFinish) {
    // Version 1 with a count of -1, a header the store refuses. The temporary stream closes here,
    // before the manager reads the file.
    std::ofstream(dir.Path() / "notifications.bin", std::ios::binary) << std::string("\x01\xff\xff\xff\xff", 5);
    auto* m = MakeManager(Mode::QueueAndClear);
    eng::Log::Capture log(eng::LogLevel::Error);
    m->HandleFocus(true);
    EXPECT_TRUE(m->PendingNotifications().empty());
    EXPECT_EQ(centre->calls.back(), "cancel all");  // the clear after the read still ran
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(NotificationsTest, TheControllersRemindersAreSavedAtFocusLossAndCancelledBeforeTheRestore) {
    VQLocaleHandler::Instance();
    auto* m = MakeManager();
    auto* controller = eng::GameObject::Create("Reminders")->AddComponent<VQLocalNotificationController>();
    std::vector<VQLocalNotificationController::_VQNotificationItems> items;
    // Day 3 with the flag off ignores its 0:00 and fires on Wednesday at the default 20:00. Day 4
    // with the flag on uses its own time, Thursday 9:15.
    items.push_back({3, false, 0, 0, {{"Notif_Daily_1_Title", "Notif_Daily_1_Body"}}});
    items.push_back({4, true, 9, 15, {{"Notif_Daily_2_Title", "Notif_Daily_2_Body"}}});
    items.push_back({5, false, 0, 0, {}});  // no texts: skipped
    // Must come before the first frame, so that the list is in place when the controller starts.
    eng::Designer<NotificationsTestTag>::Items(*controller, std::move(items));
    Frame();
    // Drops the calls made at start-up. The sent list is not cleared, so the two entries expected
    // below cover start-up and focus loss together.
    centre->calls.clear();
    eng::Application::SendFocus(false);
    ASSERT_EQ(centre->sent.size(), 2u);
    EXPECT_EQ(centre->sent[0].fireTime.ticks, kMonday.AddDays(2).AddHours(20).ticks);
    EXPECT_EQ(centre->sent[1].fireTime.ticks, kMonday.AddDays(3).AddHours(9).AddMinutes(15).ticks);
    auto saved = Store()->Deserialize(nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 2u);
    // Emptied again so that index 0 is the first call made on regaining focus.
    centre->calls.clear();
    eng::Application::SendFocus(true);
    // The controller cancels and clears the tray first; the manager then clears the badge and restores.
    ASSERT_GE(centre->calls.size(), 3u);
    EXPECT_EQ(centre->calls[0], "cancel all");
    EXPECT_EQ(centre->calls[1], "dismiss all");
    EXPECT_EQ(centre->calls[2], "clear badge");
    // Both reminders are back from the store, which shows that the controller's cancel did not
    // remove the restored items.
    EXPECT_EQ(m->PendingNotifications().size(), 2u);
}

TEST_F(NotificationsTest, ANotificationArrivingInTheForegroundIsDeliveredOnceAndQueuedOnesExpire) {
    auto* m = MakeManager(Mode::Queue);
    auto pending = m->ScheduleNotification("x", "", In(30), 11);
    m->ScheduleNotification("old", "", In(2), 12);
    std::vector<int> delivered, expired;
    m->LocalNotificationDelivered.Add([&](std::shared_ptr<VQPendingNotification> p) { delivered.push_back(*p->Notification->Id()); });
    m->LocalNotificationExpired.Add([&](std::shared_ptr<VQPendingNotification> p) { expired.push_back(*p->Notification->Id()); });
    eng::LocalNotification n;
    // Carries just the id, which is enough for the manager to find its pending item.
    n.id = 11;
    centre->Deliver(n);
    // The first delivery takes item 11 off the pending list, so the second finds nothing and
    // raises no event.
    centre->Deliver(n);
    EXPECT_EQ(delivered, std::vector<int>{11});
    // Sixty seconds on, both due times (30 and 2 seconds) have passed. Item 12 expires; item 11
    // was delivered already and must not be reported twice.
    At(10, 1);
    Frame();
    EXPECT_EQ(expired, std::vector<int>{12});
}

TEST_F(NotificationsTest, TheDesktopCentreLogsAndDeliversWhileTheGameRuns) {
    // Replaces the scripted centre before the manager is made; TearDown clears whichever centre is
    // set.
    VQGameNotificationsManager::SetCentre(std::make_shared<eng::LoggedNotificationCentre>());
    auto* m = MakeManager();
    std::vector<int> delivered;
    m->LocalNotificationDelivered.Add([&](std::shared_ptr<VQPendingNotification> p) { delivered.push_back(*p->Notification->Id()); });
    eng::Log::Capture log(eng::LogLevel::Info);
    auto p = m->ScheduleNotification("Your cafe misses you!", "", In(60), 5);
    EXPECT_TRUE(log.Contains("Notification 5 scheduled for 2026-05-04 10:01: Your cafe misses you!"));
    // Two minutes past ten is beyond the 10:01 due time, and the frame that follows is what makes
    // the centre deliver.
    At(10, 2);
    Frame();
    EXPECT_TRUE(log.Contains("Notification 5 delivered: Your cafe misses you!"));
    EXPECT_EQ(delivered, std::vector<int>{5});
}

TEST_F(NotificationsTest, TheOlderComponentRefusesDaySevenAndSchedulesSecondsAhead) {
    auto* older = eng::GameObject::Create("Older")->AddComponent<VQPfCrossPlatformLocalNotification>();
    // This component takes its centre per object and not through the manager's static one.
    older->SetCentre(centre);
    Frame();
    EXPECT_EQ(centre->calls.front(), "channel brewhollow_notification_channel_1");
    // A refused day returns an empty id for both platforms and sends nothing, so a caller can tell
    // it from a scheduled one.
    auto none = older->ScheduleWeeklyNotification("t", "m", 7, 20, 0);
    EXPECT_EQ(none.AndroidID, 0);
    EXPECT_TRUE(none.IOSID.empty());
    EXPECT_TRUE(centre->sent.empty());
    auto id = older->ScheduleNotification("t", "m", 60);
    ASSERT_EQ(centre->sent.size(), 1u);
    // The returned id must be the one the centre received, or a caller could not refer to the
    // notification later.
    EXPECT_EQ(id.AndroidID, *centre->sent[0].id);
    EXPECT_EQ(centre->sent[0].fireTime.ticks, eng::Clock::Now().AddSeconds(60).ticks);
    // On Monday past 20:00, a Monday reminder falls earlier today, as this component always did.
    At(21, 0);
    older->ScheduleWeeklyNotification("t", "m", 1, 20, 0);
    // The manager's NextWeekly would answer 11 May for the same moment; the two components differ
    // here, and this line holds the older one to its own rule.
    EXPECT_EQ(centre->sent.back().fireTime.ticks, kMonday.AddHours(20).ticks);
    eng::Application::SendFocus(true);
    EXPECT_EQ(centre->calls.back(), "cancel all");
    EXPECT_EQ(VQPfCrossPlatformLocalNotification::_NextNotificatoinIDOfIOS().size(), 32u);
}

}  // namespace
}  // namespace cafe::test
