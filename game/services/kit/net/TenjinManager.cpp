/*
 * Owns the attribution client, keeps the record filled from its deep link answer, and turns ad
 * counts into small codes. Init builds the client from the hub's settings, applies the stored
 * consent, connects and asks for the deep link; Update then polls until the answer reaches
 * DeferredDeeplinkCallback. Events sent before the client exists are dropped, while consent is
 * remembered for it.
 */
#include "game/services/kit/net/TenjinManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Object.h"
#include "game/services/kit/frame/ZQDataManager.h"
#include "game/services/kit/frame/ZQManager.h"
#include "game/services/kit/net/RequestManager.h"

namespace cafe::Pellmark::Quaykit {

void TenjinManager::Init() {
    if (_tenjin) return;
    ZQManager* hub = zqManager();
    if (!hub) return;
    const ZQSettings& s = hub->settings();
    if (s.attributionApiKey.empty() || !hub->zqConfig() || !hub->zqConfig()->MmpTenjin) return;
    eng::WebClientOptions o;
    o.caFile = s.caFile;
    o.connectTimeoutSeconds = s.connectTimeoutSeconds;
    o.readTimeoutSeconds = s.readTimeoutSeconds;
    o.writeTimeoutSeconds = s.readTimeoutSeconds;
    _tenjin = std::make_unique<KitAttributionClient>(s.attributionApiKey, s.attributionEndpoint, o);
    // Consent given before Init is applied ahead of Connect, because the client checks the opt-in
    // flag at the moment of each send. After it, the connect call would only be logged.
    if (_consent) _tenjin->OptIn();
    RequestManager* req = hub->requestManager();
    _tenjin->SetCustomerUserId(req ? req->GetDeviceKey() : ZQConfig::deviceKey());
    _tenjin->Connect();
    eng::Ref<TenjinManager> self(this);
    // The answer arrives in a later frame, so the handler goes through a Ref and checks it instead
    // of holding a plain pointer.
    _tenjin->GetDeferredDeeplink([self](const std::map<std::string, std::string>& data) {
        if (TenjinManager* t = self.Get()) t->DeferredDeeplinkCallback(data);
    });
    _tenjin->SubscribeMediationImpressions();
}

void TenjinManager::SendEvent(const std::string& name) {
    if (_tenjin) _tenjin->SendCustomEvent(name);
}

void TenjinManager::SetConsent(bool consent) {
    _consent = consent;
    if (!_tenjin) return;
    if (consent) {
        _tenjin->OptIn();
    } else {
        _tenjin->OptOut();
    }
}

void TenjinManager::DeferredDeeplinkCallback(const std::map<std::string, std::string>& data) {
    _tenjinData.is_init = true;
    // A key missing from the answer leaves its member as it was.
    auto text = [&](const char* key, std::optional<std::string>& member) {
        if (auto it = data.find(key); it != data.end()) member = it->second;
    };
    auto flag = [&](const char* key, bool& member) {
        if (auto it = data.find(key); it != data.end()) {
            std::string v = it->second;
            std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            // The comparison ignores case: "True" gives true, while "1" or any other text gives
            // false.
            member = v == "true";
        }
    };
    text("advertising_id", _tenjinData.advertising_id);
    text("ad_network", _tenjinData.ad_network);
    text("campaign_id", _tenjinData.campaign_id);
    text("campaign_name", _tenjinData.campaign_name);
    text("site_id", _tenjinData.site_id);
    text("referrer", _tenjinData.referrer);
    text("deferred_deeplink_url", _tenjinData.deferred_deeplink_url);
    flag("clicked_tenjin_link", _tenjinData.clicked_tenjin_link);
    flag("is_first_session", _tenjinData.is_first_session);
}

// Sorts the interstitial count into steps 0 to 7, which fit in three bits. For example, 12 fails n
// < 10, passes n < 15 and gives 3.
int TenjinManager::GetInters() const {
    ZQManager* hub = zqManager();
    const int n = hub && hub->dataManager() ? hub->dataManager()->GetInterstitialsNb() : 0;
    if (n <= 0) return 0;
    if (n < 5) return 1;
    if (n < 10) return 2;
    if (n < 15) return 3;
    if (n < 20) return 4;
    if (n < 25) return 5;
    if (n < 50) return 6;
    return 7;
}

int TenjinManager::GetRewards() const {
    ZQManager* hub = zqManager();
    const int n = hub && hub->dataManager() ? hub->dataManager()->GetRewardedsNb() : 0;
    int bucket = 0;
    if (n <= 0) {
        bucket = 0;
    } else if (n == 1) {
        bucket = 1;
    } else if (n == 2) {
        bucket = 2;
    } else if (n < 5) {
        bucket = 3;
    } else if (n < 10) {
        bucket = 4;
    } else if (n < 15) {
        bucket = 5;
    } else if (n < 20) {
        bucket = 6;
    } else {
        bucket = 7;
    }
    // The step moves up three bits, clear of the range GetInters uses. Four rewarded ads give step
    // 3, returned as 24; with an interstitial code of 3 the two combine to 27 without overlap.
    return bucket << 3;
}

void TenjinManager::Update() {
    if (_tenjin) _tenjin->Poll();
}

void TenjinManager::OnApplicationPause(bool paused) {
    // Returning to the foreground retries a start that found no hub or key; once the client
    // exists, Init returns at once.
    if (!paused) Init();
}

}  // namespace cafe::Pellmark::Quaykit
