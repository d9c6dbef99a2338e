/*
 * Steps through a list of sprites on a UI image at an even rate. Update runs two clocks: the pause
 * clock must fill before the frame clock moves, and the end of a cycle empties it again.
 */
#include "game/effects/components/VQUISpriteAnimation.h"

#include "engine/core/Time.h"

namespace cafe {

void VQUISpriteAnimation::Start() {
    if (_autoStart) StartAnimation();
}

void VQUISpriteAnimation::StartAnimation() {
    if (_sprites.empty() || _started) return;
    _elapsed = 0;
    _remainedCount = _iteration;
    _elapsedForPause = _pauseTimeIteration;  // the first cycle starts at once
    // Four sprites over 0.2 seconds change every 0.05 seconds; the check for an empty list above
    // keeps this from dividing by zero.
    _timePeriod = _duration / float(_sprites.size());
    if (eng::Image* image = _imageSprite.Get()) image->SetSprite(_sprites[0].Get());
    _started = true;
}

void VQUISpriteAnimation::Update() {
    if (!_started || (_iteration > 0 && _remainedCount <= 0)) return;
    const float dt = _useUnscaleTime ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
    _elapsedForPause += dt;
    if (_elapsedForPause < _pauseTimeIteration) return;
    _elapsed += dt;
    if (_elapsed < _timePeriod) return;
    // Carries the leftover into the next sprite, so uneven frames don't slow the cycle.
    _elapsed -= _timePeriod;
    if (eng::Image* image = _imageSprite.Get()) image->SetSprite(_sprites[size_t(_nextSpriteIndex)].Get());
    if (++_nextSpriteIndex >= int(_sprites.size())) {
        _nextSpriteIndex = 0;
        _elapsedForPause = 0;
        if (_iteration > 0) --_remainedCount;
    }
}

}  // namespace cafe
