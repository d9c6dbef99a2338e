#pragma once
// Placeholder for a second attribution service: holds its developer key (from the service
// settings) and sends nothing.
#include <string>

namespace cafe {

class AnalyticsInstallTracker {
public:
    static AnalyticsInstallTracker* Instance() {
        static AnalyticsInstallTracker instance;
        return &instance;
    }
    void SetDevKey(std::string key) { _devKey = std::move(key); }
    bool HasDevKey() const { return !_devKey.empty(); }
    void Initialize() {}

private:
    std::string _devKey;
};

}  // namespace cafe
