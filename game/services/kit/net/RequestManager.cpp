/*
 * Builds versioned API addresses, posts JSON to them and returns the answers through callbacks.
 * SendPost starts a request and, if it has a callback, parks it in _requests; Update later removes
 * one finished request per frame and calls back with the text or null. The getters gather device
 * and game identity from the hub, giving an empty string when the manager they need is absent.
 */
#include "game/services/kit/net/RequestManager.h"

#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "game/services/kit/frame/ABTestingManager.h"
#include "game/services/kit/frame/ZQDataManager.h"
#include "game/services/kit/frame/ZQManager.h"

namespace cafe::Pellmark::Quaykit {

// A function-local static, so the flag exists from its first use and is shared by all instances.
bool& RequestManager::DevModeFlag() {
    static bool on = false;
    return on;
}

// Test builds need both the flag and the hub's own test-build check; in other builds setting the
// flag has no effect.
bool RequestManager::DEV_MODE() {
#ifdef CAFE_TEST_BUILD
    return DevModeFlag() && ZQManager::IsTestBuild();
#else
    return false;
#endif
}

void RequestManager::Awake() {
    if (ZQManager* hub = _OwnHub()) hub->Register(this);
}

// An empty identifier is not stored, so it cannot overwrite a value saved earlier.
void RequestManager::Start() {
    const std::string id = eng::DeviceInfo::AdvertisingId();
    ZQManager* hub = zqManager();
    if (!id.empty() && hub && hub->dataManager()) hub->dataManager()->SetAdvertisingId(id);
}

eng::WebClientOptions RequestManager::_Options() const {
    eng::WebClientOptions o;
    if (ZQManager* hub = zqManager()) {
        const ZQSettings& s = hub->settings();
        o.caFile = s.caFile;
        o.connectTimeoutSeconds = s.connectTimeoutSeconds;
        o.readTimeoutSeconds = s.readTimeoutSeconds;
        o.writeTimeoutSeconds = s.readTimeoutSeconds;
    }
    return o;
}

std::string RequestManager::GetUrlEmptyStatic(const std::string& path, bool forceProd) {
    ZQManager* hub = ZQManager::instance();
    if (!hub) return {};
    const ZQSettings& s = hub->settings();
    const std::string& base = DEV_MODE() && !forceProd ? s.urlDev : s.urlProd;
    if (base.empty()) return {};
    // No separator is put between base and version, so the base must end in one: a base ending in
    // "/v" with path "x" gives "/v6/x".
    return base + std::to_string(VERSION) + "/" + path;
}

void RequestManager::SendPost(const std::string& url, const std::string& json, OnComplete onComplete) {
    if (url.empty()) return;
    const char* setting = DEV_MODE() ? kDevSetting : kProdSetting;
    std::shared_ptr<eng::WebRequest> request = eng::WebClient::Post(setting, url, json, "application/json", _Options());
    if (!request) {
        // When no request could be made the callback runs with null inside SendPost itself, so
        // callers must be ready for an answer before this call returns.
        if (onComplete) onComplete(nullptr);
        return;
    }
    ++_started;
    if (onComplete) _requests.emplace_back(request, std::move(onComplete));
    DebugLog("[POST] " + std::string(setting) + " " + request->Path() + " (" + std::to_string(json.size()) + " bytes)");
}

void RequestManager::Update() {
    for (auto it = _requests.begin(); it != _requests.end(); ++it) {
        if (!it->first->IsDone()) continue;
        std::shared_ptr<eng::WebRequest> request = it->first;
        OnComplete done = std::move(it->second);
        // Removed before the callback runs, because the callback may call SendPost and grow the
        // vector. The local request pointer keeps the body alive meanwhile.
        _requests.erase(it);
        if (request->Failed()) {
            if (done) done(nullptr);
            DebugLog("[WebRequest][ERROR] " + request->SettingName() + " " + request->Path() + " " + request->Error());
        } else if (done) {
            // The pointer refers to the request's own body, so a callback that needs the text
            // later must copy it.
            done(&request->Body());
        }
        return;
    }
}

std::string RequestManager::GetDeviceKey() const { return eng::DeviceInfo::UniqueIdentifier(); }

std::string RequestManager::GetAdvertisingId() const {
    ZQManager* hub = zqManager();
    return hub && hub->dataManager() ? hub->dataManager()->GetAdvertisingId() : std::string();
}

std::string RequestManager::GetGameKey() const {
    ZQManager* hub = zqManager();
    return hub && hub->zqConfig() ? hub->zqConfig()->gameZqId : std::string();
}

std::string RequestManager::GetGameVersion() const { return eng::AppInfo::Version(); }

std::string RequestManager::GetGameAbTesting() const {
    ZQManager* hub = zqManager();
    ABTestingManager* ab = hub ? hub->abTestingManager() : nullptr;
    return ab ? ab->GetPlayerSample() : std::string();
}

void RequestManager::DebugLog(const std::string& message) const {
    ZQManager* hub = zqManager();
    if (!hub || !hub->zqConfig() || !hub->zqConfig()->HasLog(ZQConfig::ZQLogCategories::QKRequests)) return;
    eng::Log::Info("[Quaykit - Request]" + message);
}

}  // namespace cafe::Pellmark::Quaykit
