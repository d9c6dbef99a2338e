/*
 * Blends a material's main colour through a list of segments. The segment clock picks the current
 * one from the game time; on entering it, the update fixes the start and end colours, and then
 * blends between them along the segment's curve. Stopping only clears a flag, so the clock keeps
 * its place for the next start.
 */
#include "game/effects/animators/ObstacleColorChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace cafe {

void ObstacleColorChange::Awake() {
    _renederer = GetComponent<eng::MeshRenderer>();
    if (_renederer && !_frame.empty() && _startAtAwake) StartColorChange();
}

// The clock is rewound too, so its index does not point into the list that was just emptied.
void ObstacleColorChange::ClearFrames() {
    _frame.clear();
    _clock.Rewind();
}

ObstacleColorChange::ColorFrameKey ObstacleColorChange::GetFrame(int index) const {
    return index >= 0 && index < GetFrameCount() ? _frame[size_t(index)] : ColorFrameKey{};
}

bool ObstacleColorChange::RemoveFrameKey(int index) {
    if (index < 0 || index >= GetFrameCount()) return false;
    _frame.erase(_frame.begin() + index);
    return true;
}

void ObstacleColorChange::Update() {
    eng::MeshRenderer* renderer = _renederer.Get();
    if (!_started || !renderer) return;
    const ObstacleSegmentClock::Step step =
        _clock.Advance(eng::Time::deltaTime(), _delayTime, GetFrameCount(), _isPingPongLoop, false,
                       [this](int i) { return _frame[size_t(i)].duration; });
    if (!step.running) return;
    const ColorFrameKey& k = _frame[size_t(_clock.CurrentIndex())];
    // The colours are picked only on entry and kept until the next segment. On the way back they
    // are swapped: a red value going from 0 to 1 then starts at 1 and stands at 0.75 when v is
    // 0.25.
    if (step.entered) {
        const bool forward = _clock.CurrentDirection();
        _startColor = forward ? k.from : k.to;
        _endColor = forward ? k.to : k.from;
    }
    const float v = eng::Math::Clamp01(k.pattern.Evaluate(_clock.Progress(k.duration, true)));
    if (eng::Material* m = renderer->material()) m->SetMainColor(eng::Math::LerpUnclamped(_startColor, _endColor, v));
}

}  // namespace cafe
