// The desktop's notification service: no tray, so it keeps and logs what is scheduled, cancelled
// and delivered while the game runs.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/LoggedNotificationCentre.h"

namespace eng {
namespace {

// Leaves the id unset, so Send chooses one and returns it.
LocalNotification Reminder(const char* title, DateTime at) {
    LocalNotification n;
    n.title = title;
    n.fireTime = at;
    return n;
}

TEST(LoggedNotificationCentre, LogsSchedulesCancelsAndDeliversDueOnesOnce) {
    LoggedNotificationCentre centre;
    std::vector<std::string> received;
    centre.SetReceivedHandler([&](const LocalNotification& n) { received.push_back(n.title); });
    const DateTime now = DateTime::FromParts(2026, 5, 4, 19, 0, 0, 0, DateTimeKind::Local);
    // Has to exist before the first Send, as the scheduling lines are looked for at the end.
    Log::Capture log(LogLevel::Info);
    int32_t a = centre.Send(Reminder("Soon", now.AddMinutes(1)), "mychannelid");
    int32_t b = centre.Send(Reminder("Later", now.AddDays(1)), "mychannelid");
    LocalNotification withId = Reminder("Mine", now.AddDays(2));
    withId.id = 7;
    // A notification that brings its own id keeps it.
    EXPECT_EQ(centre.Send(withId, "mychannelid"), 7);
    EXPECT_NE(a, b);
    centre.Cancel(b);
    centre.Poll(now);
    EXPECT_TRUE(received.empty());
    // The first poll was a minute early and delivered nothing. This one is past the due time, and
    // the next, later still, must not deliver the same notification again.
    centre.Poll(now.AddMinutes(2));
    centre.Poll(now.AddMinutes(3));
    EXPECT_EQ(received, std::vector<std::string>{"Soon"});
    // "Soon" was delivered and "Later" cancelled, so only "Mine", due in two days, is left.
    EXPECT_EQ(centre.Scheduled().size(), 1u);
    EXPECT_TRUE(log.Contains("Notification " + std::to_string(a) + " scheduled for 2026-05-04 19:01: Soon"));
    EXPECT_TRUE(log.Contains("Notification " + std::to_string(b) + " cancelled"));
    EXPECT_TRUE(log.Contains("Notification " + std::to_string(a) + " delivered: Soon"));
    bool granted = false;
    // The answer comes during the call, because granted is read on the next line without a poll
    // between.
    centre.RequestPermission([&](bool g) { granted = g; });
    EXPECT_TRUE(granted);
    centre.CancelAll();
    EXPECT_TRUE(centre.Scheduled().empty());
}

}  // namespace
}  // namespace eng
