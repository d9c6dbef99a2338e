// The publisher kit through a played first day (no ad network, as in every play run): its counters
// and milestones land in the preferences and the event log, and nothing leaves the machine unless
// attribution is configured on a server and the player consented.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "DayEndHands.h"
#include "PlayWorld.h"
#include "TlsTestServer.h"
#include "engine/core/Engine.h"
#include "engine/device/EventLogAnalytics.h"
#include "engine/device/WebClient.h"
#include "game/core/hub/AnalyticsGameService.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataCafeOption.h"
#include "game/services/kit/frame/ZQDataManager.h"
#include "game/services/kit/frame/ZQManager.h"
#include "game/services/kit/net/RequestManager.h"
#include "support/TempDir.h"

namespace cafe::test {
namespace {

namespace kit = Pellmark::Quaykit;

// Shuts the engine down on every way out of a test, a failed ASSERT's early return included.
// Declare it after the temp folders and the server: locals are destroyed in reverse order, so the
// engine stops while they still exist.
struct EngineGuard {
    ~EngineGuard() { eng::Engine::Shutdown(); }
};

// The kit's named events in the data folder's event log, in order.
std::vector<std::string> KitLog(const std::filesystem::path& dataDir) {
    // The log is read back from disk, so the service has to flush first or the latest events could
    // be missed.
    if (eng::AnalyticsService* s = AnalyticsGameService::Service()) s->Flush();
    std::vector<std::string> out;
    std::ifstream in(dataDir / eng::EventLogAnalytics::kFolderName / eng::EventLogAnalytics::kFileName);
    for (std::string line; std::getline(in, line);) {
        // Parsing with exceptions off turns a broken line into a discarded value, which is no
        // object, so the next check skips it instead of ending the test.
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object() || !j.contains("event")) continue;
        const std::string event = j["event"].get<std::string>();
        if (event.rfind("zq_", 0) == 0) out.push_back(event);
    }
    return out;
}

// Day one from shortly before closing to the start of day two, by the player's hands.
bool PlayToDayTwo(std::string& why) {
    // Returns false with the reason in `why` at the first step that fails; the steps build on one
    // another, so their order matters.
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    const VQStaticDataCafeOption* option = VQStaticData::HasInstance() ? VQStaticData::Instance()->CafeOption() : nullptr;
    if (!cafe || !option) {
        why = "no cafe records or cafe hours";
        return false;
    }
    // Sets the clock twenty minutes before closing: a closing hour of 22 gives 79200 - 1200 =
    // 78000 seconds, which is 21:40.
    cafe->DayAndNight().SetElapsedSeconds(float(option->ClosingHour) * 3600.f - 20.f * 60.f, true);
    if (!PlayWorld::PrepareBusyCafe()) {
        why = "the busy cafe was not rebuilt";
        return false;
    }
    if (!TapAwayWelcomeCards()) {
        why = "the welcome cards never gave the player the controls";
        return false;
    }
    // The && chain stops at the first hand that fails, so `why` keeps that one's reason.
    return CloseTheCafeAtClosingTime(why) && ReadTheDailyReport(why) && StartDayTwo(why);
}

TEST(KitDayPlayTest, ADayWithTheDefaultKitSettingsKeepsEverythingOnTheMachine) {
    TempDir dir;
    EngineGuard guard;
    ASSERT_TRUE(PlayWorld::Boot(dir.Path(), 1)) << "the cafe never opened from the splash scene";
    kit::ZQManager* hub = kit::ZQManager::instance();
    ASSERT_NE(hub, nullptr) << "the kit starts with the game";
    std::string why;
    ASSERT_TRUE(PlayToDayTwo(why)) << why;
    EXPECT_EQ(hub->dataManager()->GetPlayerLaunchCount(), 1);
    const int games = hub->dataManager()->GetPlayerGameCount();
    EXPECT_GE(games, 2) << "day one and day two each start a game";
    const std::vector<std::string> log = KitLog(dir.Path());
    // The day just begun has started a game but not finished it, so two games leave one finished
    // level.
    EXPECT_EQ(std::count(log.begin(), log.end(), "zq_level_finished"), games - 1);
    // Any other kit event may appear once at most; the loop names no events, so a new one falls
    // under the same rule.
    for (const std::string& e : log) {
        if (e != "zq_level_finished") {
            EXPECT_EQ(std::count(log.begin(), log.end(), e), 1) << e;
        }
    }
    EXPECT_EQ(hub->requestManager()->StartedCount(), 0);
    EXPECT_EQ(eng::WebClient::Pending(), 0);
}

TEST(KitDayPlayTest, WithAttributionOnALocalServerAndConsentEachEventArrivesOnce) {
    TempDir dir;
    TempDir certs;
    // The server's certificate folder is declared before it and so outlives it.
    TlsTestServer server(certs.Path());
    ASSERT_TRUE(server.ok());
    EngineGuard guard;
    // Consent and an attribution endpoint are both set here, while the ad network stays off. The
    // server's own certificate is passed as the CA file so the TLS connection can be verified.
    const std::string services = nlohmann::json{
        {"ads", {{"network", "none"}, {"test", {{"consent", true}}}}},
        {"kit",
         {{"attribution", {{"apiKey", "play-key"}, {"endpoint", server.Url("/attribution")}}},
          {"requests", {{"caFile", server.certFile().string()}, {"readTimeoutSeconds", 2}}}}}}.dump();
    ASSERT_TRUE(PlayWorld::Boot(dir.Path(), 1, true, services));
    std::string why;
    ASSERT_TRUE(PlayToDayTwo(why)) << why;
    // Waits for requests still under way, at most 400 sleeps of 5 ms, about two seconds. Running
    // out of time is no failure in itself; the checks below judge what arrived.
    for (int i = 0; i < 400 && eng::WebClient::Pending() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::vector<std::string> bodies;
    for (const auto& r : server.requests()) {
        EXPECT_EQ(r.authorization, "Bearer play-key");
        // Path and body together identify an event, so equal bodies sent to different paths don't
        // count as duplicates.
        bodies.push_back(r.path + " " + r.body);
    }
    ASSERT_FALSE(bodies.empty()) << "nothing reached the attribution server";
    for (const std::string& b : bodies)
        EXPECT_EQ(std::count(bodies.begin(), bodies.end(), b), 1) << b;
    // Matches by prefix, since the body follows the path in each string.
    EXPECT_EQ(std::count_if(bodies.begin(), bodies.end(), [](const std::string& b) { return b.rfind("/attribution/connect", 0) == 0; }), 1);
}

}  // namespace
}  // namespace cafe::test
