/*
 * Builds the kit's configuration from two sources. Create loads the JSON resource and FromJson
 * reads it field by field, leaving the default wherever a value is missing or of the wrong type.
 * ApplySettings then copies the application and ad unit ids from the settings object, none of
 * which FromJson reads. Create gives null when the resource is absent or is not a JSON object, so
 * callers must check.
 */
#include "game/services/kit/frame/ZQConfig.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "game/services/kit/frame/AResourcesManager.h"
#include "game/services/kit/settings/ZQSettings.h"

namespace cafe::Pellmark::Quaykit {

namespace {

using Json = nlohmann::json;

// A number such as 1 is not taken for true; the field then keeps its default.
void Bool(const Json& j, const char* key, bool& out) {
    if (auto it = j.find(key); it != j.end() && it->is_boolean()) out = it->get<bool>();
}

}  // namespace

std::shared_ptr<ZQConfig> ZQConfig::FromJson(const std::string& text) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return nullptr;
    auto c = std::make_shared<ZQConfig>();
    // Negative and fractional numbers such as -1 or 1.5 fail the unsigned test, so the default
    // version stays.
    if (auto it = j.find("ABVersion"); it != j.end() && it->is_number_unsigned()) c->ABVersion = it->get<uint32_t>();
    if (auto it = j.find("ABForcedSample"); it != j.end() && it->is_string()) c->ABForcedSample = it->get<std::string>();
    if (auto it = j.find("ABSamples"); it != j.end() && it->is_array()) {
        // Entries that are not strings are dropped and the others keep their order, which decides
        // the slice each gets in the sample draw.
        for (const Json& s : *it)
            if (s.is_string()) c->ABSamples.push_back(s.get<std::string>());
    }
    Bool(j, "ABDebugLog", c->ABDebugLog);
    Bool(j, "UseBanners", c->UseBanners);
    Bool(j, "UseBannersInEditor", c->UseBannersInEditor);
    Bool(j, "TransparentBannerBackground", c->_transparentBannerBackground);
    if (auto it = j.find("InterstitialInterval"); it != j.end() && it->is_number()) {
        double d = it->get<double>();
        // Zero is accepted, while a negative interval such as -5 leaves the default in place.
        if (std::isfinite(d) && d >= 0) c->InterstitialInterval = float(d);
    }
    Bool(j, "rewardedResetDelay", c->rewardedResetDelay);
    Bool(j, "PauseGameDuringAd", c->_pauseGameDuringAd);
    // The mask keeps the lowest three bits: 13 (binary 1101) becomes 5 (binary 0101).
    if (auto it = j.find("activeLogs"); it != j.end() && it->is_number_unsigned()) c->activeLogs = it->get<uint32_t>() & 7u;
    if (auto it = j.find("Name"); it != j.end() && it->is_string()) c->Name = it->get<std::string>();
    Bool(j, "MmpTenjin", c->MmpTenjin);
    return c;
}

std::shared_ptr<ZQConfig> ZQConfig::Create() {
    std::optional<std::string> text = Pellmark::AResourcesManager::LoadText(kResource);
    return text ? FromJson(*text) : nullptr;
}

// Each field is overwritten without a test, so an empty setting also replaces an earlier value. An
// id added to ZQSettings needs its own line here to reach the configuration.
void ZQConfig::ApplySettings(const ZQSettings& s) {
    gameZqId = s.gameZqId;
    FbAppId = s.FbAppId;
    FbClientToken = s.FbClientToken;
    appleId = s.appleId;
    AdMobAndroidAppId = s.AdMobAndroidAppId;
    AdMobIosAppId = s.AdMobIosAppId;
    IosInterstitial = s.IosInterstitial;
    IosRewarded = s.IosRewarded;
    IosBanner = s.IosBanner;
    AndroidInterstitial = s.AndroidInterstitial;
    AndroidRewarded = s.AndroidRewarded;
    AndroidBanner = s.AndroidBanner;
    AmazonIosAppID = s.AmazonIosAppID;
    AmazonIosInterstitial = s.AmazonIosInterstitial;
    AmazonIosRewarded = s.AmazonIosRewarded;
    AmazonIosBanner = s.AmazonIosBanner;
    AmazonAndroidAppID = s.AmazonAndroidAppID;
    AmazonAndroidInterstitial = s.AmazonAndroidInterstitial;
    AmazonAndroidRewarded = s.AmazonAndroidRewarded;
    AmazonAndroidBanner = s.AmazonAndroidBanner;
}

void ZQConfig::LogWarning(const std::string& message) {
    eng::Log::Warning("[Quaykit][CONFIG]" + message);
}

std::string ZQConfig::deviceKey() {
    return eng::DeviceInfo::UniqueIdentifier();
}

}  // namespace cafe::Pellmark::Quaykit
