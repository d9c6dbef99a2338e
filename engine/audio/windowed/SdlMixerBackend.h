#pragma once
// The desktop audio device on SDL2_mixer: one mixer channel per voice (the channel count grows
// with demand), clips converted once to the device format and cached per clip and pitch. The
// mixer has no pitch control, so a pitch change on a playing voice restarts its channel on a
// chunk of its own, resampled for the new pitch and starting where the sound had got to.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"

struct Mix_Chunk;

namespace eng {

class SdlMixerBackend : public AudioBackend {
public:
    // Where a sound could come out: a sound server's socket or a sound card's playback device.
    struct SoundOutputs {
        std::filesystem::path cardDevices = "/dev/snd";
        std::filesystem::path runtimeDir;  // $XDG_RUNTIME_DIR (sound-server sockets)
        bool serverNamed = false;          // $PULSE_SERVER
        static SoundOutputs OfThisMachine();
        bool AnyPresent() const;
    };

    // The audio device. On a machine with no sound output (or when it will not open) the mixer
    // runs on SDL's dummy driver, silent, with one info line; null only when even that fails.
    // A driver named in SDL_AUDIODRIVER is used as it is.
    static std::unique_ptr<SdlMixerBackend> Open(const SoundOutputs& outputs = SoundOutputs::OfThisMachine());
    // The SDL driver the open device runs on ("dummy" when silent).
    static std::string DriverName();
    ~SdlMixerBackend() override;

    void Play(uint64_t voice, uint32_t sourceId, const AudioClip& clip, const VoiceParams& params,
              Vector3 position) override;
    void Update(uint64_t voice, const VoiceParams& params) override;
    void Stop(uint64_t voice) override;
    void StopAll() override;

    // Where in the clip (in its own frames) a voice is `elapsed` seconds after it started at
    // `startFrame` with `pitch`; a loop wraps, and -1 once a one-shot has run off the end.
    static double SourceFrameAt(double startFrame, double elapsed, int clipRate, float pitch, int clipFrames,
                                bool loop);

private:
    SdlMixerBackend(int frequency, int channels);
    struct Converted {
        std::vector<uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
        uint32_t clipVersion = 0;
    };
    // What a mixer channel plays: the voice, and enough to resume it at another pitch.
    struct Channel {
        uint64_t voice = 0;
        Ref<AudioClip> clip;
        int pitchKey = 100;  // pitch x 100; 0 while held at a pitch too low to hear
        bool loop = false;
        double startFrame = 0;  // clip frame at startCounter
        uint64_t startCounter = 0;
        std::vector<uint8_t> ownBytes;  // a resumed voice's chunk
        Mix_Chunk* own = nullptr;
    };
    static int PitchKey(float pitch);
    Mix_Chunk* ChunkFor(const AudioClip& clip, int pitchKey);
    int FreeChannel();
    void Apply(int channel, const VoiceParams& p);
    void Repitch(int channel, const VoiceParams& p);
    void ReleaseOwn(Channel& c);
    double Elapsed(const Channel& c) const;

    int _frequency;
    int _deviceChannels;
    std::map<std::pair<uint32_t, int>, std::unique_ptr<Converted>> _chunks;  // (clip id, pitch x 100)
    std::unordered_map<uint64_t, int> _voiceChannel;
    std::vector<Channel> _channels;
};

}  // namespace eng
