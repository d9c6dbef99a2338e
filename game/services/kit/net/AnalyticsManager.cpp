/*
 * Follows one play session at a time and turns it into a JSON document. Start() gathers the device
 * and game facts and sets _onStart; from then on GetSession() makes the session on demand, and the
 * game, event and ad methods write into it. Update() sums frame times in separate counters.
 * SessionEnd(), reached on pause and on quit, copies those sums into the session, sends or logs
 * the document and drops the session, while the device facts in _appData stay for the next one.
 */
#include "game/services/kit/net/AnalyticsManager.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "game/core/hub/AnalyticsGameService.h"
#include "game/services/kit/frame/ZQManager.h"
#include "game/services/kit/net/AdsManager.h"
#include "game/services/kit/net/MmpManager.h"
#include "game/services/kit/net/RequestManager.h"
#include "game/services/kit/net/TenjinManager.h"

namespace cafe::Pellmark::Quaykit {

namespace {

using OJson = nlohmann::ordered_json;

// Keeps "not known" apart from "known to be empty": a missing value becomes JSON null, an empty
// string stays "".
OJson Text(const std::optional<std::string>& s) {
    return s ? OJson(*s) : OJson(nullptr);
}

// The narrowed revenue as its shortest float text, so 0.00011f reads 0.00011 and not the double
// expansion of the float.
double FloatPrecision(float v) {
    char buf[32];
    // Without a precision argument to_chars writes the fewest digits that read back as the same
    // float: 0.1f gives "0.1", where a plain widening would give 0.10000000149. It adds no
    // terminator, hence the string built from buf to end before strtod.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return double(v);
    return std::strtod(std::string(buf, end).c_str(), nullptr);
}

OJson ToJson(const AnalyticsManager::AdData& a) {
    OJson j = OJson::object();
    j["revenue"] = FloatPrecision(a.revenue);
    j["country_code"] = a.country_code;
    // AdData has no currency field, so the key is written with null to keep the document's shape
    // the same.
    j["currency"] = nullptr;
    j["network_name"] = a.network_name;
    j["ad_unit_id"] = a.ad_unit_id;
    j["network_placement"] = a.network_placement;
    j["placement"] = a.placement;
    j["creative_id"] = a.creative_id;
    return j;
}

// An empty list gives [] and not null, because the array is made before the loop.
OJson ToJson(const std::vector<AnalyticsManager::AdData>& list) {
    OJson j = OJson::array();
    for (const auto& a : list)
        j.push_back(ToJson(a));
    return j;
}

// The one clock for all start marks. GetPlaytime subtracts a mark from it, so a mark taken from
// another clock would give a meaningless length.
double GameTime() {
    return eng::Time::timeAsDouble();
}

}  // namespace

OJson AnalyticsManager::ToJson(const TenjinData& t) {
    OJson j = OJson::object();
    j["is_init"] = t.is_init;
    j["advertising_id"] = Text(t.advertising_id);
    j["ad_network"] = Text(t.ad_network);
    j["campaign_id"] = Text(t.campaign_id);
    j["campaign_name"] = Text(t.campaign_name);
    j["site_id"] = Text(t.site_id);
    j["referrer"] = Text(t.referrer);
    j["deferred_deeplink_url"] = Text(t.deferred_deeplink_url);
    j["clicked_tenjin_link"] = t.clicked_tenjin_link;
    j["is_first_session"] = t.is_first_session;
    return j;
}

int AnalyticsManager::RoundEven(double v) {
    if (!std::isfinite(v)) return 0;
    return int(std::nearbyint(v));
}

void AnalyticsManager::Awake() {
    if (ZQManager* hub = _OwnHub()) hub->Register(this);
}

// Without a request manager the advertising id and the three game fields stay empty, and the
// session still starts.
void AnalyticsManager::Start() {
    ZQManager* hub = zqManager();
    RequestManager* req = hub ? hub->requestManager() : nullptr;
    _appData = AppData{};
    _appData.device_key = eng::DeviceInfo::UniqueIdentifier();
    _appData.device_advertising_id = req ? req->GetAdvertisingId() : std::string();
    _appData.device_model = eng::DeviceInfo::Model();
    _appData.device_os_version = eng::DeviceInfo::OperatingSystem();
    _appData.device_memory_size = eng::DeviceInfo::MemoryMB();
    _appData.device_processor_count = eng::DeviceInfo::ProcessorCount();
    _appData.device_processor_frequency = eng::DeviceInfo::ProcessorFrequencyMHz();
    _appData.device_processor_type = eng::DeviceInfo::ProcessorType();
    if (req) {
        _appData.game_key = req->GetGameKey();
        _appData.game_version = req->GetGameVersion();
        _appData.game_ab_testing = req->GetGameAbTesting();
    }
    // Must be set before SessionStart(): GetSession() returns null while it is false, and no
    // session would be made.
    _onStart = true;
    SessionStart();
}

void AnalyticsManager::Update() {
    if (!_onStart) return;
    // The first frame after a return from the background carries the time away: it counts nowhere.
    if (_skipFrame) {
        _skipFrame = false;
        return;
    }
    // Unscaled, so frames still add real time when the time scale is 0, as FBManager sets it while
    // the game is covered.
    const float dt = eng::Time::unscaledDeltaTime();
    // The load time is the sum of the first TIME_LOAD_NB counted frames. After the tenth it stays
    // fixed, while the frame-rate sums below go on.
    if (_timeNb < TIME_LOAD_NB) {
        _timeLoad += dt;
        ++_timeNb;
    }
    ZQManager* hub = zqManager();
    AdsManager* ads = hub ? hub->adsManager() : nullptr;
    // With no ads manager registered, the frame counts as one without ads.
    if (ads && ads->IsInterstitialOrRewardedVisible()) {
        _fpsAdsTime += dt;
        ++_fpsAdsNb;
    } else {
        _fpsNoAdsTime += dt;
        ++_fpsNoAdsNb;
    }
}

// Leaving for the background ends the session and coming back starts another, so one run of the
// app can yield several documents. Pauses before Start() are ignored, as there is no session yet.
void AnalyticsManager::OnApplicationPause(bool paused) {
    if (!_onStart) return;
    if (paused) {
        SessionEnd();
    } else {
        SessionStart();
        _skipFrame = true;
    }
}

void AnalyticsManager::OnApplicationQuit() {
    BaseManager::OnApplicationQuit();
    // If a pause has already ended the session and nothing has opened a new one, this returns at
    // once and no second document goes out.
    SessionEnd();
}

// The pointer leads into _appData.session, so it must not be kept past SessionEnd(), which resets
// that optional.
AnalyticsManager::SessionData* AnalyticsManager::GetSession() {
    if (!_onStart) return nullptr;
    if (!_appData.session) {
        SessionData s;
        _sessionPlaytime = GameTime();
        s.key = CreateGUIDV4();
        s.bundleID = eng::AppInfo::ApplicationId();
        s.mmp = GetMMP();
        s.installerName = eng::AppInfo::InstallerName();
        _appData.session = std::move(s);
        // A game begun in an earlier session does not carry over; its late finish is ignored by
        // OnGameFinished.
        _hasGame = false;
    }
    ZQManager* hub = zqManager();
    MmpManager* mmp = hub ? hub->mmpManager() : nullptr;
    // Copied again on every call and not just at creation, so attribution data that arrives late
    // still reaches the running session.
    if (TenjinManager* t = mmp ? mmp->tenjinManager() : nullptr) _appData.session->tenjin = t->tenjinData();
    return &*_appData.session;
}

void AnalyticsManager::SessionStart() {
    if (!_appData.session) GetSession();
}

// Seconds in, whole milliseconds out, with the fraction cut off: a mark of 12.0 read at 15.5 gives
// 3500.
int64_t AnalyticsManager::GetPlaytime(double startTime) const {
    return int64_t((GameTime() - startTime) * 1000.0);
}

void AnalyticsManager::OnGameStarted(int level) {
    SessionData* s = GetSession();
    if (!s) return;
    // The previous game was never finished: it gets its length now, before _gamePlaytime is
    // overwritten, and keeps the status "START".
    if (_hasGame && !s->games.empty()) s->games.back().playtime = GetPlaytime(_gamePlaytime);
    GameData g;
    g.level = level;
    _gamePlaytime = GameTime();
    s->games.push_back(g);
    _hasGame = true;
    ++s->nb_start;
}

void AnalyticsManager::OnGameFinished(bool win, const std::string& data) {
    SessionData* s = GetSession();
    // A finish without a running game is dropped, so a repeated call cannot count a win or a loss
    // twice.
    if (!s || !_hasGame || s->games.empty()) return;
    GameData& g = s->games.back();
    g.data = data;
    g.playtime = GetPlaytime(_gamePlaytime);
    // A finished game moves from nb_start to nb_win or nb_lose, so nb_start holds the games left
    // open. Three starts, one win and one loss leave 1, 1 and 1.
    --s->nb_start;
    if (win) {
        g.status = "WIN";
        ++s->nb_win;
    } else {
        g.status = "LOSE";
        ++s->nb_lose;
    }
    _hasGame = false;
}

// Counts under the same name add up: 1 and then 2 are stored as 3. Before Start() there is no
// session and the event is lost.
void AnalyticsManager::AddEvent(const std::string& name, int count) {
    SessionData* s = GetSession();
    if (!s) return;
    if (s->events.contains(name)) {
        s->events[name] = s->events[name].get<int64_t>() + count;
    } else {
        s->events[name] = count;
    }
}

void AnalyticsManager::AddCustomEvent(int id, int count) {
    // Both ends are valid: 0 and 63 pass, -1 and 64 are logged and dropped. Id 7 is stored as
    // "custom_event_7".
    if (id < 0 || id > 63) {
        eng::Log::Error(
            "[Analytics Manager] The custom event ID  you are trying to send is out of bounds. Please have it between 0 "
            "and 63 included");
        return;
    }
    AddEvent("custom_event_" + std::to_string(id), count);
}

void AnalyticsManager::AddInterstitialAdData(const AdData& ad) {
    if (SessionData* s = GetSession()) s->ads_interstitial.push_back(ad);
}
void AnalyticsManager::AddRewardedAdData(const AdData& ad) {
    if (SessionData* s = GetSession()) s->ads_rewarded.push_back(ad);
}
void AnalyticsManager::AddBannerAdData(const AdData& ad) {
    if (SessionData* s = GetSession()) s->ads_banner.push_back(ad);
}
void AnalyticsManager::AddInappAdAdData(const AdData& ad) {
    if (SessionData* s = GetSession()) s->ads_inapp.push_back(ad);
}

// Average over the counted frames, with and without ads together: 300 frames in 5 seconds give 60.
// No frames or no time gives 0 instead of a division by zero.
float AnalyticsManager::GetFps() const {
    const int n = _fpsNoAdsNb + _fpsAdsNb;
    const float t = _fpsAdsTime + _fpsNoAdsTime;
    return n == 0 || t <= 0 ? 0.f : float(n) / t;
}
float AnalyticsManager::GetFpsNoAds() const {
    return _fpsNoAdsNb == 0 || _fpsNoAdsTime <= 0 ? 0.f : float(_fpsNoAdsNb) / _fpsNoAdsTime;
}
float AnalyticsManager::GetFpsAds() const {
    return _fpsAdsNb == 0 || _fpsAdsTime <= 0 ? 0.f : float(_fpsAdsNb) / _fpsAdsTime;
}

std::string AnalyticsManager::GetMMP() const {
    ZQManager* hub = zqManager();
    ZQConfig* c = hub ? hub->zqConfig() : nullptr;
    return c && c->MmpTenjin ? "TENJIN" : "";
}

std::string AnalyticsManager::GetUrlEmpty(const std::string& name) const {
    return RequestManager::GetUrlEmptyStatic("analytics/" + name, false);
}

std::string AnalyticsManager::CreateGUIDV4() {
    return eng::DeviceInfo::NewUuid();
}

// Only reads what is stored. Playtime, load time and frame rates are filled in by SessionEnd(), so
// a document built in mid-session shows them as 0, while events, games and ads are current.
OJson AnalyticsManager::AppJson() const {
    OJson j = OJson::object();
    j["device_key"] = _appData.device_key;
    j["device_platform"] = int(RequestManager::e_Platforms::Android);
    j["device_advertising_id"] = _appData.device_advertising_id;
    j["device_model"] = _appData.device_model;
    j["device_os_version"] = _appData.device_os_version;
    j["device_memory_size"] = _appData.device_memory_size;
    j["device_processor_count"] = _appData.device_processor_count;
    j["device_processor_frequency"] = _appData.device_processor_frequency;
    j["device_processor_type"] = _appData.device_processor_type;
    j["game_key"] = _appData.game_key;
    j["game_version"] = _appData.game_version;
    j["game_ab_testing"] = _appData.game_ab_testing;
    j["sdk_version"] = ZQConfig::VERSION;
    // Without a session the key is still present, as null, and the device and game facts stand
    // alone.
    if (!_appData.session) {
        j["session"] = nullptr;
        return j;
    }
    const SessionData& s = *_appData.session;
    OJson o = OJson::object();
    o["key"] = s.key;
    o["is_first"] = s.is_first;
    o["is_consent_flow_shown"] = false;
    o["consent_flow_status"] = 0;
    o["nb_start"] = s.nb_start;
    o["nb_win"] = s.nb_win;
    o["nb_lose"] = s.nb_lose;
    o["playtime"] = s.playtime;
    o["time_load"] = s.time_load;
    o["time_no_ads"] = s.time_no_ads;
    o["time_ads"] = s.time_ads;
    o["fps"] = s.fps;
    o["fps_no_ads"] = s.fps_no_ads;
    o["fps_ads"] = s.fps_ads;
    o["app_tracking_status"] = Text(s.app_tracking_status);
    o["push_notif_status"] = nullptr;
    o["tenjin"] = ToJson(s.tenjin);
    o["bundleID"] = s.bundleID;
    o["mmp"] = s.mmp;
    o["mediation"] = "APPLOVIN";
    o["installerName"] = s.installerName;
    o["subplatform"] = eng::AppInfo::kSubPlatform;
    o["events"] = s.events;
    OJson games = OJson::array();
    for (const GameData& g : s.games) {
        OJson gj = OJson::object();
        gj["level"] = g.level;
        gj["data"] = g.data;
        gj["status"] = g.status;
        gj["playtime"] = g.playtime;
        games.push_back(std::move(gj));
    }
    o["games"] = std::move(games);
    o["inApps"] = OJson::array();
    // The qualifier is needed: inside the class, a plain ToJson finds the static member for
    // TenjinData, which hides the file's own overloads.
    o["ads_interstitial"] = Quaykit::ToJson(s.ads_interstitial);
    o["ads_rewarded"] = Quaykit::ToJson(s.ads_rewarded);
    o["ads_banner"] = Quaykit::ToJson(s.ads_banner);
    o["ads_inapp"] = Quaykit::ToJson(s.ads_inapp);
    j["session"] = std::move(o);
    return j;
}

std::string AnalyticsManager::GetAppJson() const {
    return AppJson().dump();
}

std::string AnalyticsManager::GetSessionJson() const {
    OJson j = AppJson();
    // Indented by four spaces for reading; with no session this gives the text "null".
    return j["session"].dump(4);
}

void AnalyticsManager::SessionEnd() {
    if (!_appData.session) return;
    ZQManager* hub = zqManager();
    RequestManager* req = hub ? hub->requestManager() : nullptr;
    // Called for its side effect, the fresh copy of the Tenjin data; the session itself already
    // exists here.
    GetSession();
    SessionData& s = *_appData.session;
    if (req) _appData.device_advertising_id = req->GetAdvertisingId();
    // Depends on the launch and not on the session, so every session ended during the first launch
    // is marked as first.
    s.is_first = hub && hub->GetPlayerLaunchCount() == 1;
    s.playtime = GetPlaytime(_sessionPlaytime);
    s.time_load = RoundEven(_timeLoad);
    s.time_ads = RoundEven(_fpsAdsTime);
    s.time_no_ads = RoundEven(_fpsNoAdsTime);
    s.fps = RoundEven(GetFps());
    s.fps_ads = RoundEven(GetFpsAds());
    s.fps_no_ads = RoundEven(GetFpsNoAds());
    AdsManager* ads = hub ? hub->adsManager() : nullptr;
    s.app_tracking_status = ads ? ads->GetAppTrackingStatus() : std::string();
    // Only the last game can still be unmeasured, as OnGameStarted closes the one before it. A
    // length of 0 marks it, and its time runs up to now.
    if (!s.games.empty() && s.games.back().playtime == 0) s.games.back().playtime = GetPlaytime(_gamePlaytime);
    const std::string url = GetUrlEmpty("session");
    // Sending needs both an address and a request manager; if either is missing, the document goes
    // to the event log.
    if (!url.empty() && req) {
        req->SendPost(url, GetAppJson());
    } else if (eng::AnalyticsService* service = AnalyticsGameService::Service()) {
        // No games API configured: the document stays on this machine, in the event log, without
        // the game's key.
        OJson local = AppJson();
        // Cleared in this copy only; _appData keeps the key for later sessions.
        local["game_key"] = nullptr;
        service->Named("kit", "kit_session", {{"document", local.dump()}});
    }
    ++_sessionsEnded;
    // Comes last, since AppJson() reads the session. The next GetSession() then builds one with a
    // new key and empty lists.
    _appData.session.reset();
    _hasGame = false;
}

}  // namespace cafe::Pellmark::Quaykit
