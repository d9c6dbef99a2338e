/*
 * Plays voices through SDL_mixer. Open picks a driver and builds the backend; Play then fetches a
 * converted chunk, claims a channel and records the voice in both _channels, which is indexed like
 * the mixer's own channels, and _voiceChannel, which leads Update and Stop back to it. Update
 * hands a changed pitch to Repitch, which works out the clip position from the start frame and the
 * clock. SDL_mixer only borrows the sample buffers, so each one has to outlive the chunk made from
 * it.
 */
#include "engine/audio/windowed/SdlMixerBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

bool OpenDevice(const char* driver, std::string& error) {
    // An empty hint lets SDL try its drivers in order.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    const bool inited = SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The hint is cleared once the init is over, so a driver forced for this attempt does not
    // carry into the next one.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    if (!inited) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // Undoing the init lets a second attempt with another driver start from the beginning.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

SdlMixerBackend::SoundOutputs SdlMixerBackend::SoundOutputs::OfThisMachine() {
    SoundOutputs o;
    o.runtimeDir = Env("XDG_RUNTIME_DIR");
    o.serverNamed = !Env("PULSE_SERVER").empty();
    return o;
}

bool SdlMixerBackend::SoundOutputs::AnyPresent() const {
    if (serverNamed) return true;
    // The error_code overloads make a missing or unreadable directory count as no output instead
    // of throwing.
    std::error_code ec;
    if (!runtimeDir.empty() &&
        (fs::exists(runtimeDir / "pulse" / "native", ec) || fs::exists(runtimeDir / "pipewire-0", ec)))
        return true;
    // Playback devices are named pcmC<card>D<device>p.
    for (fs::directory_iterator it(cardDevices, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // pcmC0D0p matches; pcmC0D0c, a capture device, does not.
        if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
    }
    return false;
}

std::string SdlMixerBackend::DriverName() {
    const char* d = SDL_GetCurrentAudioDriver();
    return d ? d : "";
}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(const SoundOutputs& outputs) {
    std::string error;
    // A driver named in the environment gets a single attempt with no dummy fallback, so its
    // failure leaves the caller without a backend.
    if (!Env("SDL_AUDIODRIVER").empty()) {
        if (!OpenDevice(nullptr, error)) {
            Log::Warning("audio: cannot open the " + Env("SDL_AUDIODRIVER") + " driver (" + error +
                         "); staying silent");
            return nullptr;
        }
    } else if (!outputs.AnyPresent() || !OpenDevice(nullptr, error)) {
        // Asking the sound-card layer with no card at all only fills the terminal with its errors.
        std::string dummyError;
        if (!OpenDevice("dummy", dummyError)) {
            Log::Warning("audio: no device (" + dummyError + "); staying silent");
            return nullptr;
        }
        // When AnyPresent found nothing the real open was skipped and error is still empty, which
        // selects the first message.
        Log::Info(error.empty() ? std::string("audio: no sound output on this machine; playing silently")
                                : "audio: the sound device did not open (" + error + "); playing silently");
    }
    int freq = 44100, channels = 2;
    Uint16 format = 0;
    // Reads back what the mixer really runs at; ChunkFor lays out its samples by these two
    // numbers.
    Mix_QuerySpec(&freq, &format, &channels);
    // Must match the initial size of _channels, since the same index is used for both.
    Mix_AllocateChannels(16);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(freq, channels));
}

SdlMixerBackend::SdlMixerBackend(int frequency, int channels)
    : _frequency(frequency), _deviceChannels(channels), _channels(16) {}

SdlMixerBackend::~SdlMixerBackend() {
    // Playback stops before any chunk or buffer is freed, and the mixer closes only after the last
    // chunk is gone.
    Mix_HaltChannel(-1);
    for (Channel& c : _channels)
        ReleaseOwn(c);
    for (auto& [key, c] : _chunks)
        Mix_FreeChunk(c->chunk);
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerBackend::PitchKey(float pitch) {
    // Rounds to hundredths and drops the sign, which keeps the number of cached conversions down:
    // 1.234 gives 123, -0.5 gives 50, and 0.004 gives 0, which counts as held.
    return int(std::lround(std::abs(pitch) * 100.f));
}

double SdlMixerBackend::SourceFrameAt(double startFrame, double elapsed, int clipRate, float pitch,
                                      int clipFrames, bool loop) {
    if (clipFrames <= 0) return -1;
    // From frame 1000, half a second of a 44100 Hz clip at pitch 2 reaches frame 45100. In a clip
    // of 44100 frames a loop is then at 1000, while a one-shot is over and gives -1.
    const double pos = startFrame + std::max(0.0, elapsed) * double(clipRate) * double(std::abs(pitch));
    if (loop) return std::fmod(pos, double(clipFrames));
    return pos < double(clipFrames) ? pos : -1;
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip, int pitchKey) {
    pitchKey = std::max(1, pitchKey);
    auto key = std::make_pair(clip.GetInstanceID(), pitchKey);
    auto& slot = _chunks[key];
    // A clip whose version has changed since the conversion is converted again into the same slot.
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
        // The last clip frame has no successor, so it is blended with itself instead of reading
        // past the end.
        const int i1 = std::min(i0 + 1, inFrames - 1);
        const float t = float(pos - i0);
        for (int c = 0; c < _deviceChannels; ++c) {
            // A mono clip feeds every output channel; clip channels beyond the device's count are
            // dropped.
            const int sc = std::min(c, inCh - 1);
            const float a = in[size_t(i0) * inCh + sc], b = in[size_t(i1) * inCh + sc];
            const float v = std::clamp(a + (b - a) * t, -1.f, 1.f);
            out[size_t(f) * _deviceChannels + c] = int16_t(std::lround(v * 32767.f));
        }
    }
    slot->bytes.resize(out.size() * sizeof(int16_t));
    std::memcpy(slot->bytes.data(), out.data(), slot->bytes.size());
    // The chunk points into slot->bytes, so that vector must not be resized or freed while the
    // chunk exists.
    slot->chunk = Mix_QuickLoad_RAW(slot->bytes.data(), Uint32(slot->bytes.size()));
    return slot->chunk;
}

// Callers halt the channel first, because the mixer may still be reading ownBytes. The chunk goes
// before the buffer it points into.
void SdlMixerBackend::ReleaseOwn(Channel& c) {
    if (c.own) Mix_FreeChunk(c.own);
    c.own = nullptr;
    c.ownBytes.clear();
    c.ownBytes.shrink_to_fit();
}

double SdlMixerBackend::Elapsed(const Channel& c) const {
    return double(SDL_GetPerformanceCounter() - c.startCounter) / double(SDL_GetPerformanceFrequency());
}

int SdlMixerBackend::FreeChannel() {
    // Finished voices are collected here, when a channel is next needed, and not at the moment
    // their sound ends. The scan takes the lowest channel that is unused or has run out.
    for (size_t i = 0; i < _channels.size(); ++i) {
        Channel& c = _channels[i];
        // A voice held at zero pitch is silent but keeps its channel to resume on.
        const bool held = c.voice != 0 && c.pitchKey == 0;
        if (c.voice == 0 || (!held && !Mix_Playing(int(i)))) {
            if (c.voice != 0) _voiceChannel.erase(c.voice);
            Mix_HaltChannel(int(i));
            ReleaseOwn(c);
            c = Channel{};
            return int(i);
        }
    }
    // With all 16 channels busy both sides grow to 32, and the first new one, index 16, is
    // returned.
    const int n = int(_channels.size());
    Mix_AllocateChannels(n * 2);
    _channels.resize(size_t(n) * 2);
    return n;
}

void SdlMixerBackend::Apply(int channel, const VoiceParams& p) {
    Mix_Volume(channel, int(std::lround(std::clamp(p.gain, 0.f, 1.f) * MIX_MAX_VOLUME)));
    // Equal-power pan onto the two speakers.
    const float angle = (std::clamp(p.pan, -1.f, 1.f) + 1.f) * 0.25f * 3.14159265f;
    // Centre pan gives an angle of a quarter pi, so both sides get about 180 of 254; full left
    // gives 254 and 0.
    Mix_SetPanning(channel, Uint8(std::lround(std::cos(angle) * 254.f)),
                   Uint8(std::lround(std::sin(angle) * 254.f)));
}

void SdlMixerBackend::Play(uint64_t voice, uint32_t, const AudioClip& clip, const VoiceParams& params,
                           Vector3) {
    const int key = PitchKey(params.pitch);
    // Nothing is recorded for such a voice, so later updates and stops for its id find no channel.
    if (key < 1) return;  // a stopped tape makes no sound
    Mix_Chunk* chunk = ChunkFor(clip, key);
    if (!chunk) return;
    const int ch = FreeChannel();
    // Volume and pan are set before the sound starts, so its first samples are not heard with the
    // channel's old settings.
    Apply(ch, params);
    if (Mix_PlayChannel(ch, chunk, params.loop ? -1 : 0) < 0) return;
    Channel& c = _channels[size_t(ch)];
    c.voice = voice;
    c.clip = Ref<AudioClip>(const_cast<AudioClip*>(&clip));
    c.pitchKey = key;
    c.loop = params.loop;
    c.startFrame = 0;
    c.startCounter = SDL_GetPerformanceCounter();
    _voiceChannel[voice] = ch;
}

void SdlMixerBackend::Repitch(int channel, const VoiceParams& p) {
    Channel& c = _channels[size_t(channel)];
    const AudioClip* clip = c.clip.Get();
    if (!clip) return;
    // A held voice has not moved since it was halted, so its stored frame is the position; for a
    // playing one it follows from the time elapsed at the old pitch.
    const double pos = c.pitchKey == 0 ? c.startFrame
                                       : SourceFrameAt(c.startFrame, Elapsed(c), clip->frequency(),
                                                       float(c.pitchKey) / 100.f, clip->samples(), c.loop);
    if (pos < 0) return;  // already ran off the end
    const int key = PitchKey(p.pitch);
    // Frame, clock and key are rebased together so the next change measures from here. One second
    // at pitch 1 and then half a second at pitch 2 of a 44100 Hz clip gives 44100 + 44100 = 88200
    // frames.
    c.startFrame = pos;
    c.startCounter = SDL_GetPerformanceCounter();
    c.pitchKey = key;
    c.loop = p.loop;
    if (key < 1) {
        // Too slow to hear: hold the place until the pitch comes back.
        Mix_HaltChannel(channel);
        ReleaseOwn(c);
        return;
    }
    Mix_Chunk* full = ChunkFor(*clip, key);
    if (!full) return;
    const size_t frameBytes = size_t(_deviceChannels) * sizeof(int16_t);
    const size_t total = full->alen / frameBytes;
    const double step = double(clip->frequency()) * (key / 100.0) / double(_frequency);
    // Converts clip frames to device frames: at key 50 with equal rates step is 0.5, so clip frame
    // 1000 is device frame 2000. The cap covers rounding at the very end.
    const size_t at = std::min(total, size_t(pos / step));
    // A loop carries on round from `at`; a one-shot plays only what is left.
    std::vector<uint8_t> bytes(full->abuf + at * frameBytes, full->abuf + total * frameBytes);
    // Adding the part before `at` makes a rotated copy of full length, so repeating it sounds the
    // same as the original loop.
    if (c.loop) bytes.insert(bytes.end(), full->abuf, full->abuf + at * frameBytes);
    if (bytes.empty()) return;
    Mix_Chunk* own = Mix_QuickLoad_RAW(bytes.data(), Uint32(bytes.size()));
    if (!own) return;
    if (Mix_PlayChannel(channel, own, c.loop ? -1 : 0) < 0) {
        Mix_FreeChunk(own);
        return;
    }
    // The channel no longer plays the old chunk, so it can go.
    if (c.own) Mix_FreeChunk(c.own);
    c.own = own;
    c.ownBytes = std::move(bytes);  // the vector's buffer moves with it
    Apply(channel, p);
}

void SdlMixerBackend::Update(uint64_t voice, const VoiceParams& params) {
    auto it = _voiceChannel.find(voice);
    if (it == _voiceChannel.end()) return;
    // The pitch goes first: SDL_mixer drops a channel's effects, panning among them, when its
    // sound ends or is replaced, so Apply has to follow the restart.
    if (PitchKey(params.pitch) != _channels[size_t(it->second)].pitchKey) Repitch(it->second, params);
    Apply(it->second, params);
}

void SdlMixerBackend::Stop(uint64_t voice) {
    auto it = _voiceChannel.find(voice);
    if (it == _voiceChannel.end()) return;
    Mix_HaltChannel(it->second);
    Channel& c = _channels[size_t(it->second)];
    // Channel holds its own chunk as a raw pointer, so it must be released before the assignment
    // below overwrites it.
    ReleaseOwn(c);
    c = Channel{};
    _voiceChannel.erase(it);
}

void SdlMixerBackend::StopAll() {
    // Only playback state is cleared; the converted chunks stay cached for the next Play.
    Mix_HaltChannel(-1);
    _voiceChannel.clear();
    for (Channel& c : _channels) {
        ReleaseOwn(c);
        c = Channel{};
    }
}

}  // namespace eng
