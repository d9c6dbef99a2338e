#include "engine/audio/windowed/SdlMixerBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no device (") + SDL_GetError() + "); staying silent");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("audio: cannot open the mixer (") + Mix_GetError() + "); staying silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int freq = 44100, channels = 2;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    Mix_AllocateChannels(16);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(freq, channels));
}

SdlMixerBackend::SdlMixerBackend(int frequency, int channels)
    : _frequency(frequency), _deviceChannels(channels), _channelVoice(16, 0) {}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [key, c] : _chunks)
        Mix_FreeChunk(c->chunk);
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip, float pitch) {
    const int pitchKey = std::max(1, int(std::lround(std::abs(pitch) * 100.f)));
    auto key = std::make_pair(clip.GetInstanceID(), pitchKey);
    auto& slot = _chunks[key];
    if (slot && slot->clipVersion == clip.version()) return slot->chunk;
    if (slot) Mix_FreeChunk(slot->chunk);
    slot = std::make_unique<Converted>();
    slot->clipVersion = clip.version();
    // Resample to the device rate; the pitch folds into the rate so no mixer effect is needed.
    const double step = double(clip.frequency()) * (pitchKey / 100.0) / double(_frequency);
    const int inFrames = clip.samples();
    const int outFrames = std::max(1, int(double(inFrames) / step));
    const auto& in = clip.data();
    const int inCh = clip.channels();
    std::vector<int16_t> out(size_t(outFrames) * size_t(_deviceChannels));
    for (int f = 0; f < outFrames; ++f) {
        const double pos = f * step;
        const int i0 = std::min(int(pos), inFrames - 1);
        const int i1 = std::min(i0 + 1, inFrames - 1);
        const float t = float(pos - i0);
        for (int c = 0; c < _deviceChannels; ++c) {
            const int sc = std::min(c, inCh - 1);
            const float a = in[size_t(i0) * inCh + sc], b = in[size_t(i1) * inCh + sc];
            const float v = std::clamp(a + (b - a) * t, -1.f, 1.f);
            out[size_t(f) * _deviceChannels + c] = int16_t(std::lround(v * 32767.f));
        }
    }
    slot->bytes.resize(out.size() * sizeof(int16_t));
    std::memcpy(slot->bytes.data(), out.data(), slot->bytes.size());
    slot->chunk = Mix_QuickLoad_RAW(slot->bytes.data(), Uint32(slot->bytes.size()));
    return slot->chunk;
}

int SdlMixerBackend::FreeChannel() {
    for (size_t i = 0; i < _channelVoice.size(); ++i) {
        if (_channelVoice[i] == 0 || !Mix_Playing(int(i))) {
            if (_channelVoice[i] != 0) _voiceChannel.erase(_channelVoice[i]);
            _channelVoice[i] = 0;
            return int(i);
        }
    }
    const int n = int(_channelVoice.size());
    Mix_AllocateChannels(n * 2);
    _channelVoice.resize(size_t(n) * 2, 0);
    return n;
}

void SdlMixerBackend::Apply(int channel, const VoiceParams& p) {
    Mix_Volume(channel, int(std::lround(std::clamp(p.gain, 0.f, 1.f) * MIX_MAX_VOLUME)));
    // Equal-power pan onto the two speakers.
    const float angle = (std::clamp(p.pan, -1.f, 1.f) + 1.f) * 0.25f * 3.14159265f;
    Mix_SetPanning(channel, Uint8(std::lround(std::cos(angle) * 254.f)),
                   Uint8(std::lround(std::sin(angle) * 254.f)));
}

void SdlMixerBackend::Play(uint64_t voice, uint32_t, const AudioClip& clip, const VoiceParams& params,
                           Vector3) {
    if (std::abs(params.pitch) < 0.01f) return;  // a stopped tape makes no sound
    Mix_Chunk* chunk = ChunkFor(clip, params.pitch);
    if (!chunk) return;
    const int ch = FreeChannel();
    Apply(ch, params);
    if (Mix_PlayChannel(ch, chunk, params.loop ? -1 : 0) < 0) return;
    _channelVoice[size_t(ch)] = voice;
    _voiceChannel[voice] = ch;
}

void SdlMixerBackend::Update(uint64_t voice, const VoiceParams& params) {
    auto it = _voiceChannel.find(voice);
    if (it == _voiceChannel.end()) return;
    Apply(it->second, params);
}

void SdlMixerBackend::Stop(uint64_t voice) {
    auto it = _voiceChannel.find(voice);
    if (it == _voiceChannel.end()) return;
    Mix_HaltChannel(it->second);
    _channelVoice[size_t(it->second)] = 0;
    _voiceChannel.erase(it);
}

void SdlMixerBackend::StopAll() {
    Mix_HaltChannel(-1);
    _voiceChannel.clear();
    std::fill(_channelVoice.begin(), _channelVoice.end(), 0);
}

}  // namespace eng
