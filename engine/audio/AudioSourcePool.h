#pragma once
// A pool of one-shot sources: a sound takes the first idle source in list order (idle = its
// object is inactive), moves it to the sound's position and plays it; after the clip's length in
// game seconds the source's object is deactivated again. When none is idle a new source is made
// under the grow parent and stays in the pool for good. Game time drives the release, so at time
// scale 0 every sound keeps its source and the pool grows.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class AudioClip;
class AudioSource;
class Transform;

class AudioSourcePool : public Component {
public:
    struct Settings {
        float volume = 1.f;
        float pitch = 1.f;
        float spatialBlend = 1.f;
        float minDistance = 7.f;
        std::string name = "Sound Effect";
    };

    AudioSourcePool() = default;
    AudioSourcePool(const AudioSourcePool&) = default;

    const Settings& settings() const { return _settings; }
    void SetSettings(Settings s) { _settings = std::move(s); }
    // Where sources made on demand go; this object when unset or destroyed.
    void SetGrowParent(Transform* parent);

    // Makes `count` inactive sources under `parent` (this object when null) and appends them.
    void CreateSources(int count, Transform* parent = nullptr);
    // Appends an existing source; it counts as idle while its object is inactive.
    void Add(AudioSource* source);
    // The source that plays it; null without a clip.
    AudioSource* PlayOneShot(AudioClip* clip, Vector3 position);

    int size() const { return int(_sources.size()); }
    AudioSource* At(int i) const;
    int BusyCount() const;

protected:
    void Update() override;

private:
    AudioSource* MakeSource(Transform* parent, bool active);

    Settings _settings;
    Ref<Transform> _growParent;
    std::vector<Ref<AudioSource>> _sources;
    struct Busy {
        Ref<AudioSource> source;
        double due;
    };
    std::vector<Busy> _busy;
};

}  // namespace eng
