/*
 * Pulses a set of ring images again and again, each scaling from 1 while it fades. Awake gathers
 * the images under the root and hides them; a start launches one endless routine for each,
 * staggered so that the rings follow one another. The handles kept in _pulses let StopCircleEffect
 * end those routines, kill the tweens and hide the rings.
 */
#include "game/effects/minor/VQUICircleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace cafe {

namespace {
// Adds each child before its own children, so the hierarchy's order becomes the order of the
// pulses. Images at any depth count, but the parent's own image doesn't.
void CollectPreOrder(eng::Transform* parent, std::vector<eng::Ref<eng::Image>>& out) {
    for (eng::Transform* child : parent->children()) {
        if (!child) continue;
        if (eng::Image* image = child->gameObject()->GetComponent<eng::Image>()) out.emplace_back(image);
        CollectPreOrder(child, out);
    }
}
}  // namespace

void VQUICircleEffect::Awake() {
    eng::Transform* root = _rootCircleEffect.Get();
    if (!root) return;
    _imageCircleEffect.clear();
    CollectPreOrder(root, _imageCircleEffect);
    StopCircleEffect();
}

void VQUICircleEffect::Start() {
    if (!_autoStart) return;
    StopCircleEffect();
    _Start();
}

void VQUICircleEffect::OnDestroy() { _KillRingTweens(); }

void VQUICircleEffect::StartCircleEffect() {
    StopCircleEffect();
    _Start();
}

void VQUICircleEffect::_KillRingTweens() {
    for (const auto& ref : _imageCircleEffect)
        if (eng::Image* ring = ref.Get()) {
            eng::Tweens::Kill(ring->transform());
            eng::Tweens::Kill(ring);
        }
}

void VQUICircleEffect::_Start() {
    _KillRingTweens();
    for (size_t i = 0; i < _imageCircleEffect.size(); ++i) {
        if (!_imageCircleEffect[i].Get()) continue;
        // With a burst period of 0.5 the first three rings start at 0, 0.5 and 1 second. A ring
        // that is gone keeps its slot, so the later ones keep their delays.
        const eng::RoutineHandle pulse = StartRoutine(_CoroutinePulse(i, _circleEffectBurstPeriod * float(i)));
        if (pulse) _pulses.push_back(pulse);
    }
}

eng::Routine VQUICircleEffect::_CoroutinePulse(size_t index, float delay) {
    if (eng::Image* ring = _imageCircleEffect[index].Get()) {
        eng::Tweens::Kill(ring->transform());
        eng::Tweens::Kill(ring);
    }
    if (delay > 0) co_await eng::WaitForSeconds{delay};
    for (;;) {
        // Looked up by index on every round, as the image may be destroyed during a wait; the
        // routine then ends.
        eng::Image* ring = _imageCircleEffect[index].Get();
        if (!ring) co_return;
        // When _circleEffectPeriod is shorter than kPulseTime, the last pulse is still running
        // here and would fight the new one.
        eng::Tweens::Kill(ring->transform());
        eng::Tweens::Kill(ring);
        ring->gameObject()->SetActive(true);
        eng::Tweens::LocalScale(ring->transform(), kPulseScale, kPulseTime)
            .From(eng::Vector3{1})
            .SetEase(eng::Ease::OutSine);
        eng::Tweens::Fade(ring, _fadeTo, kPulseTime).From(_fadeFrom).SetEase(eng::Ease::OutSine);
        co_await eng::WaitForSeconds{_circleEffectPeriod};
    }
}

void VQUICircleEffect::StopCircleEffect() {
    // Routines stop before the rings are hidden, or a pulse would show its ring again on its next
    // round.
    for (eng::RoutineHandle pulse : _pulses)
        StopRoutine(pulse);
    _pulses.clear();
    _KillRingTweens();
    for (const auto& ref : _imageCircleEffect)
        if (eng::Image* ring = ref.Get()) ring->gameObject()->SetActive(false);
}

}  // namespace cafe
