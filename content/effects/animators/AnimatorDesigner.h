#pragma once
// Designer access for the keyframed animators that templates carry.
#include "engine/core/AnimationCurve.h"
#include "game/effects/animators/ObstacleScaleByOffset.h"

template <>
struct eng::Designer<struct AnimatorContentTag> {
    // A breath: grows by `offset` over `duration` seconds and shrinks back, again and again;
    // `unscaled` keeps it breathing while a hint holds the game still.
    static void SetScalePulse(cafe::ObstacleScaleByOffset& s, eng::Vector3 offset, float duration, bool unscaled) {
        cafe::ObstacleScaleByOffset::ScaleFrameKeyOffset key;
        key.offset = offset;
        key.duration = duration;
        s._frameOffset = {key};
        s._isPingPongLoop = true;
        s._beginAtAwake = true;
        s._useUnscaledTime = unscaled;
    }
};
