/*
 * Flies a money model from where it stands to a destination, then reports the arrival through a
 * callback. The flight is one 0 to 1 tween on the model's own transform, which is also the key
 * that Cleanup uses to kill it.
 */
#include "game/world/desks/VQPfEffectMoneyForTipBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include <optional>

#include "engine/tween/Tween.h"

namespace cafe {

void VQPfEffectMoneyForTipBox::DestroySelf(float /*delay*/, float /*duration*/) {
    _ReturnToPoolOrDestroy();
}

void VQPfEffectMoneyForTipBox::DOMoveTo(eng::Transform* destination, const eng::AnimationCurve* movePattern,
                                        float duration, std::function<void()> onExit) {
    Cleanup();
    if (!onExit) return;
    if (!destination) {
        onExit();
        return;
    }
    eng::Transform* t = transform();
    const eng::Vector3 from = t->position();
    const eng::Quaternion fromRotation = t->rotation();
    std::optional<eng::AnimationCurve> curve;
    // Copied into the tween, so the caller's curve need not outlive this call.
    if (movePattern) curve = *movePattern;
    eng::Ref<eng::Transform> to(destination);
    eng::Tweens::Float(t, 0.f, 1.f, duration,
                       [t, to, from, fromRotation, curve](float k) {
                           eng::Transform* end = to.Get();
                           if (!end) return;
                           // The end is read afresh at each step, so a moving destination is
                           // followed. The curve only adds height: halfway between heights 0 and
                           // 2, a curve value of 0.5 gives 1.5.
                           eng::Vector3 p = eng::Math::Lerp(from, end->position(), k);
                           if (curve) p.y += curve->Evaluate(k);
                           t->SetPosition(p);
                           t->SetRotation(eng::Math::Slerp(fromRotation, end->rotation(), k));
                       })
        .SetEase(eng::Ease::OutQuad)
        .OnComplete(std::move(onExit));
}

void VQPfEffectMoneyForTipBox::Cleanup() {
    eng::Tweens::Kill(transform());
}

void VQPfEffectMoneyForTipBox::OnDestroy() {
    Cleanup();
}

}  // namespace cafe
