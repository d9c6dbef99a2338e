#pragma once
// The desktop's attribution service client: sessions, custom events and the deferred deep link,
// posted over HTTPS to the configured endpoint only while the player has opted in; otherwise each
// call is noted in the local event log and nothing leaves the machine.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/WebClient.h"

namespace cafe::Pellmark::Quaykit {

class KitAttributionClient {
public:
    using DeepLinkHandler = std::function<void(const std::map<std::string, std::string>&)>;
    static constexpr const char* kEndpointSetting = "kit.attribution.endpoint";

    KitAttributionClient(std::string apiKey, std::string endpoint, eng::WebClientOptions options);

    void SetCustomerUserId(const std::string& id) { _customerUserId = id; }
    void Connect();
    void GetDeferredDeeplink(DeepLinkHandler handler);
    void SubscribeMediationImpressions() { _impressions = true; }
    void SendCustomEvent(const std::string& name);
    void OptIn() { _optedIn = true; }
    void OptOut() { _optedIn = false; }
    bool OptedIn() const { return _optedIn; }
    // Hands finished answers over; called on the main thread each frame.
    void Poll();
    int Posted() const { return _posted; }

private:
    void _Send(const std::string& action, const std::string& name, DeepLinkHandler onAnswer);

    std::string _apiKey;
    std::string _endpoint;
    eng::WebClientOptions _options;
    std::string _customerUserId;
    bool _optedIn = false;
    bool _impressions = false;
    int _posted = 0;
    struct Pending {
        std::shared_ptr<eng::WebRequest> request;
        DeepLinkHandler onAnswer;
    };
    std::vector<Pending> _pending;
};

}  // namespace cafe::Pellmark::Quaykit
