// The desktop's analytics: one JSON object per line, written at flush, rotated past its size with
// a few old files kept.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/core/DateTime.h"
#include "engine/device/EventLogAnalytics.h"

namespace eng {
namespace {

// A line that is not valid JSON makes parse throw, which fails the test. A file that cannot be
// opened gives an empty list, so callers check the size before they index.
std::vector<nlohmann::json> Lines(const std::filesystem::path& p) {
    std::vector<nlohmann::json> out;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);)
        out.push_back(nlohmann::json::parse(line));
    return out;
}

class EventLogAnalyticsTest : public ::testing::Test {
protected:
    // A fixed clock makes the time field predictable down to the 250 ms. TearDown clears it again
    // so that other tests do not inherit this date.
    void SetUp() override { Clock::SetUtcNow(DateTime::FromParts(2026, 5, 4, 9, 30, 15, 250, DateTimeKind::Utc)); }
    void TearDown() override { Clock::SetUtcNow(std::nullopt); }
    cafe::test::TempDir dir;
};

TEST_F(EventLogAnalyticsTest, EachEventIsOneObjectWithTimeServiceKindAndItsOwnFields) {
    // The limit of 1 MiB is far above four short events, so no rotation can split them between
    // files.
    EventLogAnalytics log(dir.Path(), 1 << 20, 3, "game");
    log.Progression(ProgressionStatus::Start, {"5", "0"}, std::nullopt);
    log.Design("skin:Staff3", 0);
    log.Ad(AdAnalyticsAction::Show, AdAnalyticsType::RewardedVideo, "mediation", "HireStaff");
    log.Named("kit", "ad_impression", {{"ad_platform", "test"}, {"value", "0"}});
    EXPECT_FALSE(std::filesystem::exists(log.LogPath()));  // nothing before the flush
    log.Flush();
    auto lines = Lines(dir.Path() / "analytics" / "events.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["time"], "2026-05-04T09:30:15.250Z");
    EXPECT_EQ(lines[0]["service"], "game");
    EXPECT_EQ(lines[0]["kind"], "progression");
    EXPECT_EQ(lines[0]["status"], "start");
    EXPECT_EQ(lines[0]["progression"], (nlohmann::json{"5", "0"}));
    EXPECT_EQ(lines[1]["event"], "skin:Staff3");
    EXPECT_EQ(lines[1]["value"], 0);
    EXPECT_EQ(lines[2]["adType"], "rewarded_video");
    EXPECT_EQ(lines[2]["placement"], "HireStaff");
    EXPECT_EQ(lines[3]["service"], "kit");
    // Compared as text because the parameters are an array of pairs, which keeps their order. A
    // braced list of string pairs would be built as a JSON object by nlohmann and would not
    // compare equal.
    EXPECT_EQ(lines[3]["parameters"].dump(), R"([["ad_platform","test"],["value","0"]])");
}

TEST_F(EventLogAnalyticsTest, AFullLogIsRotatedKeepingThreeOldFiles) {
    // Eight flushes of 20 events against 2048 bytes force several rotations, enough to fill all
    // three old slots and push the oldest events out.
    EventLogAnalytics log(dir.Path(), 2048, 3, "game");
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < 20; ++i)
            log.Design("round" + std::to_string(round) + "_" + std::to_string(i), float(i));
        log.Flush();
        // Checked after each flush, since the limit holds for the live file at every step and not
        // just at the end.
        EXPECT_LE(std::filesystem::file_size(log.LogPath()), 2048u);
    }
    EXPECT_TRUE(std::filesystem::exists(log.RotatedPath(1)));
    EXPECT_TRUE(std::filesystem::exists(log.RotatedPath(3)));
    EXPECT_FALSE(std::filesystem::exists(log.RotatedPath(4)));
    // The newest event is in the live file, the rotated ones are older.
    auto live = Lines(log.LogPath());
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(live.back()["event"], "round7_19");
    // Slot 1 is the latest of the rotated files, yet its last event must already be older than the
    // live one's.
    auto older = Lines(log.RotatedPath(1));
    ASSERT_FALSE(older.empty());
    EXPECT_NE(older.back()["event"], "round7_19");
}

}  // namespace
}  // namespace eng
