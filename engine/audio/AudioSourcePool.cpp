/*
 * Reuses a list of sources for short sounds, with the active flag of each source's object telling
 * idle from taken. PlayOneShot activates an idle source or makes one, starts it and notes when it
 * is due; Update deactivates it once game time gets there. References to sources may die at any
 * time, so each use checks them first.
 */
#include "engine/audio/AudioSourcePool.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

void AudioSourcePool::SetGrowParent(Transform* parent) {
    _growParent = parent;
}

AudioSource* AudioSourcePool::MakeSource(Transform* parent, bool active) {
    GameObject* go = GameObject::Create(_settings.name, parent ? parent : transform());
    if (!active) go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->SetVolume(_settings.volume);
    s->SetPitch(_settings.pitch);
    s->SetSpatialBlend(_settings.spatialBlend);
    s->SetMinDistance(_settings.minDistance);
    s->SetLoop(false);
    _sources.push_back(s);
    return s;
}

void AudioSourcePool::CreateSources(int count, Transform* parent) {
    for (int i = 0; i < count; ++i)
        MakeSource(parent, false);
}

void AudioSourcePool::Add(AudioSource* source) {
    if (IsAlive(source)) _sources.push_back(source);
}

AudioSource* AudioSourcePool::At(int i) const {
    return i >= 0 && i < int(_sources.size()) ? _sources[size_t(i)].Get() : nullptr;
}

// Counts active objects, not pending releases, so an active source passed to Add counts as busy
// before it has played anything.
int AudioSourcePool::BusyCount() const {
    return int(std::count_if(_sources.begin(), _sources.end(),
                             [](const Ref<AudioSource>& r) { return r && r->gameObject()->activeSelf(); }));
}

AudioSource* AudioSourcePool::PlayOneShot(AudioClip* clip, Vector3 position) {
    if (!IsAlive(clip)) return nullptr;
    AudioSource* src = nullptr;
    for (auto& r : _sources) {
        if (r && !r->gameObject()->activeSelf()) {
            src = r.Get();
            break;
        }
    }
    if (src) {
        src->SetClip(clip);
        src->transform()->SetPosition(position);
        // Must come before Play, which does nothing on an inactive object.
        src->gameObject()->SetActive(true);
    } else {
        Transform* parent = _growParent ? _growParent.Get() : transform();
        src = MakeSource(parent, true);
        src->SetClip(clip);
        src->transform()->SetPosition(position);
    }
    src->Play();
    // Drops any older release time of this source. If it was due at 5, was deactivated early and
    // now plays a 2-second clip from 4, the old entry would cut it off at 5 instead of 6.
    std::erase_if(_busy, [src](const Busy& b) { return !b.source || b.source.Get() == src; });
    _busy.push_back({src, Time::timeAsDouble() + double(clip->length())});
    return src;
}

void AudioSourcePool::Update() {
    if (_busy.empty()) return;
    const double now = Time::timeAsDouble();
    // Works from a copy with the due entries already removed, so code run by a deactivation can
    // start new sounds and change the list without upsetting the loop.
    auto due = _busy;
    std::erase_if(_busy, [now](const Busy& b) { return !b.source || b.due <= now; });
    for (auto& b : due) {
        if (b.source && b.due <= now) b.source->gameObject()->SetActive(false);
    }
}

}  // namespace eng
