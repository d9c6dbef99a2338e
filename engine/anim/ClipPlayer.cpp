/*
 * Poses the owning object from a clip at a running time. Enabling registers the player and may
 * start it; Advance then moves the time and samples until a clip that does not loop runs out.
 */
#include "engine/anim/ClipPlayer.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"

namespace eng {

void ClipPlayer::OnEnable() {
    AnimationSystem::Add(this);
    if (_playOnEnable) Play();
}

void ClipPlayer::OnDisable() {
    AnimationSystem::Remove(this);
    _playing = false;
}

void ClipPlayer::Play() {
    if (!_clip) return;
    _time = 0;
    _playing = true;
    _clip->SampleAnimation(gameObject(), 0);
}

void ClipPlayer::Stop() { _playing = false; }

void ClipPlayer::SetTime(float t) {
    if (!std::isfinite(t)) return;
    _time = t;
    if (_clip) _clip->SampleAnimation(gameObject(), _time);
}

void ClipPlayer::Advance(float dt) {
    if (!_playing || !_clip) return;
    _time += dt * _speed;
    const float len = _clip->length();
    // A zero step never ends the clip. At speed -1, playing from time 0 ends on the first moving
    // step.
    const bool ended = !_clip->loop && (_time >= len || _time <= 0.f) && dt * _speed != 0.f;
    // Played once, it ends on its last (or, reversed, first) frame whatever the step overshot.
    if (ended) _time = Math::Clamp(_time, 0.f, len);
    _clip->SampleAnimation(gameObject(), _time);
    if (ended) {
        // Cleared before the signal, so a listener may call Play again.
        _playing = false;
        _finished();
    }
}

}  // namespace eng
