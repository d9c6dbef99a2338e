/*
 * Posts small JSON documents to an attribution endpoint and hands deep link answers back by
 * polling. Connect, GetDeferredDeeplink and SendCustomEvent go through _Send, which either notes
 * the call in the event log or starts a web request, depending on the endpoint and the opt-in flag
 * at that moment. A request with a handler waits in _pending until Poll finds it done.
 */
#include "game/services/kit/net/KitAttributionClient.h"

#include <nlohmann/json.hpp>

#include "engine/device/DeviceInfo.h"
#include "game/core/hub/AnalyticsGameService.h"

namespace cafe::Pellmark::Quaykit {

KitAttributionClient::KitAttributionClient(std::string apiKey, std::string endpoint, eng::WebClientOptions options)
    : _apiKey(std::move(apiKey)), _endpoint(std::move(endpoint)), _options(std::move(options)) {
    // _Send adds its own slash, so "host/api//" is cut to "host/api" and an event goes to
    // "host/api/event". An endpoint made of slashes alone ends up empty, which turns posting off.
    while (!_endpoint.empty() && _endpoint.back() == '/')
        _endpoint.pop_back();
}

void KitAttributionClient::Connect() {
    _Send("connect", "", nullptr);
}

void KitAttributionClient::GetDeferredDeeplink(DeepLinkHandler handler) {
    _Send("deeplink", "", std::move(handler));
}

void KitAttributionClient::SendCustomEvent(const std::string& name) {
    _Send("event", name, nullptr);
}

void KitAttributionClient::_Send(const std::string& action, const std::string& name, DeepLinkHandler onAnswer) {
    if (_endpoint.empty() || !_optedIn) {
        if (eng::AnalyticsService* service = AnalyticsGameService::Service())
            service->Named("attribution", "attribution_" + action, name.empty() ? eng::AnalyticsService::Parameters{}
                                                                                 : eng::AnalyticsService::Parameters{{"name", name}});
        // The handler is dropped uncalled here, and nothing is kept for a later opt-in.
        return;
    }
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["action"] = action;
    if (!name.empty()) body["name"] = name;
    body["customer_user_id"] = _customerUserId;
    body["bundle_id"] = eng::AppInfo::ApplicationId();
    body["app_version"] = eng::AppInfo::Version();
    std::shared_ptr<eng::WebRequest> r = eng::WebClient::Post(kEndpointSetting, _endpoint + "/" + action, body.dump(),
                                                              "application/json", _options,
                                                              {{"Authorization", "Bearer " + _apiKey}});
    if (!r) return;
    ++_posted;
    if (onAnswer) _pending.push_back({r, std::move(onAnswer)});
}

void KitAttributionClient::Poll() {
    for (auto it = _pending.begin(); it != _pending.end(); ++it) {
        if (!it->request->IsDone()) continue;
        Pending p = std::move(*it);
        // The entry leaves the list before its handler runs, so the handler may queue another
        // request. The erase invalidates the iterator, so each path below returns and one call
        // handles at most one answer.
        _pending.erase(it);
        if (p.request->Failed()) return;
        // With exceptions off, malformed text gives a discarded value, which fails the object
        // check, and the handler is not called. From {"a":"x","n":3} only "a" is passed on.
        nlohmann::json j = nlohmann::json::parse(p.request->Body(), nullptr, false);
        if (!j.is_object()) return;
        std::map<std::string, std::string> data;
        for (auto e = j.begin(); e != j.end(); ++e)
            if (e.value().is_string()) data[e.key()] = e.value().get<std::string>();
        p.onAnswer(data);
        return;
    }
}

}  // namespace cafe::Pellmark::Quaykit
