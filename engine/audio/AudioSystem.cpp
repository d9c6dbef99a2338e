/*
 * Turns playing sources into backend voices and keeps those voices current. StartVoice gives a
 * source a voice id, lists it and sends its first parameters; Tick, run from an engine hook,
 * advances each listed source, ends or wraps it and sends parameters that changed. StopVoice
 * undoes the start. The shared state always holds a backend, a recording one until another is set,
 * and a source's playing flag and voice id are written here alone.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudioBackend>();
    std::vector<Ref<AudioSource>> playing;
    uint64_t nextVoice = 0;
    // Lives inside the engine's hook; expires when the engine context that holds it goes away.
    std::weak_ptr<int> hookToken;
};
State& S() {
    static State s;
    return s;
}

}  // namespace

AudioBackend& AudioSystem::Backend() {
    return *S().backend;
}

// Sources are reset directly, because StopVoice would erase from the list being walked. Passing
// null brings back a recording backend.
void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    auto& s = S();
    // Voices of the old backend are gone with it.
    for (auto& r : s.playing) {
        if (AudioSource* src = r.Get()) {
            src->_playing = false;
            src->_voice = 0;
        }
    }
    s.playing.clear();
    s.backend->StopAll();
    s.backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

RecordingAudioBackend* AudioSystem::Recorder() {
    return dynamic_cast<RecordingAudioBackend*>(S().backend.get());
}

// With minimum 7 and maximum 500, the gain is 1 up to 7, 0.5 at 14 and 0.014 from 500 on. It never
// fades to zero there, because the distance is capped. A minimum of 0 gives 1 at distance 0 and
// silence elsewhere.
float AudioSystem::DistanceGain(float distance, float minDistance, float maxDistance) {
    if (!std::isfinite(distance) || distance < 0.f) distance = 0.f;
    minDistance = std::max(0.f, minDistance);
    maxDistance = std::max(minDistance, maxDistance);
    const float d = std::min(distance, maxDistance);
    if (d <= minDistance) return 1.f;
    return std::min(1.f, minDistance / d);
}

float AudioSystem::Pan(Vector3 source, Vector3 listener, const Quaternion& listenerRotation, float blend) {
    // The inverse rotation brings the offset into the listener's own axes, where x over length is
    // 1 directly to the right, 0 straight ahead and about 0.71 halfway between.
    const Vector3 local = Math::Rotate(Math::Inverse(Math::Sanitize(listenerRotation)), source - listener);
    const float len = Math::Magnitude(local);
    // Too close to have a direction; centring also avoids dividing by zero.
    if (len < 1e-4f) return 0.f;
    return std::clamp(local.x / len * std::clamp(blend, 0.f, 1.f), -1.f, 1.f);
}

VoiceParams AudioSystem::Compute(const AudioSource& src, Vector3 position, Vector3 listener,
                                 const Quaternion& listenerRotation) {
    VoiceParams p;
    const float blend = src.spatialBlend();
    const float att = DistanceGain(Math::Distance(position, listener), src.minDistance(), src.maxDistance());
    // Blends from no attenuation to full: a distance gain of 0.5 at blend 0.5 gives 0.75.
    const float spatial = 1.f + (att - 1.f) * blend;
    p.gain = src.mute() ? 0.f : std::clamp(src.volume() * spatial * AudioListener::volume(), 0.f, 1.f);
    p.pan = Pan(position, listener, listenerRotation, blend);
    p.pitch = src.pitch();
    p.loop = src.loop();
    return p;
}

VoiceParams AudioSystem::Compute(const AudioSource& src) {
    Vector3 lp{0};
    Quaternion lr = Math::Identity();
    if (AudioListener* l = AudioListener::current()) {
        lp = l->transform()->position();
        lr = l->transform()->rotation();
    }
    return Compute(src, src.transform()->position(), lp, lr);
}

// Called on every start, but adds the hook only when none is alive. The hook's capture is the
// lasting owner of the token, so the token expires together with the hook.
void AudioSystem::EnsureHook() {
    auto& s = S();
    if (!s.hookToken.expired()) return;
    auto token = std::make_shared<int>(0);
    s.hookToken = token;
    s.playing.clear();  // sources of an earlier context are gone
    Engine::Instance().AddHook(Phase::LateSystems, 900, [token] {
        (void)token;
        Tick(Time::unscaledDeltaTime());
    });
}

void AudioSystem::StartVoice(AudioSource& src) {
    // Has to run before the source is listed, since it may clear the list.
    EnsureHook();
    auto& s = S();
    AudioClip* clip = src.clip();
    if (!clip) return;
    // Incremented first, so ids begin at 1 and 0 stays free to mean no voice.
    src._voice = ++s.nextVoice;
    src._playing = true;
    src._time = 0.f;
    s.playing.push_back(&src);
    src._sent = Compute(src);
    s.backend->Play(src._voice, src.GetInstanceID(), *clip, src._sent, src.transform()->position());
}

// Works on a source that is already silent too: without a voice id the backend is not called.
void AudioSystem::StopVoice(AudioSource& src) {
    if (src._voice != 0) S().backend->Stop(src._voice);
    src._playing = false;
    src._voice = 0;
    src._time = 0.f;
    auto& v = S().playing;
    std::erase_if(v, [&src](const Ref<AudioSource>& r) { return !r || r.Get() == &src; });
}

void AudioSystem::Tick(float dt) {
    auto& s = S();
    auto list = s.playing;  // sources may stop while we walk
    for (auto& r : list) {
        AudioSource* src = r.Get();
        // The copied list can still hold a source that was stopped earlier in this pass.
        if (!src || !src->_playing) continue;
        AudioClip* clip = src->clip();
        if (!clip) {
            StopVoice(*src);
            continue;
        }
        const float len = clip->length();
        // Unscaled time keeps sounds running at time scale 0. Half a second at pitch 2 or -2
        // counts as one second of clip.
        src->_time += dt * std::abs(src->pitch());
        if (src->_time >= len) {
            if (!src->loop()) {
                StopVoice(*src);
                continue;
            }
            // Keeps the overshoot: 2.3 in a 2-second loop becomes 0.3. An empty length would make
            // fmod return NaN.
            src->_time = len > 0.f ? std::fmod(src->_time, len) : 0.f;
        }
        const VoiceParams p = Compute(*src);
        // Compares with what was last sent, not last computed, so slow drift adds up: steps of
        // 0.00004 in gain go out on the third tick.
        const VoiceParams& o = src->_sent;
        if (std::abs(p.gain - o.gain) > 1e-4f || std::abs(p.pan - o.pan) > 1e-4f || p.pitch != o.pitch ||
            p.loop != o.loop) {
            src->_sent = p;
            s.backend->Update(src->_voice, p);
        }
    }
    std::erase_if(s.playing, [](const Ref<AudioSource>& r) { return !r || !r->isPlaying(); });
}

}  // namespace eng
