/*
 * Holds the playback settings of one source and forwards starts and stops to the audio system,
 * which writes the playing flag, time and voice back into it. Setters clean their input, so the
 * mixing code reads finite values. Enabling may start the clip, and disabling or destroying ends
 * it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace eng {

// Playback state is left at its defaults, so a copy of a playing source is silent and never shares
// its voice.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      _clip(o._clip),
      _volume(o._volume),
      _pitch(o._pitch),
      _spatialBlend(o._spatialBlend),
      _minDistance(o._minDistance),
      _maxDistance(o._maxDistance),
      _loop(o._loop),
      _mute(o._mute),
      _playOnAwake(o._playOnAwake) {}

AudioSource::~AudioSource() {
    if (_playing) AudioSystem::StopVoice(*this);
}

AudioClip* AudioSource::clip() const {
    return _clip.Get();
}

void AudioSource::SetClip(AudioClip* c) {
    // Setting the same clip again leaves a running sound alone.
    if (_clip.Get() == c) return;
    if (_playing) Stop();
    _clip = c;
}

static float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

void AudioSource::SetVolume(float v) {
    _volume = std::clamp(Finite(v, 0.f), 0.f, 1.f);
}
void AudioSource::SetPitch(float p) {
    _pitch = std::clamp(Finite(p, 1.f), -3.f, 3.f);
}
void AudioSource::SetSpatialBlend(float b) {
    _spatialBlend = std::clamp(Finite(b, 0.f), 0.f, 1.f);
}
void AudioSource::SetMinDistance(float d) {
    _minDistance = std::max(0.f, Finite(d, kDefaultMinDistance));
}
void AudioSource::SetMaxDistance(float d) {
    _maxDistance = std::max(0.f, Finite(d, kDefaultMaxDistance));
}

void AudioSource::SetLoop(bool v) {
    _loop = v;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !_clip) return;
    // The old voice is ended first, since the restart gets a new voice id and the old one could no
    // longer be stopped through this source.
    if (_playing) AudioSystem::StopVoice(*this);
    AudioSystem::StartVoice(*this);
}

void AudioSource::Stop() {
    if (!_playing) return;
    AudioSystem::StopVoice(*this);
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace eng
