/*
 * Gives the kit's tests a publisher kit they can configure, build and step by hand. SetUp points
 * the preferences at a temporary directory, installs a recording analytics service and makes a
 * default config. A test then edits config, settings, network or localConsent before calling
 * Build, which hands them to the new hub and managers. After that, frames drive the kit, and
 * checks go through Hub, Data and KitEvents. TearDown puts back the process-wide hooks that a test
 * may have replaced, so the next test starts from the defaults.
 */
#pragma once
// A publisher kit assembled by hand (hub first, then its managers) over fresh preferences, a
// recording analytics service and, when a test gives one, a scripted ad network; stepped by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TempDir.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/device/AnalyticsService.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/hub/AnalyticsGameService.h"
#include "game/core/hub/MainThreadDispatcher.h"
#include "game/services/kit/frame/ABTestingManager.h"
#include "game/services/kit/frame/I18nManager.h"
#include "game/services/kit/frame/I18nResourcesManager.h"
#include "game/services/kit/frame/ZQDataManager.h"
#include "game/services/kit/frame/ZQManager.h"
#include "game/services/kit/net/AdsManager.h"
#include "game/services/kit/net/AnalyticsManager.h"
#include "game/services/kit/net/FBManager.h"
#include "game/services/kit/net/FirebaseManager.h"
#include "game/services/kit/net/MmpManager.h"
#include "game/services/kit/net/RequestManager.h"
#include "game/services/kit/net/TenjinManager.h"
#include "ui/ScriptedAdNetwork.h"

namespace cafe::test {

namespace kit = Pellmark::Quaykit;

// Every named event with its parameters, as "service name k=v k=v".
class KitAnalytics : public eng::AnalyticsService {
public:
    void Initialize() override {}
    void Progression(eng::ProgressionStatus, const std::vector<std::string>&, std::optional<int>) override {}
    void Design(const std::string&, float) override {}
    void Ad(eng::AdAnalyticsAction, eng::AdAnalyticsType, const std::string&, const std::string&) override {}
    void Named(const std::string& service, const std::string& name, const Parameters& p) override {
        std::string line = service + " " + name;
        for (const auto& [k, v] : p)
            line += " " + k + "=" + v;
        // Both lists gain one entry per event, so their indexes match until a test clears one of
        // them. Several tests clear lines between steps and leave params growing.
        lines.push_back(line);
        params.push_back(p);
    }
    void Flush() override {}
    // Returns the lines of one service with the service name cut off. The space in the prefix
    // makes the match exact: asking for "kit" finds "kit kit_session document=..." and gives back
    // "kit_session document=...", but a service called "kitten" would not match.
    std::vector<std::string> Of(const std::string& service) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind(service + " ", 0) == 0) out.push_back(l.substr(service.size() + 1));
        return out;
    }
    std::vector<std::string> lines;
    std::vector<Parameters> params;
};

// A scripted network that also answers the start configuration and the consent form.
class KitAdNetwork : public ScriptedAdNetwork {
public:
    void SetUserId(const std::string& id) override { calls.push_back("user " + id); }
    void SetVerboseLogging(bool on) override { calls.push_back(std::string("verbose ") + (on ? "on" : "off")); }
    void SetExtraParameter(const std::string& k, const std::string& v) override { calls.push_back(k + " " + v); }
    void Initialize(const std::string& key) override {
        // Noted before the base class runs, so whatever the base records during its own start
        // comes after this entry. Comparing positions in calls shows which settings were made
        // before initialization.
        calls.push_back("initialize");
        ScriptedAdNetwork::Initialize(key);
    }
    eng::AdSdkConfiguration Configuration() const override { return configuration; }
    // Answers inside the call itself, with the two flags a test has set beforehand. The flow is
    // counted even when no callback is given.
    void ShowConsentFlow(std::function<void(bool, bool)> done) override {
        ++consentFlows;
        if (done) done(consentAnswer, consentError);
    }
    void SetHasUserConsent(bool c) override { consent = c; }
    void Revenue(eng::AdFormat format, const std::string& network, double revenue) {
        eng::AdInfo info;
        info.format = format;
        info.networkName = network;
        info.unitId = "unit";
        info.revenue = revenue;
        Raise(eng::AdEvent::RevenuePaid, info);
    }
    std::vector<std::string> calls;
    eng::AdSdkConfiguration configuration;
    bool consentAnswer = false;
    bool consentError = false;
    // Empty until the kit passes on a consent value, which lets a test tell "never told" from
    // "told no".
    std::optional<bool> consent;
    int consentFlows = 0;
};

class KitTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::PlayerPrefs::SetFilePath(dir.Path() / "preferences.json");
        analytics = std::make_shared<KitAnalytics>();
        AnalyticsGameService::SetService(analytics);
        config = std::make_shared<kit::ZQConfig>();
        config->ABDebugLog = false;
        // Tests switch the build type for the whole process, so the value found here is what
        // TearDown restores.
        savedBuild = eng::AppInfo::GetBuildType();
    }
    void TearDown() override {
        // These hooks are static and outlive the fixture. Left in place, a random or language
        // source from one test would decide the sample or language of the next.
        AnalyticsGameService::SetService(nullptr);
        kit::ABTestingManager::SetRandomSource(nullptr);
        kit::I18nManager::SetDeviceLanguageSource(nullptr);
        kit::RequestManager::SetDevMode(false);
        eng::AppInfo::SetBuildType(savedBuild);
        eng::Time::SetTimeScale(1.f);
        // The engine is torn down while the current hub and the test's assets root are still set.
        // Both are reset after it.
        EngineTest::TearDown();
        IZQManager::SetCurrent(nullptr);
        // Guarded because oldAssets is an empty path unless UseAssets ran.
        if (assetsMoved) eng::Assets::SetRoot(oldAssets);
    }

    // Language files of the test's own, under a fresh assets root.
    void UseAssets(const std::vector<std::pair<std::string, std::string>>& files) {
        // Meant for one call per test: a second call would save the first call's temporary root as
        // the one to restore.
        oldAssets = eng::Assets::Root();
        assetsMoved = true;
        const auto root = dir.Path() / "assets";
        for (const auto& [path, text] : files) {
            // Paths are given relative to the services folder, so "I18n/EN.json" lands in
            // assets/services/I18n/EN.json.
            const auto file = root / "services" / path;
            std::filesystem::create_directories(file.parent_path());
            // The stream is a temporary that closes at the end of the statement, so the file is
            // complete before the root is switched.
            std::ofstream(file) << text;
        }
        eng::Assets::SetRoot(root);
    }

    // Builds one whole kit and returns its root. To build another in the same test, destroy this
    // root and step a frame first, or the second kit counts as a copy and removes itself.
    eng::GameObject* Build() {
        eng::GameObject* root = nullptr;
        {
            eng::BuildScope scope;
            root = eng::GameObject::Create("ZQManager");
            auto* hub = root->AddComponent<kit::ZQManager>();
            // The hub owns a copy, so the log switches it clears in a release build stay set in
            // the test's config. It also means that edits to config after Build have no effect on
            // a running kit; those go through zqConfig().
            auto copy = std::make_shared<kit::ZQConfig>(*config);
            hub->SetConfig(copy);
            hub->SetSettings(settings);
            root->AddComponent<MainThreadDispatcher>();
            root->AddComponent<kit::ZQDataManager>();
            root->AddComponent<kit::RequestManager>();
            root->AddComponent<kit::ABTestingManager>();
            root->AddComponent<kit::AnalyticsManager>();
            auto* res = root->AddComponent<kit::I18nResourcesManager>();
            auto* i18n = root->AddComponent<kit::I18nManager>();
            i18n->SetResources(res);
            auto* mmp = root->AddComponent<kit::MmpManager>();
            root->AddComponent<kit::FirebaseManager>();
            root->AddComponent<kit::FBManager>();
            auto* ads = root->AddComponent<kit::AdsManager>();
            ads->SetLocalConsent(localConsent);
            if (network) ads->SetNetwork(network);
            // The attribution adapter sits on an inactive child object, and the attribution
            // manager gets it by pointer instead of by a component on the root.
            eng::GameObject* tenjin = eng::GameObject::Create("Tenjin", root->transform());
            auto* adapter = tenjin->AddComponent<kit::TenjinManager>();
            tenjin->SetActive(false);
            SetTenjin(*mmp, adapter);
        }
        return root;
    }
    static void SetTenjin(kit::MmpManager& mmp, kit::TenjinManager* t);
    static void SetBanner(kit::AdsManager& ads, eng::Image* image);

    static kit::ZQManager* Hub() { return kit::ZQManager::instance(); }
    // Goes through the hub, so it needs a living kit.
    static kit::ZQDataManager* Data() { return Hub()->dataManager(); }
    std::vector<std::string> KitEvents() const { return analytics->Of(kit::FirebaseManager::kService); }

    // Declared first and therefore destroyed last, after the other members.
    TempDir dir;
    std::shared_ptr<KitAnalytics> analytics;
    std::shared_ptr<kit::ZQConfig> config;
    kit::ZQSettings settings;
    // Null by default, in which case Build leaves the ads manager without a network.
    std::shared_ptr<KitAdNetwork> network;
    bool localConsent = false;
    eng::BuildType savedBuild = eng::BuildType::Release;
    std::filesystem::path oldAssets;
    bool assetsMoved = false;
};

}  // namespace cafe::test

// Writes the managers' underscore fields for the fixture. The specialization has to stand before
// the two inline functions below, because they use it; that is why the class merely declares them.
template <>
struct eng::Designer<struct KitTestTag> {
    static void Tenjin(cafe::Pellmark::Quaykit::MmpManager& m, cafe::Pellmark::Quaykit::TenjinManager* t) {
        m._tenjinManager = t;
    }
    static void Banner(cafe::Pellmark::Quaykit::AdsManager& a, eng::Image* i) { a._iBanner = i; }
};

inline void cafe::test::KitTest::SetBanner(kit::AdsManager& ads, eng::Image* image) {
    eng::Designer<KitTestTag>::Banner(ads, image);
}

inline void cafe::test::KitTest::SetTenjin(kit::MmpManager& mmp, kit::TenjinManager* t) {
    eng::Designer<KitTestTag>::Tenjin(mmp, t);
}
