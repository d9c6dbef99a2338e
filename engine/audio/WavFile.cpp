/*
 * Converts between WAV bytes and interleaved float samples. Decode walks the chunk list for the
 * format and the sample data, checks both, then scales each sample to -1..1; Encode16 writes a
 * fixed 44-byte header followed by 16-bit samples. The small helpers read and write little-endian
 * values byte by byte, so the host's byte order and alignment don't matter.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

void Put32(std::vector<uint8_t>& o, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        o.push_back(uint8_t(v >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& o, const char* tag) {
    for (int i = 0; i < 4; ++i)
        o.push_back(uint8_t(tag[i]));
}
void Put16(std::vector<uint8_t>& o, uint16_t v) {
    o.push_back(uint8_t(v));
    o.push_back(uint8_t(v >> 8));
}

}  // namespace

std::optional<WavData> WavFile::Decode(std::span<const uint8_t> b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    int format = 0, channels = 0, rate = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const uint8_t* chunk = b.data() + pos;
        const size_t size = U32(chunk + 4);
        const size_t avail = b.size() - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // These bounds cover every read below: the plain fields end at chunk + 24, and the
            // sub-format, read only from size 26 up, ends at chunk + 34.
            if (size < 16 || size > avail) return std::nullopt;
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = int(U32(chunk + 12));
            bits = U16(chunk + 22);
            // WAVE_FORMAT_EXTENSIBLE carries the real format in its sub-format GUID.
            if (format == 0xFFFE && size >= 26) format = U16(chunk + 32);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = std::min(size, avail);  // tolerate a truncated last chunk
            // The walk ends here, so the format chunk has to come before the data; otherwise
            // channels is still 0 and the file is refused below.
            break;
        }
        if (size > avail) return std::nullopt;
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        pos += 8 + size + (size & 1);
    }
    if (!data || channels < 1 || channels > 8 || rate <= 0 || rate > 384000) return std::nullopt;
    const bool isFloat = format == 3 && bits == 32;
    const bool isPcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isPcm) return std::nullopt;
    const size_t bytesPer = size_t(bits / 8);
    // Rounds down to whole frames: 10 bytes of 16-bit stereo are 5 samples, which become 2 frames,
    // so 4 samples are kept.
    const size_t count = dataSize / bytesPer / size_t(channels) * size_t(channels);
    WavData out;
    out.channels = channels;
    out.frequency = rate;
    out.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = data + i * bytesPer;
        float v = 0.f;
        if (isFloat) {
            v = std::bit_cast<float>(U32(s));
            // A NaN would pass through the clamp below unchanged.
            if (!std::isfinite(v)) v = 0.f;
        } else if (bits == 8) {
            v = (float(s[0]) - 128.f) / 128.f;
        } else if (bits == 16) {
            v = float(int16_t(U16(s))) / 32768.f;
        } else if (bits == 24) {
            // The three bytes go into the top of the word so that the shift back down extends the
            // sign: FF FF FF becomes FFFFFF00 and then -1.
            int32_t x = int32_t(uint32_t(s[0]) << 8 | uint32_t(s[1]) << 16 | uint32_t(s[2]) << 24) >> 8;
            v = float(x) / 8388608.f;
        } else {
            v = float(double(int32_t(U32(s))) / 2147483648.0);
        }
        out.samples[i] = std::clamp(v, -1.f, 1.f);
    }
    return out;
}

std::vector<uint8_t> WavFile::Encode16(const WavData& wav) {
    const int ch = std::clamp(wav.channels, 1, 8);
    const uint32_t dataBytes = uint32_t(wav.samples.size() * 2);
    std::vector<uint8_t> o;
    o.reserve(44 + dataBytes);
    PutTag(o, "RIFF");
    // The RIFF size leaves out its own 8 bytes of tag and length, hence 36 and not 44.
    Put32(o, 36 + dataBytes);
    PutTag(o, "WAVE");
    PutTag(o, "fmt ");
    Put32(o, 16);
    Put16(o, 1);
    Put16(o, uint16_t(ch));
    Put32(o, uint32_t(wav.frequency));
    Put32(o, uint32_t(wav.frequency * ch * 2));
    Put16(o, uint16_t(ch * 2));
    Put16(o, 16);
    PutTag(o, "data");
    Put32(o, dataBytes);
    for (float s : wav.samples) {
        const float c = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
        // Scaling by 32767 keeps +1 inside int16_t; -1 becomes -32767.
        Put16(o, uint16_t(int16_t(std::lround(c * 32767.f))));
    }
    return o;
}

}  // namespace eng
