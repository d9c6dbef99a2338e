/*
 * Turns a JSON settings file into a ServiceSettings value, field by field over built-in defaults.
 * Load reads the file and hands its text to Parse, which walks the ads, analytics and
 * notifications sections and skips those it does not find. Named choices and the log limits are
 * checked before they are assigned, so an unsuitable value leaves its own default in place and the
 * rest still load.
 */
#include "engine/device/ServiceSettings.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"
#include "engine/io/JsonRead.h"

namespace eng {

namespace {

using Json = nlohmann::json;

using JsonRead::Child;

void ReadString(const Json& j, const char* key, std::string& out) {
    JsonRead::String(j, key, out);
}
// Durations are read with limits of 0 and 3600 seconds, one hour.
void ReadSeconds(const Json& j, const char* key, float& out) {
    JsonRead::Seconds(j, key, out, 0, 3600);
}

}  // namespace

std::filesystem::path ServiceSettings::FilePath(const std::filesystem::path& dataFolder) {
    // The variable's path is not joined to dataFolder, so a relative one resolves against the
    // working directory.
    if (const char* env = std::getenv(kFileVariable); env && *env) return std::filesystem::path(env);
    return dataFolder / kFileName;
}

bool ServiceSettings::Parse(const std::string& text, ServiceSettings& out) {
    // Reset first, so a false return leaves plain defaults and nothing from an earlier parse.
    out = ServiceSettings{};
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    if (const Json* ads = Child(doc, "ads")) {
        // Read into a copy so that only the two known names reach the settings: "foo" leaves
        // "test" in place.
        std::string network = out.adsNetwork;
        ReadString(*ads, "network", network);
        if (network == "test" || network == "none") out.adsNetwork = network;
        std::string variant = out.adsVariant;
        ReadString(*ads, "variant", variant);
        if (variant == "mediation" || variant == "kit") out.adsVariant = variant;
        if (const Json* test = Child(*ads, "test")) {
            ReadSeconds(*test, "loadSeconds", out.testLoadSeconds);
            ReadSeconds(*test, "adSeconds", out.testAdSeconds);
            if (const Json* c = Child(*test, "consent"); c && c->is_boolean())
                out.testConsent = c->get<bool>();
        }
        if (const Json* m = Child(*ads, "mediation")) {
            ReadString(*m, "sdkKey", out.mediationSdkKey);
            ReadString(*m, "bannerUnit", out.bannerUnit);
            ReadString(*m, "interstitialUnit", out.interstitialUnit);
            ReadString(*m, "rewardedUnit", out.rewardedUnit);
        }
    }
    if (const Json* a = Child(doc, "analytics")) {
        // The JSON parser marks non-negative integers as unsigned, so -1 and 2048.5 are ignored.
        // The accepted range is 1 KiB to 1 GiB; 500 is below it, and the default of 1048576 stays.
        if (const Json* v = Child(*a, "maxLogBytes"); v && v->is_number_unsigned()) {
            auto n = v->get<unsigned long long>();
            if (n >= 1024 && n <= (1ull << 30)) out.analyticsMaxLogBytes = std::size_t(n);
        }
        if (const Json* v = Child(*a, "keptFiles"); v && v->is_number_integer()) {
            int n = v->get<int>();
            if (n >= 0 && n <= 20) out.analyticsKeptFiles = n;
        }
        if (const Json* t = Child(*a, "attribution")) {
            ReadString(*t, "interstitialToken", out.attributionInterstitialToken);
            ReadString(*t, "rewardToken", out.attributionRewardToken);
        }
        if (const Json* t = Child(*a, "installTracker")) ReadString(*t, "devKey", out.installTrackerDevKey);
    }
    if (const Json* n = Child(doc, "notifications")) {
        if (const Json* v = Child(*n, "messageBox"); v && v->is_boolean())
            out.notificationsMessageBox = v->get<bool>();
    }
    return true;
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file) {
    ServiceSettings s;
    std::optional<std::string> text = FileUtil::ReadAllText(file);
    if (!text) {
        Log::Warning("Service settings: no settings file in the data folder; using the defaults");
        return s;
    }
    // False also covers valid JSON whose top level is not an object, such as an array.
    if (!Parse(*text, s))
        Log::Warning("Service settings: the settings file is not valid JSON; using the defaults");
    return s;
}

}  // namespace eng
