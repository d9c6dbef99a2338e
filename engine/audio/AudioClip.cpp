/*
 * Decodes sound files into float samples and keeps the resulting clips in one process-wide store.
 * Load looks in a path cache, then reads candidate files and hands their bytes to FromFileBytes,
 * which picks a decoder and builds the clip through Create. The store owns the memory, and callers
 * get plain pointers; destroying a clip only marks it, and the next Create frees it.
 */
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/WavFile.h"
#include "engine/core/Assets.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace eng {
namespace {

struct ClipStore {
    std::vector<std::unique_ptr<AudioClip>> owned;
    std::unordered_map<std::string, Ref<AudioClip>> byPath;
    void Sweep() {
        std::erase_if(owned, [](const std::unique_ptr<AudioClip>& c) { return c->IsDestroyed(); });
    }
};
// Never destroyed: clips outliving the process's object table must not touch it at exit.
ClipStore& Store() {
    static ClipStore* s = new ClipStore;
    return *s;
}

// Sweeps before adding, so clips destroyed earlier are freed here and their pointers end with this
// call.
AudioClip* Adopt(std::unique_ptr<AudioClip> c) {
    auto& s = Store();
    s.Sweep();
    s.owned.push_back(std::move(c));
    return s.owned.back().get();
}

}  // namespace

AudioClip::AudioClip(std::string name, int frames, int channels, int frequency)
    : _name(std::move(name)),
      _frames(frames),
      _channels(channels),
      _frequency(frequency),
      _data(size_t(frames) * size_t(channels), 0.f) {}

AudioClip* AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    if ((channels != 1 && channels != 2) || frames <= 0 || frequency <= 0) return nullptr;
    return Adopt(std::make_unique<AudioClip>(std::move(name), frames, channels, frequency));
}

// All or nothing: a block that would run past the end changes neither samples nor version. The
// offset counts frames, so offset 10 in a stereo clip starts at element 20.
bool AudioClip::SetData(std::span<const float> interleaved, int offsetFrames) {
    if (offsetFrames < 0) return false;
    const size_t start = size_t(offsetFrames) * size_t(_channels);
    if (start + interleaved.size() > _data.size()) return false;
    std::copy(interleaved.begin(), interleaved.end(), _data.begin() + std::ptrdiff_t(start));
    ++_version;
    return true;
}

void AudioClip::DestroyNow() {
    // Memory goes at the next store sweep, so a caller still inside a method stays safe.
    MarkDestroyed();
}

AudioClip* AudioClip::FromFileBytes(std::string name, std::span<const uint8_t> bytes) {
    if (auto wav = WavFile::Decode(bytes)) {
        if (wav->channels > 2 || wav->samples.empty()) return nullptr;
        const int frames = int(wav->samples.size() / size_t(wav->channels));
        AudioClip* c = Create(std::move(name), frames, wav->channels, wav->frequency);
        if (c) c->SetData(wav->samples);
        return c;
    }
    // Ogg streams open with these four bytes. Once they match, a failed decode gives null and
    // nothing else is tried.
    if (bytes.size() >= 4 && bytes[0] == 'O' && bytes[1] == 'g' && bytes[2] == 'g' && bytes[3] == 'S') {
        int channels = 0, rate = 0;
        short* pcm = nullptr;
        const int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &pcm);
        AudioClip* c = nullptr;
        if (frames > 0 && pcm && (channels == 1 || channels == 2)) {
            c = Create(std::move(name), frames, channels, rate);
            if (c) {
                // The decoder yields 16-bit samples; dividing by 32768 maps -32768 to -1 and 16384
                // to 0.5.
                std::vector<float> f(size_t(frames) * size_t(channels));
                for (size_t i = 0; i < f.size(); ++i)
                    f[i] = float(pcm[i]) / 32768.f;
                c->SetData(f);
            }
        }
        // The decoder allocated this buffer and the samples are copied by now; when it is still
        // null, free does nothing.
        free(pcm);
        return c;
    }
    return nullptr;
}

AudioClip* AudioClip::Load(std::string_view path) {
    auto& s = Store();
    std::string key(path);
    // The key is the path as asked for, so "audio/click" and "audio/click.wav" are cached apart.
    // An entry whose clip was destroyed is dropped and the file is read again.
    if (auto it = s.byPath.find(key); it != s.byPath.end()) {
        if (AudioClip* c = it->second.Get()) return c;
        s.byPath.erase(it);
    }
    std::vector<std::string> candidates;
    if (key.ends_with(".wav") || key.ends_with(".ogg")) {
        candidates.push_back(key);
    } else {
        candidates = {key + ".wav", key + ".ogg"};
    }
    for (const auto& file : candidates) {
        auto bytes = Assets::ReadBytes(file);
        if (!bytes) continue;
        // "audio/click.wav" gives the name "click"; without a slash the search result wraps to 0
        // and the whole string is kept.
        std::string name = file.substr(file.find_last_of('/') + 1);
        name = name.substr(0, name.find_last_of('.'));
        // A candidate that fails to decode is passed over, so a damaged .wav still lets the .ogg
        // be tried.
        if (AudioClip* c = FromFileBytes(name, *bytes)) {
            s.byPath[key] = c;
            return c;
        }
    }
    return nullptr;
}

}  // namespace eng
