#pragma once
// Plays one clip at the object's position. Spatial blend 1 makes it fully 3D: the gain falls as
// minDistance / distance beyond the minimum distance (distance capped at the maximum distance)
// and the pan follows the listener. Deactivating or destroying the object stops it.
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class AudioClip;

class AudioSource : public Component {
public:
    static constexpr float kDefaultMinDistance = 7.f;
    static constexpr float kDefaultMaxDistance = 500.f;

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    AudioClip* clip() const;
    // Changing the clip of a playing source stops it.
    void SetClip(AudioClip* clip);
    float volume() const { return _volume; }
    void SetVolume(float v);  // clamped to 0..1
    float pitch() const { return _pitch; }
    void SetPitch(float p);  // clamped to -3..3; values near 0 count as silent
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float b);  // clamped to 0..1
    float minDistance() const { return _minDistance; }
    void SetMinDistance(float d);  // not negative
    float maxDistance() const { return _maxDistance; }
    void SetMaxDistance(float d);  // at least the minimum distance when used
    bool loop() const { return _loop; }
    void SetLoop(bool v);
    bool mute() const { return _mute; }
    void SetMute(bool v) { _mute = v; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool v) { _playOnAwake = v; }

    // Starts the clip from the beginning (again when playing). Nothing without a clip or while
    // the source is not active and enabled.
    void Play();
    void Stop();
    bool isPlaying() const { return _playing; }
    // Seconds into the clip.
    float time() const { return _time; }
    // The backend's voice of the current play; 0 when silent.
    uint64_t voice() const { return _voice; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    ENG_DESIGNER_ACCESS;

    Ref<AudioClip> _clip;
    float _volume = 1.f;
    float _pitch = 1.f;
    float _spatialBlend = 0.f;
    float _minDistance = kDefaultMinDistance;
    float _maxDistance = kDefaultMaxDistance;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = false;

    bool _playing = false;
    float _time = 0.f;
    uint64_t _voice = 0;
    VoiceParams _sent;
};

}  // namespace eng
