#pragma once
// Connects sources to the backend: starts and stops voices, and each frame (late, after the
// cameras moved) recomputes gain and pan from the listener. The attenuation maths lives here so
// tests can check it directly.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Math.h"

namespace eng {

class AudioSource;
class RecordingAudioBackend;

class AudioSystem {
public:
    // The device backend; the silent recording one until SetBackend. Survives engine resets.
    static AudioBackend& Backend();
    // Null puts a fresh recording backend back.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The current backend when it is the recording one, else null.
    static RecordingAudioBackend* Recorder();

    // 1 inside the minimum distance, minDistance / distance beyond it; the distance is capped at
    // the maximum distance, so a far source stays at its quietest level instead of cutting out.
    static float DistanceGain(float distance, float minDistance, float maxDistance);
    // -1 (left) .. +1 (right): the side of the listener the source is on, scaled by the blend.
    static float Pan(Vector3 source, Vector3 listener, const Quaternion& listenerRotation,
                     float spatialBlend);
    // Everything a voice needs from a source at `position` heard by the given listener pose.
    static VoiceParams Compute(const AudioSource& source, Vector3 position, Vector3 listener,
                               const Quaternion& listenerRotation);
    // Same, with the current listener (or the origin without one).
    static VoiceParams Compute(const AudioSource& source);

    // Per-frame update; the engine hook calls it with the unscaled frame time.
    static void Tick(float unscaledDt);

private:
    friend class AudioSource;
    static void EnsureHook();
    static void StartVoice(AudioSource& s);
    static void StopVoice(AudioSource& s);
};

}  // namespace eng
