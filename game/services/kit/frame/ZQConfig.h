#pragma once
// The kit's configuration: the designer values of "ZQConfigData" and, from the service settings,
// every id and key (none is built into the program).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cafe::Pellmark::Quaykit {

struct ZQSettings;

class ZQConfig {
public:
    enum class ZQLogCategories : uint32_t { None = 0, QKResourceLoad = 1, QKRequests = 2, ApplovinMax = 4 };

    static constexpr const char* VERSION = "2.9.1";
    static constexpr const char* kResource = "ZQConfigData";

    std::string gameZqId;
    uint32_t ABVersion = 1;
    std::string ABForcedSample;
    std::vector<std::string> ABSamples;
    bool ABDebugLog = true;
    bool UseBanners = true;
    bool UseBannersInEditor = true;
    float InterstitialInterval = 20.f;
    bool rewardedResetDelay = false;
    uint32_t activeLogs = 0;
    std::string Name;
    std::string FbAppId;
    std::string FbClientToken;
    std::string appleId;
    bool MmpTenjin = true;
    std::string AdMobAndroidAppId, AdMobIosAppId;
    std::string IosInterstitial, IosRewarded, IosBanner;
    std::string AndroidInterstitial, AndroidRewarded, AndroidBanner;
    std::string AmazonIosAppID, AmazonIosInterstitial, AmazonIosRewarded, AmazonIosBanner;
    std::string AmazonAndroidAppID, AmazonAndroidInterstitial, AmazonAndroidRewarded, AmazonAndroidBanner;

    bool TransparentBannerBackground() const { return _transparentBannerBackground; }
    void SetTransparentBannerBackground(bool v) { _transparentBannerBackground = v; }
    bool PauseGameDuringAd() const { return _pauseGameDuringAd; }
    void SetPauseGameDuringAd(bool v) { _pauseGameDuringAd = v; }
    bool HasLog(ZQLogCategories c) const { return (activeLogs & uint32_t(c)) != 0; }

    // The designer asset "ZQConfigData"; null when it is missing or no JSON object.
    static std::shared_ptr<ZQConfig> Create();
    // Parses the asset's text (unknown or ill-typed members keep their defaults).
    static std::shared_ptr<ZQConfig> FromJson(const std::string& text);
    // Takes the ids and keys of the service settings.
    void ApplySettings(const ZQSettings& settings);

    // "[Quaykit][CONFIG]" + message, a warning.
    static void LogWarning(const std::string& message);
    // The device's unique id (the random install id).
    static std::string deviceKey();

private:
    bool _transparentBannerBackground = false;
    bool _pauseGameDuringAd = true;
};

}  // namespace cafe::Pellmark::Quaykit
