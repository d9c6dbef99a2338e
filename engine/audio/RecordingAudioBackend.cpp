/*
 * Turns each play, update and stop into a time-stamped log entry through Push, which also trims
 * the log. The queries scan that log and keep no state of their own, so they see only what
 * trimming has left.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace eng {

void RecordingAudioBackend::Push(Entry e) {
    if (_limit > 0 && _entries.size() >= _limit) {
        // Dropping half at once keeps the costly shift rare: with a limit of 100, the push that
        // finds 100 entries removes 50 and leaves 51. A limit of 0 turns trimming off.
        _entries.erase(_entries.begin(), _entries.begin() + std::ptrdiff_t(_entries.size() / 2));
    }
    e.time = Time::time();
    _entries.push_back(std::move(e));
}

void RecordingAudioBackend::Play(uint64_t voice, uint32_t sourceId, const AudioClip& clip,
                                 const VoiceParams& params, Vector3 position) {
    Push({Kind::Play, voice, sourceId, clip.GetInstanceID(), clip.name(), position, params, 0.f});
}

void RecordingAudioBackend::Update(uint64_t voice, const VoiceParams& params) {
    Entry e;
    e.kind = Kind::Update;
    e.voice = voice;
    e.params = params;
    Push(std::move(e));
}

void RecordingAudioBackend::Stop(uint64_t voice) {
    Entry e;
    e.kind = Kind::Stop;
    e.voice = voice;
    Push(std::move(e));
}

void RecordingAudioBackend::StopAll() {}

size_t RecordingAudioBackend::PlayCount() const {
    return size_t(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.kind == Kind::Play; }));
}

const VoiceParams* RecordingAudioBackend::LastParams(uint64_t voice) const {
    // Newest first, so an update wins over the play before it. Stop entries carry only default
    // parameters and are passed over.
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        if (it->voice == voice && it->kind != Kind::Stop) return &it->params;
    }
    return nullptr;
}

}  // namespace eng
