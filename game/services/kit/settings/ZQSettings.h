#pragma once
// The kit's section ("kit") of the service settings file: every key, id and address the kit uses.
// All are empty by default and an empty one turns its feature off. Values are never logged; log
// lines name the setting instead.
#include <filesystem>
#include <optional>
#include <string>

namespace cafe::Pellmark::Quaykit {

struct ZQSettings {
    std::string gameZqId;
    // Absent: the game key (so an empty game key unlocks nothing). Empty: nothing unlocks.
    std::optional<std::string> debugAccessCode;
    std::string FbAppId;
    std::string FbClientToken;
    std::string appleId;
    std::string AdMobAndroidAppId;
    std::string AdMobIosAppId;
    std::string IosInterstitial;
    std::string IosRewarded;
    std::string IosBanner;
    std::string AndroidInterstitial;
    std::string AndroidRewarded;
    std::string AndroidBanner;
    std::string AmazonIosAppID;
    std::string AmazonIosInterstitial;
    std::string AmazonIosRewarded;
    std::string AmazonIosBanner;
    std::string AmazonAndroidAppID;
    std::string AmazonAndroidInterstitial;
    std::string AmazonAndroidRewarded;
    std::string AmazonAndroidBanner;
    std::string dataPrivacyUrl;
    // Bases of the publisher's games API; HTTPS only.
    std::string urlProd;
    std::string urlDev;
    // The attribution service: its key turns the adapter on, its endpoint lets it post.
    std::string attributionApiKey;
    std::string attributionEndpoint;
    // Certificate authorities for the kit's requests; empty: the system store.
    std::string caFile;
    float connectTimeoutSeconds = 5.f;
    float readTimeoutSeconds = 10.f;

    // The access code that opens the debug window; empty means nothing unlocks.
    std::string AccessCode() const { return debugAccessCode ? *debugAccessCode : gameZqId; }

    static constexpr const char* kSection = "kit";
    // A missing file or section gives the defaults; a value of the wrong kind keeps its default.
    static ZQSettings Load(const std::filesystem::path& file);
    static bool Parse(const std::string& text, ZQSettings& out);
};

}  // namespace cafe::Pellmark::Quaykit
