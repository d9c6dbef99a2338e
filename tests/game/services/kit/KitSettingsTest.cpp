// The kit's section of the service settings: every value empty by default, the access code its
// own setting, bad values keeping their defaults, and the shipped example file empty throughout.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "game/services/kit/frame/ZQConfig.h"
#include "game/services/kit/settings/ZQSettings.h"

namespace cafe::test {
namespace {

using S = Pellmark::Quaykit::ZQSettings;

// The access code has two sources, and the rows tell a missing setting from an empty one. Without
// debugAccessCode the game id "g" is used, while an explicit "" stays "" and does not fall back to
// it.
TEST(KitSettingsTest, DefaultsAreEmptyAndTheAccessCodeFollowsTheGameKeyUnlessSet) {
    struct Case {
        const char* json;
        const char* code;
    };
    // The number 5 is not accepted as a game id, yet Parse still succeeds: the bad value is
    // dropped, the id stays empty and so does the code that follows it.
    for (Case c : {Case{R"({})", ""}, Case{R"({"kit": {"gameZqId": "g"}})", "g"},
                   Case{R"({"kit": {"gameZqId": "g", "debugAccessCode": "d"}})", "d"},
                   Case{R"({"kit": {"gameZqId": "g", "debugAccessCode": ""}})", ""},
                   Case{R"({"kit": {"gameZqId": 5}})", ""}}) {
        SCOPED_TRACE(c.json);
        // A fresh S for each row keeps a value read in one row from showing up in the next.
        S s;
        ASSERT_TRUE(S::Parse(c.json, s));
        EXPECT_EQ(s.AccessCode(), c.code);
        EXPECT_TRUE(s.urlProd.empty() && s.attributionApiKey.empty() && s.AndroidRewarded.empty());
    }
    S s;
    // "[1]" is well-formed JSON, but its root is an array, and that fails the whole parse.
    EXPECT_FALSE(S::Parse("[1]", s));
}

TEST(KitSettingsTest, ValuesAndTimeoutsAreReadWithBadOnesKeepingTheirDefaults) {
    S s;
    ASSERT_TRUE(S::Parse(R"({"kit": {"units": {"AndroidRewarded": "r"}, "FbAppId": "f",
        "requests": {"urlProd": "https://x/v", "connectTimeoutSeconds": 2, "readTimeoutSeconds": -1},
        "attribution": {"apiKey": "k", "endpoint": "https://a"}}})",
                         s));
    EXPECT_EQ(s.AndroidRewarded, "r");
    EXPECT_EQ(s.FbAppId, "f");
    EXPECT_EQ(s.urlProd, "https://x/v");
    EXPECT_EQ(s.connectTimeoutSeconds, 2.f);
    // The refused -1 leaves the default of 10, while the valid 2 beside it is taken, so one bad
    // timeout does not spoil its neighbour.
    EXPECT_EQ(s.readTimeoutSeconds, 10.f);
    EXPECT_EQ(s.attributionApiKey, "k");
    EXPECT_EQ(s.attributionEndpoint, "https://a");
    Pellmark::Quaykit::ZQConfig config;
    // Parsing alone does not touch a config; the ids reach it through this call.
    config.ApplySettings(s);
    EXPECT_EQ(config.AndroidRewarded, "r");
    EXPECT_EQ(config.FbAppId, "f");
}

TEST(KitSettingsTest, TheShippedExampleAndConfigurationHoldNoIdsAndNoLogs) {
    const auto text = eng::Assets::ReadText("services/services.example.json");
    ASSERT_TRUE(text);
    S s;
    ASSERT_TRUE(S::Parse(*text, s));
    EXPECT_EQ(s.AccessCode(), "");
    // The list is written by hand, so a new setting is checked here after it has been added.
    for (const std::string* v : {&s.gameZqId, &s.FbAppId, &s.FbClientToken, &s.AndroidRewarded, &s.AndroidBanner,
                                 &s.AndroidInterstitial, &s.urlProd, &s.urlDev, &s.attributionApiKey,
                                 &s.attributionEndpoint, &s.dataPrivacyUrl})
        EXPECT_TRUE(v->empty());
    auto config = Pellmark::Quaykit::ZQConfig::Create();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->ABVersion, 1u);
    EXPECT_TRUE(config->UseBanners);
    EXPECT_EQ(config->InterstitialInterval, 20.f);
    EXPECT_TRUE(config->PauseGameDuringAd());
    EXPECT_TRUE(config->MmpTenjin);
    EXPECT_FALSE(config->ABDebugLog);
    EXPECT_EQ(config->activeLogs, 0u);
    EXPECT_TRUE(config->ABSamples.empty());
    EXPECT_TRUE(config->ABForcedSample.empty());
}

}  // namespace
}  // namespace cafe::test
