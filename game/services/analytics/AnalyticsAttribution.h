#pragma once
// Placeholder for an attribution service: holds its two event tokens (from the service settings)
// and sends nothing.
#include <string>

namespace cafe {

class AnalyticsAttribution {
public:
    static AnalyticsAttribution* Instance() {
        static AnalyticsAttribution instance;
        return &instance;
    }
    void SetTokens(std::string interstitialVideo, std::string rewardVideo) {
        _keyInterstitalVideo = std::move(interstitialVideo);
        _keyRewardVideo = std::move(rewardVideo);
    }
    bool HasTokens() const { return !_keyInterstitalVideo.empty() && !_keyRewardVideo.empty(); }

    void Initialize() {}
    void TrackEvent(const std::string& /*key*/) {}
    void TrackEventInterstitial() { TrackEvent(_keyInterstitalVideo); }
    void TrackEventReward() { TrackEvent(_keyRewardVideo); }

private:
    std::string _keyInterstitalVideo;
    std::string _keyRewardVideo;
};

}  // namespace cafe
