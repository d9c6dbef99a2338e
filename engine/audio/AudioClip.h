#pragma once
// A decoded sound: interleaved float samples in -1..1 at a sample rate. Clips load from WAV
// (PCM 8/16/24/32-bit or float) and Ogg Vorbis files under the assets root, or are filled in code.
// The process keeps every clip until it is destroyed; loads are cached by path.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class AudioClip : public Object {
public:
    // Null when channels is not 1 or 2, or frequency or frames is not positive.
    static AudioClip* Create(std::string name, int frames, int channels, int frequency);
    // "audio/click.wav" or "audio/click" (tries .wav, then .ogg) under the assets root; cached.
    // Null when missing or unreadable.
    static AudioClip* Load(std::string_view path);
    // Decodes a WAV or Ogg file image; null when it is neither or is damaged.
    static AudioClip* FromFileBytes(std::string name, std::span<const uint8_t> bytes);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    int samples() const { return _frames; }  // frames per channel
    float length() const { return _frequency > 0 ? float(_frames) / float(_frequency) : 0.f; }
    const std::vector<float>& data() const { return _data; }
    // Copies interleaved samples in from `offsetFrames`; false when they do not fit.
    bool SetData(std::span<const float> interleaved, int offsetFrames = 0);
    // Bumped by SetData so backends can refresh their copies.
    uint32_t version() const { return _version; }

    AudioClip(std::string name, int frames, int channels, int frequency);

protected:
    void DestroyNow() override;

private:
    std::string _name;
    int _frames = 0;
    int _channels = 1;
    int _frequency = 44100;
    uint32_t _version = 0;
    std::vector<float> _data;
};

}  // namespace eng
