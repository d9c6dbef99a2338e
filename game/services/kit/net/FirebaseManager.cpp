#include "game/services/kit/net/FirebaseManager.h"

#include "game/core/hub/AnalyticsGameService.h"

namespace cafe::Pellmark::Quaykit {

bool& FirebaseManager::CollectionFlag() {
    static bool on = false;
    return on;
}

void FirebaseManager::Start() {
    // The desktop service has no platform dependencies to check: collection goes on at once.
    CollectionFlag() = true;
}

void FirebaseManager::LogEvent(const std::string& name, const eng::AnalyticsService::Parameters& parameters) {
    if (eng::AnalyticsService* service = AnalyticsGameService::Service()) service->Named(kService, name, parameters);
}

}  // namespace cafe::Pellmark::Quaykit
