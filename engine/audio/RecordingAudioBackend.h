#pragma once
// The silent backend: plays nothing and keeps a log of what it was asked, for headless runs and
// tests (pool growth, option gating, attenuation).
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class RecordingAudioBackend : public AudioBackend {
public:
    enum class Kind { Play, Update, Stop };
    struct Entry {
        Kind kind = Kind::Play;
        uint64_t voice = 0;
        uint32_t sourceId = 0;
        uint32_t clipId = 0;
        std::string clipName;
        Vector3 position{0};
        VoiceParams params;
        float time = 0.f;  // game time of the call
    };

    void Play(uint64_t voice, uint32_t sourceId, const AudioClip& clip, const VoiceParams& params,
              Vector3 position) override;
    void Update(uint64_t voice, const VoiceParams& params) override;
    void Stop(uint64_t voice) override;
    void StopAll() override;

    const std::vector<Entry>& entries() const { return _entries; }
    void Clear() { _entries.clear(); }
    // Plays recorded so far.
    size_t PlayCount() const;
    // The latest parameters of a voice (its play or its last update); null when unknown.
    const VoiceParams* LastParams(uint64_t voice) const;
    // Caps the log so endless headless runs stay small; the oldest half goes when it is reached.
    void SetLimit(size_t n) { _limit = n; }

private:
    void Push(Entry e);
    std::vector<Entry> _entries;
    size_t _limit = 100000;
};

}  // namespace eng
