#pragma once
// Placeholder for a social network's app events: every operation does nothing.
#include <map>
#include <string>

namespace cafe {

class AnalyticsSocial {
public:
    static AnalyticsSocial* Instance() {
        static AnalyticsSocial instance;
        return &instance;
    }
    bool IsInitialized() const { return _bInitialized; }
    void Initialize() {}
    void FBInitCallback() {}
    void InvokeOnApplicationPause(bool /*paused*/) {}
    void AddLogAppEvent(const std::string& /*logEventName*/, float /*valueToSum*/,
                        const std::map<std::string, std::string>& /*parameters*/) {}
    void AddLogAppEventLevel(int /*clearedRealLevel*/, float /*valueToSum*/) {}

private:
    bool _bInitialized = false;
};

}  // namespace cafe
