/*
 * Holds the shape of the session document and the calls that fill it. The nested structs mirror
 * its levels: AppData holds the device and game facts and at most one SessionData, which in turn
 * holds games, event counts and ad records. Game code and AdsManager report through the public
 * methods, which reach the session through GetSession(). The private counters stand outside the
 * structs and are copied in when the session ends.
 */
#pragma once
// The kit's own session analytics: device and game facts, games, ad events and impressions, load
// time and frame rates, posted as one JSON document when a session ends (the app leaves for the
// background or quits).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/kit/frame/BaseManager.h"

namespace cafe::Pellmark::Quaykit {

class AnalyticsManager : public BaseManager {
public:
    // One played level. The defaults describe a game that has begun and not finished;
    // OnGameFinished replaces data and status.
    struct GameData {
        int level = 0;
        // JSON kept as text: it is written into the document as a string and not as a nested
        // object.
        std::string data = "{}";
        std::string status = "START";
        int64_t playtime = 0;
    };
    // One ad impression. Revenue is a float, so the .cpp writes it through its shortest text to
    // avoid stray digits.
    struct AdData {
        float revenue = 0;
        std::string country_code;
        std::string network_name;
        std::string ad_unit_id;
        std::string network_placement;
        std::string placement;
        std::string creative_id;
    };
    // The optional strings come out as JSON null when unset, which differs from an empty string.
    struct TenjinData {
        bool is_init = false;
        std::optional<std::string> advertising_id, ad_network, campaign_id, campaign_name, site_id, referrer,
            deferred_deeplink_url;
        bool clicked_tenjin_link = false;
        bool is_first_session = false;
    };
    // Units differ: playtime is in milliseconds, while the time_ fields are whole seconds, rounded
    // when the session ends.
    struct SessionData {
        std::string key;
        bool is_first = false;
        int nb_start = 0;
        int nb_win = 0;
        int nb_lose = 0;
        int64_t playtime = 0;
        int time_load = 0, time_no_ads = 0, time_ads = 0, fps = 0, fps_no_ads = 0, fps_ads = 0;
        std::optional<std::string> app_tracking_status;
        TenjinData tenjin;
        std::string bundleID;
        std::string mmp;
        std::string installerName;
        // Starts as an object so that an eventless session is written as {}; a default-made JSON
        // value would be written as null.
        nlohmann::ordered_json events = nlohmann::ordered_json::object();
        std::vector<GameData> games;
        std::vector<AdData> ads_interstitial, ads_rewarded, ads_banner, ads_inapp;
    };
    struct AppData {
        std::string device_key;
        std::string device_advertising_id;
        std::string device_model;
        std::string device_os_version;
        int device_memory_size = 0;
        int device_processor_count = 0;
        int device_processor_frequency = 0;
        std::string device_processor_type;
        std::string game_key;
        std::string game_version;
        std::string game_ab_testing;
        // Empty between the end of one session and the first use of the next. Resetting it leaves
        // the device and game facts above untouched.
        std::optional<SessionData> session;
    };

    static constexpr bool SHOW_DEBUG = false;
    // Number of frames whose time makes up the load time.
    static constexpr int TIME_LOAD_NB = 10;

    void OnGameStarted(int level);
    void OnGameFinished(bool win, const std::string& data);
    void AddEvent(const std::string& name, int count);
    void AddCustomEvent(int id, int count);
    // The show and click calls only raise a count among the events. The record of an impression,
    // with its revenue, goes in separately through the Add...AdData methods.
    void InterstitialShow() { AddEvent("interstitial_show", 1); }
    void InterstitialClick() { AddEvent("interstitial_click", 1); }
    void RewardedShow() { AddEvent("rewarded_show", 1); }
    void RewardedClick() { AddEvent("rewarded_click", 1); }
    void BannerShow() { AddEvent("banner_show", 1); }
    void BannerClick() { AddEvent("banner_click", 1); }
    void InappAdShow() { AddEvent("inapp_show", 1); }
    void InappAdClick() { AddEvent("inapp_click", 1); }
    void AddInterstitialAdData(const AdData& ad);
    void AddRewardedAdData(const AdData& ad);
    void AddBannerAdData(const AdData& ad);
    void AddInappAdAdData(const AdData& ad);

    // The running session, made on demand; null before the first frame.
    SessionData* GetSession();
    // Does nothing when a session is already running, so an extra call cannot wipe collected data.
    void SessionStart();
    void SessionEnd();
    float GetFps() const;
    float GetFpsNoAds() const;
    float GetFpsAds() const;
    std::string GetMMP() const;
    std::string GetAppJson() const;
    std::string GetSessionJson() const;
    std::string GetUrlEmpty(const std::string& name) const;
    static std::string CreateGUIDV4();
    // The start time must be in seconds on the engine's game clock, like _gamePlaytime and
    // _sessionPlaytime.
    int64_t GetPlaytime(double startTime) const;

    // The document as posted (members in the publisher's order).
    nlohmann::ordered_json AppJson() const;
    static nlohmann::ordered_json ToJson(const TenjinData& t);
    // Round half to even, as the publisher's reports count.
    static int RoundEven(double v);

    // Documents ended in this run (tests and the local log count them).
    int SessionsEnded() const { return _sessionsEnded; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Set by Start(). Until then GetSession() returns null, and updates and pauses are ignored.
    bool _onStart = false;
    bool _skipFrame = false;
    AppData _appData;
    // True between a game's start and its finish, within one session.
    bool _hasGame = false;
    // Despite its name a start mark in seconds, not a length; the same holds for _sessionPlaytime.
    double _gamePlaytime = 0;
    double _sessionPlaytime = 0;
    float _timeLoad = 0;
    int _timeNb = 0;
    // Each time goes with the frame count after it, and Update() must raise both together or the
    // rates drift. They hold the totals of the run so far.
    float _fpsNoAdsTime = 0;
    int _fpsNoAdsNb = 0;
    float _fpsAdsTime = 0;
    int _fpsAdsNb = 0;
    int _sessionsEnded = 0;
};

}  // namespace cafe::Pellmark::Quaykit
