// The service settings: read from the data folder or the named file, defaults on any trouble, and
// never a value in the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/device/ServiceSettings.h"

namespace eng {
namespace {

// The temporary stream is destroyed at the end of the statement, so the file is flushed and closed
// before a test loads it.
void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

TEST(ServiceSettings, ReadsEveryKeyAndLogsNoValue) {
    cafe::test::TempDir dir;
    // The network, the two ad times and the message box flag differ from the defaults checked in
    // the next test, so a key that was skipped would show.
    Write(dir.Path() / "services.json", R"({
      "ads": {"network": "none", "test": {"loadSeconds": 2.5, "adSeconds": 7},
              "mediation": {"sdkKey": "k3y-secret", "bannerUnit": "b-unit", "interstitialUnit": "i-unit",
                            "rewardedUnit": "r-unit"}},
      "analytics": {"maxLogBytes": 4096, "keptFiles": 2,
                    "attribution": {"interstitialToken": "tok-i", "rewardToken": "tok-r"},
                    "installTracker": {"devKey": "dev-key"}},
      "notifications": {"messageBox": true}})");
    // Opened before Load so that it holds whatever loading writes.
    Log::Capture log;
    ServiceSettings s = ServiceSettings::Load(dir.Path() / "services.json");
    EXPECT_TRUE(s.AdsOff());
    EXPECT_FLOAT_EQ(s.testLoadSeconds, 2.5f);
    EXPECT_FLOAT_EQ(s.testAdSeconds, 7.f);
    EXPECT_EQ(s.mediationSdkKey, "k3y-secret");
    EXPECT_EQ(s.bannerUnit, "b-unit");
    EXPECT_EQ(s.interstitialUnit, "i-unit");
    EXPECT_EQ(s.rewardedUnit, "r-unit");
    EXPECT_EQ(s.attributionInterstitialToken, "tok-i");
    EXPECT_EQ(s.attributionRewardToken, "tok-r");
    EXPECT_EQ(s.installTrackerDevKey, "dev-key");
    EXPECT_EQ(s.analyticsMaxLogBytes, 4096u);
    EXPECT_EQ(s.analyticsKeptFiles, 2);
    EXPECT_TRUE(s.notificationsMessageBox);
    for (const std::string& line : log.Texts())
        for (const char* secret : {"k3y-secret", "b-unit", "r-unit", "tok-i", "dev-key"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST(ServiceSettings, MissingBrokenOrOddFilesGiveTheDefaultsWithOneWarning) {
    cafe::test::TempDir dir;
    Write(dir.Path() / "broken.json", "{ads: nope");
    // Valid JSON with values that make no sense: an unknown network and a negative time. Each
    // falls back by itself, to "test" and 1 second, and the absent adSeconds gives 5.
    Write(dir.Path() / "odd.json", R"({"ads": {"network": "elsewhere", "test": {"loadSeconds": -4}}})");
    struct Case {
        const char* file;
        int warnings;
    };
    // A file that is missing or cannot be parsed costs one warning, while values that are merely
    // out of range are replaced without any.
    for (Case c : {Case{"missing.json", 1}, Case{"broken.json", 1}, Case{"odd.json", 0}}) {
        // A new capture for each case keeps the warnings of one file out of the count of the next.
        Log::Capture log(LogLevel::Warning);
        ServiceSettings s = ServiceSettings::Load(dir.Path() / c.file);
        EXPECT_EQ(s.adsNetwork, "test") << c.file;
        EXPECT_FLOAT_EQ(s.testLoadSeconds, 1.f) << c.file;
        EXPECT_FLOAT_EQ(s.testAdSeconds, 5.f) << c.file;
        EXPECT_FALSE(s.notificationsMessageBox) << c.file;
        EXPECT_EQ(int(log.lines().size()), c.warnings) << c.file;
    }
}

TEST(ServiceSettings, TheNamedFileTakesThePlaceOfTheDataFoldersOwn) {
    cafe::test::TempDir dir;
    // Needs CAFE_SERVICES_FILE to be unset in the environment the tests run in, and has to come
    // before the variable is set below.
    EXPECT_EQ(ServiceSettings::FilePath(dir.Path()), dir.Path() / "services.json");
    cafe::test::ScopedEnv env;
    env.Set("CAFE_SERVICES_FILE", (dir.Path() / "elsewhere.json").string().c_str());
    EXPECT_EQ(ServiceSettings::FilePath(dir.Path()), dir.Path() / "elsewhere.json");
}

TEST(ServiceSettings, TheExampleFileListsEveryKeyWithEmptyIds) {
    const char* assets = std::getenv("CAFE_ASSETS_DIR");
    // getenv returns null for an unset variable, and then the assets path fixed at build time is
    // used.
    std::filesystem::path file = std::filesystem::path(assets ? assets : CAFE_SOURCE_ASSETS) / "services" /
                                 "services.example.json";
    // Must stop the test here. Load answers a missing file with defaults, whose network is also
    // "test", so the check after it could pass without any file.
    ASSERT_TRUE(std::filesystem::exists(file));
    ServiceSettings s = ServiceSettings::Load(file);
    EXPECT_EQ(s.adsNetwork, "test");
    EXPECT_TRUE(s.mediationSdkKey.empty() && s.bannerUnit.empty() && s.interstitialUnit.empty() &&
                s.rewardedUnit.empty() && s.attributionRewardToken.empty() && s.installTrackerDevKey.empty());
    // Read again as plain text, because the loaded settings cannot tell a key that is absent from
    // one that holds the default.
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The quotes are part of the search, so a key is found only as a whole string and not inside a
    // longer name.
    for (const char* key : {"network", "loadSeconds", "adSeconds", "sdkKey", "bannerUnit", "interstitialUnit",
                            "rewardedUnit", "maxLogBytes", "keptFiles", "interstitialToken", "rewardToken", "devKey",
                            "messageBox"})
        EXPECT_NE(text.find(std::string("\"") + key + "\""), std::string::npos) << key;
}

}  // namespace
}  // namespace eng
