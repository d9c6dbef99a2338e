#pragma once
// Tweens of rect-transform values (anchored position, size delta) built on Tweens::To; they die
// with the rect transform like every tween.
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class UITweens {
public:
    static TweenHandle AnchorPos(RectTransform* rt, Vector2 to, float duration);
    static TweenHandle AnchorPosX(RectTransform* rt, float to, float duration);
    static TweenHandle AnchorPosY(RectTransform* rt, float to, float duration);
    static TweenHandle SizeDelta(RectTransform* rt, Vector2 to, float duration);
};

}  // namespace eng
