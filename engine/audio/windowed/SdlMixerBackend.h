#pragma once
// The desktop audio device on SDL2_mixer: one mixer channel per voice (the channel count grows
// with demand), clips converted once to the device format and cached per clip and pitch.
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

class SdlMixerBackend : public AudioBackend {
public:
    // Null when the audio device cannot be opened (no sound card, say); callers keep the silent one.
    static std::unique_ptr<SdlMixerBackend> Open();
    ~SdlMixerBackend() override;

    void Play(uint64_t voice, uint32_t sourceId, const AudioClip& clip, const VoiceParams& params,
              Vector3 position) override;
    void Update(uint64_t voice, const VoiceParams& params) override;
    void Stop(uint64_t voice) override;
    void StopAll() override;

private:
    SdlMixerBackend(int frequency, int channels);
    struct Converted {
        std::vector<uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
        uint32_t clipVersion = 0;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
    int FreeChannel();
    void Apply(int channel, const VoiceParams& p);

    int _frequency;
    int _deviceChannels;
    std::map<std::pair<uint32_t, int>, std::unique_ptr<Converted>> _chunks;  // (clip id, pitch x 100)
    std::unordered_map<uint64_t, int> _voiceChannel;
    std::vector<uint64_t> _channelVoice;
};

}  // namespace eng
