#pragma once
// An ad network that does what the test says: it notes every call, reports ready when told and
// raises the events the test names, on the test's own thread.
#include <string>
#include <vector>

#include "engine/device/AdNetwork.h"

namespace cafe::test {

class ScriptedAdNetwork : public eng::AdNetwork {
public:
    void Initialize(const std::string&) override {
        ++initializeCalls;
        initialized = true;
    }
    bool IsInitialized() const override { return initialized; }
    void CreateBanner(const std::string&) override { ++bannerCreates; }
    void SetBannerVisible(const std::string&, bool) override {}
    void Load(eng::AdFormat format, const std::string&) override {
        (format == eng::AdFormat::Rewarded ? rewardedLoads : interstitialLoads) += 1;
    }
    bool IsReady(eng::AdFormat format, const std::string&) const override {
        return format == eng::AdFormat::Rewarded ? rewardedReady : false;
    }
    void Show(eng::AdFormat format, const std::string&) override {
        if (format == eng::AdFormat::Rewarded) {
            ++rewardedShows;
            rewardedReady = false;
        }
    }

    void RaiseInitializedNow() { RaiseInitialized(); }
    void Send(eng::AdEvent event, eng::AdFormat format = eng::AdFormat::Rewarded) {
        eng::AdInfo info;
        info.format = format;
        Raise(event, info);
    }

    bool initialized = false;
    bool rewardedReady = false;
    int initializeCalls = 0;
    int bannerCreates = 0;
    int rewardedLoads = 0;
    int interstitialLoads = 0;
    int rewardedShows = 0;
};

}  // namespace cafe::test
