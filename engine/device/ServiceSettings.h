#pragma once
// Settings of the outside services (ads, analytics, notifications), read from "services.json" in
// the data folder or from the file $CAFE_SERVICES_FILE names. Keys, unit ids and tokens live only
// here; an empty one turns its feature off. No value is ever written to a log.
#include <cstddef>
#include <filesystem>
#include <string>

namespace eng {

struct ServiceSettings {
    static constexpr const char* kFileName = "services.json";
    static constexpr const char* kFileVariable = "CAFE_SERVICES_FILE";

    // "test" (the desktop test network) or "none" (no ads at all).
    std::string adsNetwork = "test";
    float testLoadSeconds = 1.f;
    float testAdSeconds = 5.f;
    // The desktop's answer to the consent form (declined by default).
    bool testConsent = false;
    // "mediation" (the game's own mediation client) or "kit" (rewarded ads through the kit).
    std::string adsVariant = "mediation";
    std::string mediationSdkKey;
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string rewardedUnit;
    std::string attributionInterstitialToken;
    std::string attributionRewardToken;
    std::string installTrackerDevKey;
    std::size_t analyticsMaxLogBytes = 1u << 20;
    int analyticsKeptFiles = 3;
    bool notificationsMessageBox = false;

    bool AdsOff() const { return adsNetwork == "none"; }
    bool KitAds() const { return adsVariant == "kit"; }

    // $CAFE_SERVICES_FILE when set and not empty, else dataFolder / "services.json".
    static std::filesystem::path FilePath(const std::filesystem::path& dataFolder);
    // A missing or unreadable file gives the defaults with one warning; bad values keep their
    // defaults.
    static ServiceSettings Load(const std::filesystem::path& file);
    static ServiceSettings LoadFor(const std::filesystem::path& dataFolder) { return Load(FilePath(dataFolder)); }
    // Parses a document's text; false (and the defaults) when it is no JSON object.
    static bool Parse(const std::string& text, ServiceSettings& out);
};

}  // namespace eng
