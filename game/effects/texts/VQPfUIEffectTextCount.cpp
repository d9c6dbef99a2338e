/*
 * One routine runs the whole show: wait, pop, bob, fade, return to the pool. Each stage is a tween
 * plus a wait slightly longer than it, so the waits set the pace. Pivot and label are optional,
 * and the timing is the same without them.
 */
#include "game/effects/texts/VQPfUIEffectTextCount.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

void VQPfUIEffectTextCount::StartEffect(int count, float delay) {
    _count = std::max(count, 0);
    if (eng::Text* label = _text.Get()) label->SetText("");
    StartRoutine(_CoroutinePop(delay));
}

eng::Routine VQPfUIEffectTextCount::_CoroutinePop(float delay) {
    StopEffect();
    if (delay > 0) co_await eng::WaitForSeconds{delay};
    if (eng::Text* label = _text.Get()) label->SetText(eng::Format("+{0}", _count));
    if (eng::RectTransform* part = _pivot.Get()) {
        // Read after the delay, so the part has to be placed before then; the move overrides later
        // placements. From y = 10 the pop ends at 138.
        const eng::Vector3 from = part->localPosition();
        part->SetLocalScale(eng::Vector3{0});
        eng::Tweens::LocalMove(part, from + _moveOffset, kPopDuration).SetEase(eng::Ease::OutSine);
        eng::Tweens::LocalScale(part, 1.f, kPopDuration).SetEase(eng::Ease::OutSine);
    }
    // The extra 0.01 s lets the pop finish before the Kill below, so the bob starts from its end
    // point.
    co_await eng::WaitForSeconds{kPopDuration + 0.01f};
    if (eng::RectTransform* part = _pivot.Get()) {
        eng::Tweens::Kill(part);
        eng::Tweens::LocalMove(part, part->localPosition() - eng::Vector3{0, kBobDistance, 0}, kBobLeg)
            .SetEase(eng::Ease::InOutSine)
            .SetLoops(-1, eng::LoopType::Yoyo);
    }
    co_await eng::WaitForSeconds{1.1f};
    if (eng::Text* label = _text.Get()) {
        label->SetAlpha(1);
        eng::Tweens::Fade(label, 0, kFadeDuration);
    }
    // After the delay, the waits add up to 0.26 + 1.1 + 0.6 = 1.96 s.
    co_await eng::WaitForSeconds{kFadeDuration + 0.1f};
    DestroySelf(0, 0);
}

// Ends the tweens but not the routine, which itself calls this first to clear what an earlier run
// left.
void VQPfUIEffectTextCount::StopEffect() {
    if (eng::RectTransform* part = _pivot.Get()) {
        eng::Tweens::Kill(part);
        part->SetLocalScale(eng::Vector3{1});
    }
    if (eng::Text* label = _text.Get()) {
        eng::Tweens::Kill(label);
        label->SetText("");
    }
}

void VQPfUIEffectTextCount::SetPositionInWorld(eng::Vector3 pos) {
    if (eng::RectTransform* part = _pivot.Get()) part->SetPosition(MyHelper::WorldToScreenPoint(pos));
}

void VQPfUIEffectTextCount::SetPositionInScreen(eng::Vector3 pos) {
    eng::RectTransform* part = _pivot.Get();
    if (!part) return;
    const eng::Vector3 p = MyHelper::ScreenToCVUIPoint(pos, gameObject());
    // Only x and y are used; the converted depth is dropped.
    part->SetAnchoredPosition({p.x, p.y});
}

void VQPfUIEffectTextCount::SetPositionInCVUI(eng::Vector3 pos) {
    if (eng::RectTransform* part = _pivot.Get()) part->SetLocalPosition(pos);
}

void VQPfUIEffectTextCount::SetPositionToCenter() {
    SetPositionInScreen(eng::Vector3{0});
}

void VQPfUIEffectTextCount::CleanupObjectPool() {
    StopEffect();
    if (eng::RectTransform* part = _pivot.Get()) part->SetLocalScale(eng::Vector3{1});
    // The fade ends at alpha 0, which would leave the next use invisible until its own fade
    // begins.
    if (eng::Text* label = _text.Get()) label->SetAlpha(1);
}

void VQPfUIEffectTextCount::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    // Stops a pop still under way, so its later stages can't act on the item after its return.
    StopAllRoutines();
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
