#pragma once
// An analytics service: progression, design and ad events, and named events with ordered
// parameters. Sends are fire-and-forget; the service decides when to deliver them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

enum class ProgressionStatus : int { Start = 1, Complete = 2, Fail = 3 };
enum class AdAnalyticsAction : int { Show = 1 };
enum class AdAnalyticsType : int { RewardedVideo = 1, Interstitial = 2 };

class AnalyticsService {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~AnalyticsService() = default;
    virtual void Initialize() = 0;
    // One to three progression texts (empty ones after the first are left out) and an optional score.
    virtual void Progression(ProgressionStatus status, const std::vector<std::string>& progression,
                             std::optional<int> score) = 0;
    virtual void Design(const std::string& eventName, float value) = 0;
    virtual void Ad(AdAnalyticsAction action, AdAnalyticsType type, const std::string& network,
                    const std::string& placement) = 0;
    virtual void Named(const std::string& service, const std::string& eventName, const Parameters& parameters) = 0;
    // Delivers what is buffered (at pause, quit and scene changes).
    virtual void Flush() = 0;

    static const char* NameOf(ProgressionStatus s);
    static const char* NameOf(AdAnalyticsAction a);
    static const char* NameOf(AdAnalyticsType t);
};

}  // namespace eng
