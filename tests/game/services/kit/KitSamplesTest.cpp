// A/B samples and the kit's languages.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/core/Log.h"
#include "game/services/kit/frame/ADataManager.h"
#include "game/services/kit/frame/AResourcesManager.h"

namespace cafe::test {
namespace {

// Two samples and the control group make three equal parts, with borders at 1/3 and 2/3. A draw of
// 0.33 is still control and 0.34 is A; 0.66 is still A and 0.67 is B.
TEST_F(KitTest, TheDrawSplitsThreeWaysWithEqualChances) {
    // The spaces around A are there to be trimmed: the expected sample is "1-A".
    config->ABSamples = {" A ", "B"};
    struct Case {
        float r;
        const char* sample;
    };
    for (Case c : {Case{0.f, "1-control"}, Case{0.33f, "1-control"}, Case{0.34f, "1-A"}, Case{0.66f, "1-A"},
                   Case{0.67f, "1-B"}}) {
        SCOPED_TRACE(c.r);
        // A stored sample is kept, so without this the second round would read the first round's
        // answer.
        eng::PlayerPrefs::DeleteAll();
        // Must be set before Build, because the draw happens while the kit is being built.
        kit::ABTestingManager::SetRandomSource([r = c.r] { return r; });
        eng::GameObject* root = Build();
        EXPECT_EQ(Hub()->abTestingManager()->GetPlayerSample(), c.sample);
        EXPECT_EQ(Data()->GetPlayerSample(), c.sample);
        // IsPlayerSample takes the bare name, so the two characters of the "1-" prefix are cut
        // off.
        EXPECT_TRUE(Hub()->abTestingManager()->IsPlayerSample(std::string(c.sample).substr(2)));
        eng::Object::Destroy(root);
        Frame();
    }
}

// An empty sample is still a stored sample. A player who first ran without samples stays outside a
// test that is configured later.
TEST_F(KitTest, NoSamplesStoreTheEmptySampleAndAStoredOneIsNeverRedrawn) {
    Build();
    EXPECT_EQ(Hub()->abTestingManager()->GetPlayerSample(), "");
    // Presence is judged by the key and not by the text, which is empty here.
    EXPECT_TRUE(Data()->HasPlayerSample());
    EXPECT_EQ(Hub()->abTestingManager()->GetABPercent(), 0.f);
    // Destroying the kit leaves the preferences alone, so the next Build acts as a later run of
    // the same player.
    eng::Object::Destroy(Hub()->gameObject());
    Frame();
    config->ABSamples = {"A"};
    Build();
    EXPECT_EQ(Hub()->abTestingManager()->GetPlayerSample(), "");
}

TEST_F(KitTest, AForcedSampleLivesInMemoryOnlyAndOnlyInTestBuilds) {
    config->ABSamples = {"A", "B"};
    config->ABForcedSample = "B";
    // A draw of 0 picks the control group, so a "1-B" can come from nothing but the forced
    // setting.
    kit::ABTestingManager::SetRandomSource([] { return 0.f; });
    for (eng::BuildType type : {eng::BuildType::Test, eng::BuildType::Release}) {
        SCOPED_TRACE(int(type));
        eng::PlayerPrefs::DeleteAll();
        eng::AppInfo::SetBuildType(type);
        eng::GameObject* root = Build();
#ifdef CAFE_TEST_BUILD
        // Forcing needs both the compile-time switch and a build type other than release at run
        // time.
        const bool forced = type != eng::BuildType::Release;
#else
        const bool forced = false;
#endif
        EXPECT_EQ(Hub()->abTestingManager()->GetPlayerSample(), forced ? "1-B" : "1-control");
        // The store holds the drawn sample even while another is forced, so a forced session
        // leaves nothing behind for later runs.
        EXPECT_EQ(Data()->GetPlayerSample(), "1-control");
        eng::Object::Destroy(root);
        Frame();
    }
}

TEST_F(KitTest, TheFirstRunTakesTheDeviceLanguageAndLaterRunsKeepIt) {
    struct Case {
        const char* device;
        const char* code;
    };
    // Catalan and Basque go to Spanish, Ukrainian goes to Russian, and the Chinese variant is
    // folded into ZH. Hindi and the unknown name fall back to English.
    for (Case c : {Case{"Catalan", "ES"}, Case{"Ukrainian", "RU"}, Case{"Hindi", "EN"}, Case{"Basque", "ES"},
                   Case{"Klingon", "EN"}, Case{"ChineseTraditional", "ZH"}}) {
        SCOPED_TRACE(c.device);
        eng::PlayerPrefs::DeleteAll();
        kit::I18nManager::SetDeviceLanguageSource([d = std::string(c.device)] { return d; });
        eng::GameObject* root = Build();
        EXPECT_EQ(Data()->GetLanguage(), c.code);
        eng::Object::Destroy(root);
        Frame();
        // The device now reports French. As the preferences were not wiped, the second Build must
        // keep the code from the first.
        kit::I18nManager::SetDeviceLanguageSource([] { return std::string("French"); });
        root = Build();
        EXPECT_EQ(Data()->GetLanguage(), c.code);
        eng::Object::Destroy(root);
        Frame();
    }
}

TEST_F(KitTest, BaseFilesFillOnlyTheKeysTheLanguageFileLacks) {
    // Besides the French pair, which overlaps in "both", there are three files that must not yield
    // a language: DE exists as a base file alone, XX is not a code the kit knows, and IT does not
    // parse.
    UseAssets({{"I18n/EN.json", R"({"title": "Settings"})"},
               {"I18n/FR.json", R"({"title": "Réglages", "both": "fichier"})"},
               {"I18nBase/FR.json", R"({"both": "base", "extra": "en plus"})"},
               {"I18nBase/DE.json", R"({"title": "Einstellungen"})"},
               {"I18n/XX.json", R"({"title": "?"})"},
               {"I18n/IT.json", R"({not json)"}});
    // Makes FR the stored language during Build, so the lookups below read the French strings.
    kit::I18nManager::SetDeviceLanguageSource([] { return std::string("French"); });
    Build();
    kit::I18nManager* i18n = Hub()->i18nManager();
    const auto& loaded = i18n->i18NResourcesManager()->i18ns();
    std::vector<std::string> codes;
    for (const auto& [code, strings] : loaded)
        codes.push_back(code);
    EXPECT_EQ(codes, (std::vector<std::string>{"EN", "FR"}));
    EXPECT_EQ(i18n->GetString("title"), "Réglages");
    // Both files hold this key and the language file wins. "title" comes from the language file
    // alone, and "extra" from the base file alone.
    EXPECT_EQ(i18n->GetString("both"), "fichier");
    EXPECT_EQ(i18n->GetString("extra"), "en plus");
    // Capturing starts after the successful lookups, so the expected log is the one line for the
    // missing key, whose lookup returns the key itself.
    eng::Log::Capture log;
    EXPECT_EQ(i18n->GetString("missing"), "missing");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"[ZQManager.i18nManager] Couldn't find the FR translation for \"missing\""});
}

