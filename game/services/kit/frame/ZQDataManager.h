/*
 * Pairs each saved value with a key constant and with accessors that go to the store on each call.
 * The class declares no changeable field of its own, so it holds no copy that could fall out of
 * step with the store, and a counter is raised by reading, adding one and writing back. The
 * milestone lists are the fixed input of CheckMmpEvent.
 */
#pragma once
// Everything the kit remembers between runs: counters, first-run time, sample, language, held-back
// revenue and the milestone events sent once per install.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/services/kit/frame/BaseManager.h"

namespace cafe::Pellmark::Quaykit {

class ZQDataManager : public BaseManager {
public:
    // These strings name data saved on players' devices: changing one makes the old value
    // unreachable and the getter falls back to its default.
    static constexpr const char* PLAYER_LAUNCH_COUNT = "ZQ_PLAYER_LAUNCH_COUNT";
    static constexpr const char* PLAYER_GAME_COUNT = "ZQ_PLAYER_GAME_COUNT";
    static constexpr const char* ADVERTISING_ID = "ADVERTISING_ID";
    static constexpr const char* AB_PLAYER_SAMPLE = "ZQ_PLAYER_SAMPLE";
    static constexpr const char* FLINTMERE_REVENUE = "FLINTMERE_REVENUE";
    static constexpr const char* LANGUAGE = "LANGUAGE";
    static constexpr const char* INTERSTITIALS_NB = "INTERSTITIALS_NB";
    static constexpr const char* REWARDEDS_NB = "REWARDEDS_NB";
    static constexpr const char* TIMESTAMP = "TIMESTAMP";
    static constexpr const char* DEBUG_OPENED = "DEBUG_OPENED";
    // A prefix, not a whole key: the event name is appended, which gives one flag for each event.
    static constexpr const char* MMP_EVENT = "MMP_EVENT_";

    // Compared for equality with a count that rises by one, so 10, 15 and 20 each match as the
    // count reaches them.
    const std::vector<int32_t> _interstitialsWatchedMilestones{10, 15, 20};
    const std::vector<int32_t> _rewardedsWatchedMilestones{2, 5, 7};
    const std::vector<int32_t> _levelsReachedMilestones{3,  5,   7,   10,  15,  20,  25,  30,  40,
                                                        50, 100, 150, 200, 250, 300, 400, 500};

    int32_t GetPlayerLaunchCount() const;
    void SetPlayerLaunchCount(int32_t v);
    void IncrementPlayerLaunchCount() { SetPlayerLaunchCount(GetPlayerLaunchCount() + 1); }
    int32_t GetPlayerGameCount() const;
    void SetPlayerGameCount(int32_t v);
    void IncrementPlayerGameCount() { SetPlayerGameCount(GetPlayerGameCount() + 1); }
    std::string GetAdvertisingId() const;
    void SetAdvertisingId(const std::string& id);
    std::string GetPlayerSample() const;
    void SetPlayerSample(const std::string& sample);
    bool HasPlayerSample() const;
    void DeletePlayerSample();
    // An entry that is not a map of numbers reads as an empty map.
    std::map<std::string, double> GetFlintmereRevenue() const;
    void SetFlintmereRevenue(const std::map<std::string, double>& revenue);
    std::string GetLanguage() const;
    void SetLanguage(const std::string& code);
    bool HasLanguage() const;
    int32_t GetInterstitialsNb() const;
    void IncrementInterstitialsNb();
    int32_t GetRewardedsNb() const;
    void IncrementRewardedsNb();
    void IncrementLevelPlayed(int32_t level, bool win);
    // The name is passed without MMP_EVENT_, which is added inside.
    bool IsMmpEventSent(const std::string& name) const;
    void SetMmpEventSent(const std::string& name, bool value);
    bool GetDebugWindowOpened() const;
    void SetDebugWindowOpened(bool value);
    // Unix seconds now, truncated (the stored first-run time keeps the 32-bit form).
    static int32_t GetTimestamp();
    int32_t GetDiffTimestamp() const;
    // The suffix needs its own leading underscore, because the number is put directly in front: 20
    // and _interstitials_watched give 20_interstitials_watched.
    void CheckMmpEvent(int32_t value, const std::vector<int32_t>& milestones, const std::string& suffix);

protected:
    void Awake() override;
};

}  // namespace cafe::Pellmark::Quaykit
