/*
 * Turns the service settings JSON into a plain settings struct. Load reads the text and hands it
 * to Parse, which takes one section and copies each value it finds over the struct's default.
 * Nested groups in the JSON land in one flat struct. Nothing here throws on broken text, so a
 * caller of Load ends up with a usable struct whatever the file holds.
 */
#include "game/services/kit/settings/ZQSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/io/JsonRead.h"

namespace cafe::Pellmark::Quaykit {

namespace {

using Json = nlohmann::json;

using eng::JsonRead::Child;

void Text(const Json& j, const char* key, std::string& out) {
    eng::JsonRead::String(j, key, out);
}
// Network timeouts: from a twentieth of a second to two minutes.
void Seconds(const Json& j, const char* key, float& out) {
    eng::JsonRead::Seconds(j, key, out, 0.05, 120);
}

}  // namespace

// Resets out before reading, so a caller never sees values left from an earlier parse. Returns
// false only for text that is not a JSON object; out then holds the defaults.
bool ZQSettings::Parse(const std::string& text, ZQSettings& out) {
    out = ZQSettings{};
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value,
    // which the next line tests.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    const Json* k = Child(doc, kSection);
    // A valid document without the section is a success with defaults, not an error.
    if (!k) return true;
    Text(*k, "gameZqId", out.gameZqId);
    // Absent and empty differ here: absent keeps the built-in code, empty unlocks nothing.
    if (const Json* v = Child(*k, "debugAccessCode"); v && v->is_string()) out.debugAccessCode = v->get<std::string>();
    Text(*k, "FbAppId", out.FbAppId);
    Text(*k, "FbClientToken", out.FbClientToken);
    Text(*k, "appleId", out.appleId);
    Text(*k, "AdMobAndroidAppId", out.AdMobAndroidAppId);
    Text(*k, "AdMobIosAppId", out.AdMobIosAppId);
    if (const Json* u = Child(*k, "units")) {
        Text(*u, "IosInterstitial", out.IosInterstitial);
        Text(*u, "IosRewarded", out.IosRewarded);
        Text(*u, "IosBanner", out.IosBanner);
        Text(*u, "AndroidInterstitial", out.AndroidInterstitial);
        Text(*u, "AndroidRewarded", out.AndroidRewarded);
        Text(*u, "AndroidBanner", out.AndroidBanner);
        Text(*u, "AmazonIosAppID", out.AmazonIosAppID);
        Text(*u, "AmazonIosInterstitial", out.AmazonIosInterstitial);
        Text(*u, "AmazonIosRewarded", out.AmazonIosRewarded);
        Text(*u, "AmazonIosBanner", out.AmazonIosBanner);
        Text(*u, "AmazonAndroidAppID", out.AmazonAndroidAppID);
        Text(*u, "AmazonAndroidInterstitial", out.AmazonAndroidInterstitial);
        Text(*u, "AmazonAndroidRewarded", out.AmazonAndroidRewarded);
        Text(*u, "AmazonAndroidBanner", out.AmazonAndroidBanner);
    }
    Text(*k, "dataPrivacyUrl", out.dataPrivacyUrl);
    if (const Json* r = Child(*k, "requests")) {
        Text(*r, "urlProd", out.urlProd);
        Text(*r, "urlDev", out.urlDev);
        Text(*r, "caFile", out.caFile);
        Seconds(*r, "connectTimeoutSeconds", out.connectTimeoutSeconds);
        Seconds(*r, "readTimeoutSeconds", out.readTimeoutSeconds);
    }
    if (const Json* a = Child(*k, "attribution")) {
        // The keys are short inside their group, while the flat struct needs the attribution
        // prefix to tell them apart.
        Text(*a, "apiKey", out.attributionApiKey);
        Text(*a, "endpoint", out.attributionEndpoint);
    }
    return true;
}

ZQSettings ZQSettings::Load(const std::filesystem::path& file) {
    ZQSettings s;
    // Parse's result can be dropped because a failed parse leaves the same defaults as an
    // unreadable file.
    if (std::optional<std::string> text = eng::FileUtil::ReadAllText(file)) Parse(*text, s);
    return s;
}

}  // namespace cafe::Pellmark::Quaykit
