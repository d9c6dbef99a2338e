#pragma once
// Starts the mobile analytics service and logs the kit's named events to it.
#include <string>

#include "engine/device/AnalyticsService.h"
#include "game/services/kit/frame/BaseManager.h"

namespace cafe::Pellmark::Quaykit {

class FirebaseManager : public BaseManager {
public:
    static constexpr const char* kService = "kit";
    static void LogEvent(const std::string& name, const eng::AnalyticsService::Parameters& parameters = {});
    static bool CollectionEnabled() { return CollectionFlag(); }

protected:
    void Start() override;

private:
    static bool& CollectionFlag();
};

}  // namespace cafe::Pellmark::Quaykit
