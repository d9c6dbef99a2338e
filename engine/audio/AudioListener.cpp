/*
 * Tracks enabled listeners in a process-wide list, appended on enable and pruned on disable, from
 * which current() picks the one to hear with; the master volume is shared in the same way.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace {
std::vector<Ref<AudioListener>>& Enabled() {
    static std::vector<Ref<AudioListener>> v;
    return v;
}
float g_volume = 1.f;
}  // namespace

AudioListener* AudioListener::current() {
    auto& v = Enabled();
    // Dead references go first because the loop dereferences each entry.
    std::erase_if(v, [](const Ref<AudioListener>& r) { return !r; });
    for (auto& r : v) {
        if (r->isActiveAndEnabled()) return r.Get();
    }
    return nullptr;
}

float AudioListener::volume() {
    return g_volume;
}
void AudioListener::SetVolume(float v) {
    // Any non-finite value, infinity included, mutes.
    g_volume = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}

void AudioListener::OnEnable() {
    Enabled().push_back(this);
}

void AudioListener::OnDisable() {
    auto& v = Enabled();
    std::erase_if(v, [this](const Ref<AudioListener>& r) { return !r || r.Get() == this; });
}

}  // namespace eng
