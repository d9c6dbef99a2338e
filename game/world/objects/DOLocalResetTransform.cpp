/*
 * Sends a transform's local position to zero and its local rotation to identity, by plain
 * assignment or through two separate tweens, so a caller can ask for either part alone.
 */
#include "game/world/objects/DOLocalResetTransform.h"

#include <optional>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace cafe {

void DOLocalResetTransform(eng::Transform* t, float delay, float duration, bool move, bool rotate,
                           bool withEffect, const eng::AnimationCurve* yParabola) {
    if (!t) return;
    if (!withEffect) {
        if (move) t->SetLocalPosition(eng::Vector3{0});
        if (rotate) t->SetLocalRotation(eng::Math::Identity());
        return;
    }
    if (move) {
        // The start point is read now, before the delay runs, and stays fixed for the whole move.
        const eng::Vector3 from = t->localPosition();
        std::optional<eng::AnimationCurve> curve;
        if (yParabola) curve = *yParabola;
        eng::TweenHandle tween = eng::Tweens::Float(t, 0.f, 1.f, duration, [t, from, curve](float value) {
            // The curve adds to the straight line: from y = 2 at value 0.5 with a curve height of
            // 0.3, y is 1 + 0.3 = 1.3.
            eng::Vector3 p = eng::Math::Lerp(from, eng::Vector3{0}, eng::Math::Clamp01(value));
            if (curve) p.y += curve->Evaluate(value);
            t->SetLocalPosition(p);
        });
        tween.SetDelay(delay);
        // Whatever the height curve, the move ends home.
        eng::Ref<eng::Transform> home(t);
        tween.OnComplete([home] {
            if (eng::Transform* h = home.Get()) h->SetLocalPosition(eng::Vector3{0});
        });
    }
    if (rotate) eng::Tweens::LocalRotate(t, eng::Math::Identity(), duration);
}

}  // namespace cafe
