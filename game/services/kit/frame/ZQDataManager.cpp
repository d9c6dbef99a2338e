/*
 * Reads and writes the kit's saved values through ADataManager, with a default in the getters for
 * a missing key, and turns some counters into one-off milestone events. An increment stores the
 * new count first and then passes it to CheckMmpEvent, which looks for it in a milestone list,
 * sends the event and stores a flag so that it is not sent again. Awake has to register the object
 * before other managers can reach it through the hub.
 */
#include "game/services/kit/frame/ZQDataManager.h"

#include <chrono>

#include "game/services/kit/frame/ADataManager.h"
#include "game/services/kit/frame/ZQManager.h"
#include "game/services/kit/net/FirebaseManager.h"
#include "game/services/kit/net/MmpManager.h"

namespace cafe::Pellmark::Quaykit {

using Pellmark::ADataManager;

void ZQDataManager::Awake() {
    if (ZQManager* hub = _OwnHub()) hub->Register(this);
    // The key is tested, not the value, so the first-run time stays put on later launches and
    // GetDiffTimestamp keeps one fixed origin.
    if (!ADataManager::HasKey(TIMESTAMP)) ADataManager::SetInt(TIMESTAMP, GetTimestamp());
}

int32_t ZQDataManager::GetPlayerLaunchCount() const { return ADataManager::GetInt(PLAYER_LAUNCH_COUNT, 0); }
void ZQDataManager::SetPlayerLaunchCount(int32_t v) { ADataManager::SetInt(PLAYER_LAUNCH_COUNT, v); }
int32_t ZQDataManager::GetPlayerGameCount() const { return ADataManager::GetInt(PLAYER_GAME_COUNT, 0); }
void ZQDataManager::SetPlayerGameCount(int32_t v) { ADataManager::SetInt(PLAYER_GAME_COUNT, v); }
std::string ZQDataManager::GetAdvertisingId() const { return ADataManager::GetString(ADVERTISING_ID, ""); }
void ZQDataManager::SetAdvertisingId(const std::string& id) { ADataManager::SetString(ADVERTISING_ID, id); }
std::string ZQDataManager::GetPlayerSample() const { return ADataManager::GetString(AB_PLAYER_SAMPLE, ""); }
void ZQDataManager::SetPlayerSample(const std::string& s) { ADataManager::SetString(AB_PLAYER_SAMPLE, s); }
bool ZQDataManager::HasPlayerSample() const { return ADataManager::HasKey(AB_PLAYER_SAMPLE); }
void ZQDataManager::DeletePlayerSample() { ADataManager::DeleteKey(AB_PLAYER_SAMPLE); }
std::map<std::string, double> ZQDataManager::GetFlintmereRevenue() const {
    return ADataManager::GetObject<std::map<std::string, double>>(FLINTMERE_REVENUE, "{}");
}
// The map is stored as one object, so a set replaces it whole: an entry the caller erased is gone
// from the store as well.
void ZQDataManager::SetFlintmereRevenue(const std::map<std::string, double>& r) {
    ADataManager::SetObject(FLINTMERE_REVENUE, r);
}
std::string ZQDataManager::GetLanguage() const { return ADataManager::GetString(LANGUAGE, "EN"); }
void ZQDataManager::SetLanguage(const std::string& code) { ADataManager::SetString(LANGUAGE, code); }
bool ZQDataManager::HasLanguage() const { return ADataManager::HasKey(LANGUAGE); }
int32_t ZQDataManager::GetInterstitialsNb() const { return ADataManager::GetInt(INTERSTITIALS_NB, 0); }
int32_t ZQDataManager::GetRewardedsNb() const { return ADataManager::GetInt(REWARDEDS_NB, 0); }

void ZQDataManager::IncrementInterstitialsNb() {
    const int32_t n = GetInterstitialsNb() + 1;
    ADataManager::SetInt(INTERSTITIALS_NB, n);
    CheckMmpEvent(n, _interstitialsWatchedMilestones, "_interstitials_watched");
}

void ZQDataManager::IncrementRewardedsNb() {
    const int32_t n = GetRewardedsNb() + 1;
    ADataManager::SetInt(REWARDEDS_NB, n);
    CheckMmpEvent(n, _rewardedsWatchedMilestones, "_rewardeds_watched");
}

// The milestone is the level number itself, not a count of wins, and a lost level sends none; the
// Firebase event is logged for both outcomes.
void ZQDataManager::IncrementLevelPlayed(int32_t level, bool win) {
    if (win) CheckMmpEvent(level, _levelsReachedMilestones, "_level_reached");
    FirebaseManager::LogEvent("zq_level_finished");
}

bool ZQDataManager::IsMmpEventSent(const std::string& name) const {
    return ADataManager::GetBool(std::string(MMP_EVENT) + name, false);
}
void ZQDataManager::SetMmpEventSent(const std::string& name, bool v) {
    ADataManager::SetBool(std::string(MMP_EVENT) + name, v);
}
bool ZQDataManager::GetDebugWindowOpened() const { return ADataManager::GetBool(DEBUG_OPENED, false); }
void ZQDataManager::SetDebugWindowOpened(bool v) { ADataManager::SetBool(DEBUG_OPENED, v); }

int32_t ZQDataManager::GetTimestamp() {
    using namespace std::chrono;
    const int64_t ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Integer division drops the milliseconds: 1700000000999 ms gives 1700000000.
    return int32_t(ms / 1000);
}

int32_t ZQDataManager::GetDiffTimestamp() const {
    return GetTimestamp() - ADataManager::GetInt(TIMESTAMP, 0);
}

// Only an exact match counts. The fifth rewarded ad passes 5, finds it in {2, 5, 7} and builds the
// name 5_rewardeds_watched with the flag key MMP_EVENT_5_rewardeds_watched.
void ZQDataManager::CheckMmpEvent(int32_t value, const std::vector<int32_t>& milestones, const std::string& suffix) {
    for (int32_t m : milestones) {
        if (m != value) continue;
        const std::string name = std::to_string(value) + suffix;
        // Winning level 10 again passes the same value, so the stored flag is what stops a second
        // event.
        if (IsMmpEventSent(name)) continue;
        ZQManager* hub = zqManager();
        if (MmpManager* mmp = hub ? hub->mmpManager() : nullptr) mmp->SendEvent(name);
        SetMmpEventSent(name, true);
        // Firebase event names must begin with a letter and this name begins with a digit, hence
        // the prefix.
        FirebaseManager::LogEvent("zq_" + name);
        return;
    }
}

}  // namespace cafe::Pellmark::Quaykit
