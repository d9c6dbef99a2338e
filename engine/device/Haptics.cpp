/*
 * Keeps a process-wide history of vibration requests and forwards each one to an optional player
 * callback. The static methods share one function-local state, created on first use, so no setup
 * call has to come first.
 */
#include "engine/device/Haptics.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

struct HapticsState {
    std::vector<Haptics::Request> requests;
    Haptics::Player player;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

// Endless runs keep only the latest requests.
constexpr size_t kKeep = 4096;

}  // namespace

std::string_view HapticImpactName(HapticImpact impact) {
    switch (impact) {
        case HapticImpact::Light: return "light";
        case HapticImpact::Medium: return "medium";
        case HapticImpact::Heavy: return "heavy";
    }
    return "unknown";
}

void Haptics::Play(HapticImpact impact) {
    HapticsState& s = State();
    // At 4096 entries the oldest 2048 go in one erase, so shifting the vector is paid once per
    // 2048 requests. Count then covers only the requests still kept, and iterators into Requests()
    // must not be held across a Play.
    if (s.requests.size() >= kKeep) s.requests.erase(s.requests.begin(), s.requests.begin() + kKeep / 2);
    s.requests.push_back({impact, Time::frameCount(), Time::time()});
    Log::Debug(std::string("haptics: ") + std::string(HapticImpactName(impact)) + " impact");
    if (s.player) s.player(impact);
}

void Haptics::SetPlayer(Player player) {
    State().player = std::move(player);
}

const std::vector<Haptics::Request>& Haptics::Requests() {
    return State().requests;
}

size_t Haptics::Count(HapticImpact impact) {
    size_t n = 0;
    for (const Request& r : State().requests)
        if (r.impact == impact) ++n;
    return n;
}

void Haptics::Clear() {
    State().requests.clear();
}

}  // namespace eng
