#pragma once
// The device side of audio: voices that play one clip each with a gain, a pan and a pitch. The
// audio system computes those from sources and the listener; a backend only mixes them.
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

class AudioClip;

struct VoiceParams {
    float gain = 1.f;   // 0..1, attenuation and volumes applied
    float pan = 0.f;    // -1 left .. +1 right
    float pitch = 1.f;  // playback-rate factor
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // `voice` is a fresh id for each play; `sourceId` the instance id of the source, `position`
    // its world position at the start (recorded by test backends).
    virtual void Play(uint64_t voice, uint32_t sourceId, const AudioClip& clip, const VoiceParams& params,
                      Vector3 position) = 0;
    virtual void Update(uint64_t voice, const VoiceParams& params) = 0;
    virtual void Stop(uint64_t voice) = 0;
    virtual void StopAll() = 0;
};

}  // namespace eng