TEST_F(KitTest, AnUnknownStoredCodeShowsTheKeysAndNeverReachesAPath) {
    UseAssets({{"I18n/EN.json", R"({"title": "Settings"})"}, {"I18n/FR.json", R"({"title": "Réglages"})"}});
    Build();
    kit::I18nManager* i18n = Hub()->i18nManager();
    int changes = 0;
    i18n->onChange().Add([&] { ++changes; });
    // None of these is a known code; "fr" shows that case matters.
    for (const char* stored : {"XX", "../x", "../../etc/passwd", "fr"}) {
        SCOPED_TRACE(stored);
        i18n->SetLanguage(stored);
        // The raw text is stored as given, while the manager itself reports "EN". Lookups do not
        // fall back to the English file, though: "title" comes back as the key and not as
        // "Settings".
        EXPECT_EQ(Data()->GetLanguage(), stored);
        EXPECT_EQ(i18n->GetString("title"), "title");
        EXPECT_EQ(i18n->GetLanguage(), "EN");
        EXPECT_EQ(kit::I18nResourcesManager::GetSprite(stored), nullptr);
    }
    // Each of the four calls raised the change event, unknown code or not.
    EXPECT_EQ(changes, 4);
    // A known code brings the strings back, so the bad ones left no lasting state.
    i18n->SetLanguage("FR");
    EXPECT_EQ(i18n->GetString("title"), "Réglages");
}

}  // namespace
}  // namespace cafe::test

namespace cafe::test {
namespace {

TEST_F(KitTest, TheResourceLoaderStopsAtTheFirstGapAndLogsOnlyWithItsCategory) {
    // L2 is left out on purpose. Loading from 0 finds L0 and L1 and stops at the gap, so L3 is not
    // reached; loading from 3 finds L3 and stops at L4.
    UseAssets({{"Seq/L0.json", "{}"}, {"Seq/L1.json", "{}"}, {"Seq/L3.json", "{}"}, {"Data/A.json", R"({"a": 1})"}});
    config->activeLogs = uint32_t(kit::ZQConfig::ZQLogCategories::QKResourceLoad);
    eng::AppInfo::SetBuildType(eng::BuildType::Test);  // a release build clears the log switches
    Build();
    eng::Log::Capture log;
    EXPECT_EQ(Pellmark::AResourcesManager::LoadIterator("Seq/L", 0).size(), 2u);
    EXPECT_EQ(Pellmark::AResourcesManager::LoadIterator("Seq/L", 3).size(), 1u);
    EXPECT_EQ(Pellmark::AResourcesManager::LoadJson("Data/A")["a"], 1);
    EXPECT_TRUE(Pellmark::AResourcesManager::LoadJson("Data/Missing").is_null());
    // Three lines for four calls: the JSON file that was found logs nothing.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[Quaykit - Ressource Loader] [Seq/L] : 2 TextAsset load !",
                                                     "[Quaykit - Ressource Loader] [Seq/L] : 1 TextAsset load !",
                                                     "[Quaykit - Ressource Loader] [JSON]: Data/Missing not found !"}));
    // The switch is read from the hub's config at each load, so clearing it silences a kit that is
    // already running.
    Hub()->zqConfig()->activeLogs = 0;
    log.Clear();
    Pellmark::AResourcesManager::LoadJson("Data/Missing");
    EXPECT_TRUE(log.Texts().empty());
}

}  // namespace
}  // namespace cafe::test
