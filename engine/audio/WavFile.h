#pragma once
// RIFF/WAVE reading and writing for the audio module and the clip generator.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace eng {

struct WavData {
    int channels = 1;
    int frequency = 44100;
    std::vector<float> samples;  // interleaved, -1..1
};

class WavFile {
public:
    // PCM 8, 16, 24 and 32-bit and 32-bit float; nullopt for anything else or a damaged file.
    static std::optional<WavData> Decode(std::span<const uint8_t> bytes);
    // 16-bit PCM; samples are clamped to -1..1.
    static std::vector<uint8_t> Encode16(const WavData& wav);
};

}  // namespace eng
