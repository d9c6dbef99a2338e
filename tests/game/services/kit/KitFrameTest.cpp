// The kit's hub and data store: one kit, release builds silent, paired games, the launch
// milestone, stored keys and the milestone tables.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/core/Log.h"
#include "game/services/kit/frame/ADataManager.h"

namespace cafe::test {
namespace {

using Pellmark::ADataManager;

// Builds a second kit while the first one lives. The copy must go away by the end of a frame, and
// the hub, its data manager and the current-hub pointer must still be those of the first.
TEST_F(KitTest, OneKitLivesAndACopyDestroysItselfWithoutTouchingTheHub) {
    // A Ref turns null when its object is destroyed, so the checks below can look at the copy
    // after it is gone, where a raw pointer would dangle.
    eng::Ref<eng::GameObject> first(Build());
    kit::ZQDataManager* data = Data();
    ASSERT_NE(data, nullptr);
    eng::Ref<eng::GameObject> copy(Build());
    Frame();
    EXPECT_NE(first.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(Hub()->gameObject(), first.Get());
    EXPECT_EQ(Data(), data);
    EXPECT_EQ(IZQManager::Current(), Hub());
}

TEST_F(KitTest, AReleaseBuildClearsTheLogSwitchesAndATestBuildKeepsThem) {
    for (eng::BuildType type : {eng::BuildType::Release, eng::BuildType::Test}) {
        SCOPED_TRACE(int(type));
        eng::AppInfo::SetBuildType(type);
        config->activeLogs = 7;
        config->ABDebugLog = true;
        eng::GameObject* root = Build();
        // With 7 stored, three switches are on: a test build keeps the 7, a release build reads 0.
        const bool test = type != eng::BuildType::Release;
        EXPECT_EQ(Hub()->zqConfig()->activeLogs, test ? 7u : 0u);
        EXPECT_EQ(Hub()->zqConfig()->ABDebugLog, test);
        EXPECT_EQ(kit::ZQManager::IsTestBuild(), test);
        // The root has to be gone before the next round builds, otherwise the new kit would find a
        // living hub and destroy itself.
        eng::Object::Destroy(root);
        Frame();
    }
}

// A start opens a game and a finish closes it. A second start or finish in a row must leave the
// count, the session and the events as they were.
TEST_F(KitTest, GamesPairStartsWithFinishesAndCountOnceEach) {
    Build();
    Frame();
    Hub()->OnGameFinished(true);  // no game running: nothing
    EXPECT_TRUE(KitEvents().empty());
    Hub()->OnGameStarted(3);
    Hub()->OnGameStarted(3);  // ignored until the finish
    EXPECT_EQ(Data()->GetPlayerGameCount(), 1);
    EXPECT_EQ(Hub()->currentLevel(), 3);
    Hub()->OnGameFinished(false);
    Hub()->OnGameFinished(false);
    // The lost game at level 3 sends its finish event without the level 3 milestone, which needs a
    // win.
    EXPECT_EQ(KitEvents(), std::vector<std::string>{"zq_level_finished"});
    auto* session = Hub()->analyticsManager()->GetSession();
    ASSERT_EQ(session->games.size(), 1u);
    EXPECT_EQ(session->games[0].data, "{}");
    EXPECT_EQ(session->games[0].status, "LOSE");
}

// The event belongs to launch 20 exactly; 19 and 21 are its neighbours on both sides.
TEST_F(KitTest, OnlyTheTwentiethLaunchSendsItsEventOnceTheAttributionHubIsUp) {
    settings.attributionApiKey = "test-key";
    for (int launch : {19, 20, 21}) {
        SCOPED_TRACE(launch);
        analytics->lines.clear();
        // Wipes the counters and flags of the previous round, which would otherwise carry over.
        eng::PlayerPrefs::DeleteAll();
        // The kit adds one launch during its first frame, not in Build. Storing 19 therefore gives
        // 19 after Build and 20 after the frame.
        ADataManager::SetInt(kit::ZQDataManager::PLAYER_LAUNCH_COUNT, launch - 1);
        eng::GameObject* root = Build();
        EXPECT_EQ(Data()->GetPlayerLaunchCount(), launch - 1);
        Frame();
        EXPECT_EQ(Data()->GetPlayerLaunchCount(), launch);
        ASSERT_TRUE(Hub()->mmpManager()->IsInit());
        const auto sent = analytics->Of("attribution");
        const bool has = std::find(sent.begin(), sent.end(), "attribution_event name=20_game_launch") != sent.end();
        EXPECT_EQ(has, launch == 20);
        // The launch event goes to the attribution service alone, with no sent flag.
        EXPECT_TRUE(KitEvents().empty());
        EXPECT_FALSE(Data()->IsMmpEventSent("20_game_launch"));
        eng::Object::Destroy(root);
        Frame();
    }
}

// Keys are stored with a "1" appended, so code that goes to the preferences directly must use the
// suffixed name, as the checks on FLAG1 and LANGUAGE1 do.
TEST_F(KitTest, StoredKeysCarryTheVersionAndReadTheirDefaults) {
    Build();
    EXPECT_EQ(ADataManager::GetKey("LANGUAGE"), "LANGUAGE1");
    EXPECT_FALSE(ADataManager::GetBool("ABSENT", false));
    EXPECT_TRUE(ADataManager::GetBool("ABSENT", true));
    ADataManager::SetInt("FLAG", 2);
    // A stored 2 reads as false even though the default is true: the default is for absent keys,
    // and a non-zero number is not enough to mean true.
    EXPECT_FALSE(ADataManager::GetBool("FLAG", true));
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("FLAG1"));
    // Build has already stored a language on this first run. With the key removed, the getter
    // falls back to "EN" without writing it, so HasLanguage stays false.
    eng::PlayerPrefs::DeleteKey("LANGUAGE1");
    EXPECT_EQ(Data()->GetLanguage(), "EN");
    EXPECT_FALSE(Data()->HasLanguage());
}

TEST_F(KitTest, TheFirstRunTimeIsWrittenOnceAndKeptByLaterRuns) {
    ADataManager::SetInt(kit::ZQDataManager::TIMESTAMP, 1000);
    Build();
    EXPECT_EQ(ADataManager::GetInt(kit::ZQDataManager::TIMESTAMP, 0), 1000);
    eng::PlayerPrefs::DeleteKey("TIMESTAMP1");
    // Drops the first kit, so the next Build makes a hub of its own instead of a copy.
    eng::Engine::Reset();
    eng::PlayerPrefs::SetFilePath(dir.Path() / "preferences.json");
    Build();
    const int32_t first = ADataManager::GetInt(kit::ZQDataManager::TIMESTAMP, 0);
    // The time is in Unix seconds, which fit an int32. The lower bound rules out a zero or a time
    // counted from program start, and the next check allows five seconds between the write and the
    // reading.
    EXPECT_GT(first, 1'600'000'000);
    EXPECT_NEAR(first, kit::ZQDataManager::GetTimestamp(), 5);
}

TEST_F(KitTest, MilestonesSendOnceWhenTheCounterReachesThem) {
    Build();
    Frame();
    kit::ZQDataManager* d = Data();
    // Eleven steps pass the milestone at 10 once, and the eleventh adds nothing.
    for (int i = 0; i < 11; ++i)
        d->IncrementInterstitialsNb();
    EXPECT_EQ(KitEvents(), std::vector<std::string>{"zq_10_interstitials_watched"});
    analytics->lines.clear();
    for (int i = 0; i < 8; ++i)
        d->IncrementRewardedsNb();
    EXPECT_EQ(KitEvents(), (std::vector<std::string>{"zq_2_rewardeds_watched", "zq_5_rewardeds_watched",
                                                     "zq_7_rewardeds_watched"}));
    struct Game {
        int level;
        bool win;
        std::vector<std::string> events;
    };
    // The rows share one store, so their order matters. The first win at 3 sends the milestone,
    // and the later games at 3 find it already sent. The win at 60 sends none, and the win at 5
    // still sends its own afterwards, so a higher level played earlier does not use up a lower
    // milestone.
    const std::vector<Game> games{
        {3, true, {"zq_3_level_reached", "zq_level_finished"}},
        {3, false, {"zq_level_finished"}},
        {3, true, {"zq_level_finished"}},
        {60, true, {"zq_level_finished"}},
        {5, true, {"zq_5_level_reached", "zq_level_finished"}},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.level);
        analytics->lines.clear();
        d->IncrementLevelPlayed(g.level, g.win);
        EXPECT_EQ(KitEvents(), g.events);
    }
    EXPECT_TRUE(d->IsMmpEventSent("3_level_reached"));
    // The flag's key is the prefix, the event name and the version suffix: "MMP_EVENT_" +
    // "3_level_reached" + "1".
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("MMP_EVENT_3_level_reached1"));
}

TEST_F(KitTest, ACorruptRevenueEntryReadsAsAnEmptyMap) {
    Build();
    // Four ways to be wrong: text that does not parse, an array, an object whose value is not a
    // number, and a bare number. They are written straight to the preferences under the suffixed
    // key, past the kit's own setter.
    for (const char* stored : {"{not json", "[1,2]", "{\"a\": \"text\"}", "7"}) {
        SCOPED_TRACE(stored);
        eng::PlayerPrefs::SetString("FLINTMERE_REVENUE1", stored);
        EXPECT_TRUE(Data()->GetFlintmereRevenue().empty());
    }
    // A good value replaces the corrupt one, and a very small revenue survives being written and
    // read back.
    Data()->SetFlintmereRevenue({{"Rewardedtest", 0.00004}});
    EXPECT_DOUBLE_EQ(Data()->GetFlintmereRevenue().at("Rewardedtest"), 0.00004);
}

}  // namespace
}  // namespace cafe::test
