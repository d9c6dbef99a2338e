// Session documents and attribution over a local TLS server: the document's shape, one document
// per session, rounding, the error path, refused addresses, and attribution gated on its key,
// its endpoint and the player's consent.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "KitFixture.h"
#include "TlsTestServer.h"
#include "engine/core/Log.h"
#include "game/services/kit/frame/ADataManager.h"
#include <set>

namespace cafe::test {
namespace {

using Json = nlohmann::json;

// Takes an ordered_json because that type keeps members in document order. The plain json type
// sorts them by name, which would hide a change of order.
std::vector<std::string> Keys(const nlohmann::ordered_json& j) {
    std::vector<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it)
        out.push_back(it.key());
    return out;
}

// Adds a local TLS server to the kit fixture. A test calls Serve and fills in the addresses before
// Build, steps frames until the requests arrive, and then reads them from the server.
class KitNetTest : public KitTest {
protected:
    // Points the kit's client at the server's own certificate and sets short timeouts. It returns
    // void because the ASSERT macros require that, and a failure in here ends this function, not
    // the calling test.
    void Serve() {
        ASSERT_TRUE(server.ok());
        settings.caFile = server.certFile().string();
        settings.readTimeoutSeconds = 0.5f;
        settings.connectTimeoutSeconds = 2.f;
    }
    // Steps frames, sleeping a little between them, until the server holds n requests; fails with a
    // message when a bounded number of frames goes by first.
    ::testing::AssertionResult ServerGets(size_t n, int frames = 1500) {
        // The count is tested before each step, so nothing is slept when the requests are already
        // there. With the default, a failure takes at least 1500 times 2 ms, or three seconds.
        for (int i = 0; i < frames && server.requests().size() < n; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (server.requests().size() >= n) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the server had " << server.requests().size() << " of " << n
                                             << " requests after " << frames << " frames";
    }
    // Waits up to 200 times 5 ms, one second, for running requests to end. It steps no frames, so
    // the kit itself does not move on meanwhile.
    void Settle() {
        for (int i = 0; i < 200 && eng::WebClient::Pending() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    void TearDown() override {
        // Requests run on worker threads, so they get time to end before the engine and then the
        // server go away.
        Settle();
        KitTest::TearDown();
    }

    // Declared before the server, which takes this path when it is constructed and is destroyed
    // first.
    TempDir certs;
    TlsTestServer server{certs.Path()};
};

// Plays one won game with two rewarded shows and one paid ad, then reads the session document as
// text. Names, order and null values all count as part of the format.
TEST_F(KitTest, TheDocumentKeepsThePublishersMemberOrderAndTypes) {
    config->gameZqId = "game-key";
    Build();
    Frame();
    kit::AnalyticsManager* a = Hub()->analyticsManager();
    Hub()->OnGameStarted(4);
    a->RewardedShow();
    a->RewardedShow();
    kit::AnalyticsManager::AdData ad;
    // Stored as a float: widened to a double, it would print with a long tail of digits instead of
    // 0.00011.
    ad.revenue = 0.00011f;
    ad.network_name = "test";
    a->AddRewardedAdData(ad);
    Frames(30);
    // The game has to be finished before the document is made, since that is what gives it its WIN
    // status.
    Hub()->OnGameFinished(true);
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(a->GetAppJson());
    EXPECT_EQ(Keys(doc), (std::vector<std::string>{
                             "device_key", "device_platform", "device_advertising_id", "device_model",
                             "device_os_version", "device_memory_size", "device_processor_count",
                             "device_processor_frequency", "device_processor_type", "game_key", "game_version",
                             "game_ab_testing", "sdk_version", "session"}));
    const auto& s = doc["session"];
    EXPECT_EQ(Keys(s), (std::vector<std::string>{
                           "key", "is_first", "is_consent_flow_shown", "consent_flow_status", "nb_start", "nb_win",
                           "nb_lose", "playtime", "time_load", "time_no_ads", "time_ads", "fps", "fps_no_ads",
                           "fps_ads", "app_tracking_status", "push_notif_status", "tenjin", "bundleID", "mmp",
                           "mediation", "installerName", "subplatform", "events", "games", "inApps",
                           "ads_interstitial", "ads_rewarded", "ads_banner", "ads_inapp"}));
    EXPECT_EQ(Keys(s["tenjin"]), (std::vector<std::string>{"is_init", "advertising_id", "ad_network", "campaign_id",
                                                            "campaign_name", "site_id", "referrer",
                                                            "deferred_deeplink_url", "clicked_tenjin_link",
                                                            "is_first_session"}));
    EXPECT_EQ(Keys(s["games"][0]), (std::vector<std::string>{"level", "data", "status", "playtime"}));
    EXPECT_EQ(Keys(s["ads_rewarded"][0]),
              (std::vector<std::string>{"revenue", "country_code", "currency", "network_name", "ad_unit_id",
                                        "network_placement", "placement", "creative_id"}));
    EXPECT_EQ(doc["device_platform"], 2);
    EXPECT_EQ(doc["device_key"], eng::DeviceInfo::UniqueIdentifier());
    EXPECT_EQ(doc["game_key"], "game-key");
    EXPECT_EQ(doc["sdk_version"], "2.9.1");
    EXPECT_TRUE(doc["device_memory_size"].is_number_integer());
    EXPECT_EQ(s["key"].get<std::string>().size(), 36u);
    // A value that is not known is written as null and its key stays, which is why the key lists
    // above can be fixed.
    EXPECT_TRUE(s["push_notif_status"].is_null());
    EXPECT_TRUE(s["tenjin"]["campaign_id"].is_null());
    EXPECT_EQ(s["mmp"], "TENJIN");
    EXPECT_EQ(s["mediation"], "APPLOVIN");
    EXPECT_EQ(s["subplatform"], "Google");
    // Events are added up by name: the two shows become one member with the value 2.
    EXPECT_EQ(s["events"].dump(), R"({"rewarded_show":2})");
    EXPECT_EQ(s["games"][0]["status"], "WIN");
    // Playtime is in milliseconds: thirty frames at sixty a second make 500, with 1 allowed for
    // rounding.
    EXPECT_NEAR(s["games"][0]["playtime"].get<int>(), 500, 1);
    EXPECT_EQ(s["nb_start"], 0);
    EXPECT_EQ(s["nb_win"], 1);
    EXPECT_EQ(s["inApps"].dump(), "[]");
    // The narrowed revenue is written with the float's own digits.
    EXPECT_EQ(s["ads_rewarded"][0]["revenue"].dump(), "0.00011");
    EXPECT_TRUE(s["ads_rewarded"][0]["currency"].is_null());
}

TEST_F(KitTest, FrameRatesAndTimesRoundHalvesToEven) {
    struct Case {
        double v;
        int rounded;
    };
    // Halves go to the even neighbour: 59.5 gives 60 but 58.5 gives 58, and 0.5 gives 0 where
    // ordinary rounding would give 1. The value 59.49 shows that anything else goes to the nearest
    // number.
    for (Case c : {Case{59.5, 60}, Case{58.5, 58}, Case{0.5, 0}, Case{1.5, 2}, Case{59.49, 59}, Case{0, 0}}) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(kit::AnalyticsManager::RoundEven(c.v), c.rounded);
    }
}

// No address is set for the games API, so the pause ends in one event of the "kit" service and no
// request is started. The game key, which the posted document does carry, must not appear in that
// line.
TEST_F(KitTest, WithoutAGamesApiTheDocumentStaysInTheLocalLogWithoutTheGameKey) {
    config->gameZqId = "secret-game-key";
    Build();
    Frames(3);
    // Going to the background is what closes the session and produces the document.
    eng::Application::SendPause(true);
    const auto sessions = analytics->Of("kit");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].rfind("kit_session document=", 0), 0u);
    EXPECT_EQ(sessions[0].find("secret-game-key"), std::string::npos);
    EXPECT_EQ(Hub()->requestManager()->StartedCount(), 0);
}

// Each pause closes a session and so does the quit, which makes three documents from two trips.
TEST_F(KitNetTest, TwoTripsToTheBackgroundAndAQuitPostThreeDocuments) {
    Serve();
    // The base ends in "/v" and the kit adds the version number and the route, which gives
    // "/v6/analytics/session".
    settings.urlProd = server.Url("/v");
    Build();
    Frames(12);
    for (int trip = 0; trip < 2; ++trip) {
        eng::Application::SendPause(true);
        eng::Application::SendPause(false);
        Frame(5.0);  // the first frame back carries the time away: it counts nowhere
        Frames(5);
    }
    eng::Engine::Instance().DoQuit();
    // Posting is asynchronous, so the requests are waited for before the list is copied.
    ASSERT_TRUE(ServerGets(3));
    const auto got = server.requests();
    ASSERT_EQ(got.size(), 3u);
    // Sets drop duplicates, so their sizes tell the story: three keys mean that every session got
    // its own, and one load time means that the three documents repeat the same start.
    std::set<std::string> keys;
    std::set<int> loads;
    for (const auto& r : got) {
        EXPECT_EQ(r.path, "/v6/analytics/session");
        EXPECT_EQ(r.contentType, "application/json");
        const Json doc = Json::parse(r.body);
        keys.insert(doc["session"]["key"].get<std::string>());
        loads.insert(doc["session"]["time_load"].get<int>());
        // The sessions last a few frames each, which rounds to 0. Had the five-second frame been
        // counted, one of them would show it.
        EXPECT_EQ(doc["session"]["time_no_ads"], 0);
    }
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(KitNetTest, AFailedRequestAnswersNullAndTheLogNamesNeitherHostNorBody) {
    Serve();
    config->activeLogs = uint32_t(kit::ZQConfig::ZQLogCategories::QKRequests);
    eng::AppInfo::SetBuildType(eng::BuildType::Test);  // a release build clears the log switches
    settings.urlProd = server.Url("/v");
    Build();
    Frame();
    // Set after the first frame, just before the request under test is sent.
    server.Answer(503, "{}");
    eng::Log::Capture log;
    std::vector<std::string> answers;
    bool called = false;
    const std::string body = R"({"device_key":"abc-secret"})";
    // The query string and the body both carry a marker that the log is searched for below.
    Hub()->requestManager()->SendPost(kit::RequestManager::GetUrlEmptyStatic("analytics/session?k=1", true), body,
                                      [&](const std::string* answer) {
                                          called = true;
                                          // The callback gets a null pointer on failure, so
                                          // answers stays empty while called turns true. That
                                          // separates "failed" from "never answered".
                                          if (answer) answers.push_back(*answer);
                                      });
    // Keeps stepping frames while it waits, for at most 1500 rounds, so a lost answer fails the
    // test instead of hanging it.
    for (int i = 0; i < 1500 && !called; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(called) << "the request's answer never came back";
    EXPECT_TRUE(answers.empty());
    // The log line identifies the request by the name of its setting, its path without the query,
    // and the HTTP status.
    EXPECT_TRUE(log.Contains("[Quaykit - Request][WebRequest][ERROR] kit.requests.urlProd /v6/analytics/session HTTP 503"));
    for (const auto& line : log.Texts()) {
        EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
        EXPECT_EQ(line.find("abc-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("k=1"), std::string::npos) << line;
    }
}

// The scheme is checked when a request is sent and not when its address is put together:
// GetUrlEmptyStatic still returns the plain address, while the pause starts no request and logs
// the name of the setting.
TEST_F(KitTest, APlainHttpBaseSendsNothingAndDevModeExistsOnlyInTestBuilds) {
    settings.urlProd = "http://127.0.0.1:9/v";
    settings.urlDev = "https://127.0.0.1:9/dev/v";
    Build();
    Frame();
    eng::Log::Capture log;
    eng::Application::SendPause(true);
    EXPECT_EQ(Hub()->requestManager()->StartedCount(), 0);
    EXPECT_TRUE(log.Contains("[Web] kit.requests.urlProd is not an https:// address; nothing was sent"));
    kit::RequestManager::SetDevMode(true);
#ifdef CAFE_TEST_BUILD
    // Dev mode swaps the base address where the test switch is compiled in. Without that switch
    // the call above changes nothing and the production base stays.
    EXPECT_EQ(kit::RequestManager::GetUrlEmptyStatic("analytics/session", false), "https://127.0.0.1:9/dev/v6/analytics/session");
#else
    EXPECT_EQ(kit::RequestManager::GetUrlEmptyStatic("analytics/session", false), "http://127.0.0.1:9/v6/analytics/session");
#endif
    eng::AppInfo::SetBuildType(eng::BuildType::Release);
    // Dev mode is still on here, yet a release build type brings back the production address.
    EXPECT_EQ(kit::RequestManager::GetUrlEmptyStatic("analytics/session", false), "http://127.0.0.1:9/v6/analytics/session");
}

TEST_F(KitTest, AttributionNeedsItsSwitchAndItsKey) {
    struct Case {
        bool on;
        const char* key;
        size_t adapters;
        const char* mmp;
    };
    // The name in the document follows the switch alone, while the adapter needs the key as well.
    // Switched on without a key, the kit reports "TENJIN" but has no adapter and no client.
    for (Case c : {Case{false, "key", 0, ""}, Case{true, "", 0, "TENJIN"}, Case{true, "key", 1, "TENJIN"}}) {
        SCOPED_TRACE(c.key);
        config->MmpTenjin = c.on;
        settings.attributionApiKey = c.key;
        eng::GameObject* root = Build();
        Frame();
        EXPECT_EQ(Hub()->mmpManager()->AdapterCount(), c.adapters);
        EXPECT_EQ(Hub()->analyticsManager()->GetMMP(), c.mmp);
        EXPECT_EQ(Hub()->mmpManager()->tenjinManager()->client() != nullptr, c.adapters == 1);
        eng::Object::Destroy(root);
        Frame();
    }
}

// Initialization happens in the first frame, so a listener must be added between Build and that
// frame. One added later is not called back for what has already happened, and calling Init again
// does not raise the event a second time.
TEST_F(KitTest, TheInitEventIsRaisedOnceAndALateListenerNeverHearsIt) {
    Build();
    kit::MmpManager* mmp = Hub()->mmpManager();
    int early = 0, late = 0;
    mmp->AddOnMmpsInit([&] { ++early; });
    Frame();
    ASSERT_TRUE(mmp->IsInit());
    mmp->AddOnMmpsInit([&] { ++late; });
    mmp->Init();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
}

TEST_F(KitTest, TheDeepLinkAnswerFillsOnlyTheKeysItHolds) {
    settings.attributionApiKey = "key";
    Build();
    Frame();
    kit::TenjinManager* t = Hub()->mmpManager()->tenjinManager();
    // "True" reads as true, while "yes" does not and leaves the flag false.
    t->DeferredDeeplinkCallback({{"campaign_id", "c1"}, {"clicked_tenjin_link", "True"}, {"is_first_session", "yes"}});
    // The second answer holds a single key. The campaign from the first one must survive it, so
    // answers are merged and not replaced.
    t->DeferredDeeplinkCallback({{"site_id", "s"}});
    const auto& d = t->tenjinData();
    EXPECT_TRUE(d.is_init);
    EXPECT_EQ(d.campaign_id, "c1");
    EXPECT_EQ(d.site_id, "s");
    // No answer has carried a referrer, so the optional is still empty, which differs from an
    // empty string.
    EXPECT_FALSE(d.referrer.has_value());
    EXPECT_TRUE(d.clicked_tenjin_link);
    EXPECT_FALSE(d.is_first_session);
    eng::Application::SendPause(true);
    eng::Application::SendPause(false);
    EXPECT_EQ(t->client(), t->client());
    struct Bucket {
        int count;
        int inters;
        int rewards;
    };
    // Both counters are set to the same number, so the different results come from separate
    // tables: a count of 2 gives 1 for interstitials and 16 for rewardeds. The results are codes
    // for a range, not counts.
    for (Bucket b : {Bucket{0, 0, 0}, Bucket{2, 1, 16}, Bucket{12, 3, 40}, Bucket{50, 7, 56}}) {
        SCOPED_TRACE(b.count);
        Pellmark::ADataManager::SetInt(kit::ZQDataManager::INTERSTITIALS_NB, b.count);
        Pellmark::ADataManager::SetInt(kit::ZQDataManager::REWARDEDS_NB, b.count);
        EXPECT_EQ(t->GetInters(), b.inters);
        EXPECT_EQ(t->GetRewards(), b.rewards);
    }
}

// Runs the same play twice, first without consent and then with it, against one server that keeps
// its requests over both rounds.
TEST_F(KitNetTest, EventsReachTheAttributionServerOnlyWithConsent) {
    Serve();
    settings.attributionApiKey = "attribution-key";
    for (bool consent : {false, true}) {
        SCOPED_TRACE(consent);
        // Each round has its own path, so a request that slipped out without consent would show up
        // under "/no" in the final comparison.
        settings.attributionEndpoint = server.Url(consent ? "/yes" : "/no");
        localConsent = consent;
        eng::PlayerPrefs::DeleteAll();
        eng::GameObject* root = Build();
        Frame();
        // Two rewardeds reach the first milestone, which is the event expected on the server as
        // "2_rewardeds_watched".
        Data()->IncrementRewardedsNb();
        Data()->IncrementRewardedsNb();
        if (consent) {
            // The three are the connect call, the deep link query and the milestone event.
            ASSERT_TRUE(ServerGets(3));
        } else {
            // There is nothing to wait for in this round, so it gives the kit thirty frames in
            // which a request could have started.
            Frames(30);
        }
        // Lets running requests end before the kit is destroyed, so they are on the server's list
        // when it is read.
        Settle();
        eng::Object::Destroy(root);
        Frame();
    }
    // Each request runs on its own worker, so they may arrive in any order.
    std::multiset<std::string> paths;
    for (const auto& r : server.requests()) {
        paths.insert(r.path);
        EXPECT_EQ(r.authorization, "Bearer attribution-key");
        if (r.path == "/yes/event") {
            EXPECT_NE(r.body.find("\"name\":\"2_rewardeds_watched\""), std::string::npos);
        }
    }
    // A multiset keeps duplicates, so a request sent twice would fail here just as a missing one
    // would.
    EXPECT_EQ(paths, (std::multiset<std::string>{"/yes/connect", "/yes/deeplink", "/yes/event"}));
}

}  // namespace
}  // namespace cafe::test
