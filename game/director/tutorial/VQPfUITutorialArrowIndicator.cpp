/*
 * Shows an arrow after a short delay and then swings it back and forth without end. StartTutorial
 * only arms the delay, Update counts it and _Begin places, turns and moves the pivot by what
 * PlacementOf returns for the direction. _Reset stops the swing, hides the pivot and clears the
 * state.
 */
#include "game/director/tutorial/VQPfUITutorialArrowIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace cafe {

VQPfUITutorialArrowIndicator::Placement VQPfUITutorialArrowIndicator::PlacementOf(VQArrowDirection direction) {
    constexpr float f = _moveDeltaFrom, t = _moveDeltaTo;
    switch (direction) {
        case VQArrowDirection::Left:
            return {{f, 0}, {t, 0}, 90.f};
        case VQArrowDirection::Right:
            return {{-f, 0}, {-t, 0}, 270.f};
        case VQArrowDirection::Top:
            return {{0, -f}, {0, -t}, 0.f};
        case VQArrowDirection::Bottom:
            return {{0, f}, {0, t}, 180.f};
    }
    return {};
}

void VQPfUITutorialArrowIndicator::_Reset() {
    if (eng::RectTransform* pivot = _pivot.Get()) {
        eng::Tweens::Kill(pivot);
        pivot->gameObject()->SetActive(false);
    }
    _delayStart = false;
    _started = false;
    _elapsed = 0.f;
    _direction = VQArrowDirection::Left;
}

void VQPfUITutorialArrowIndicator::StartTutorial(VQArrowDirection direction) {
    // A second call during the delay is ignored, so the first direction is kept and the wait is
    // not restarted.
    if (_delayStart) return;
    transform()->SetLocalPosition(eng::Vector3{0});
    _direction = direction;
    _elapsed = 0.f;
    _started = false;
    _delayStart = true;
}

void VQPfUITutorialArrowIndicator::Update() {
    if (!_delayStart) return;
    // Unscaled, so the arrow still appears while the game's time scale is 0.
    _elapsed += eng::Time::unscaledDeltaTime();
    if (_elapsed >= kStartDelay) _Begin();
}

void VQPfUITutorialArrowIndicator::_Begin() {
    _delayStart = false;
    _started = true;
    eng::RectTransform* pivot = _pivot.Get();
    if (!pivot) return;
    const Placement p = PlacementOf(_direction);
    // An earlier endless tween has to go first, or two would move the same pivot.
    eng::Tweens::Kill(pivot);
    pivot->gameObject()->SetActive(true);
    pivot->SetLocalPosition({p.from.x, p.from.y, 0.f});
    pivot->SetLocalEulerAngles({0.f, 0.f, p.angle});
    // Equal ends leave nothing to swing between, so the arrow just stands.
    if (p.from == p.to) return;
    eng::Tweens::LocalMove(pivot, {p.to.x, p.to.y, 0.f}, _moveDuration).SetLoops(-1, eng::LoopType::Yoyo);
}

void VQPfUITutorialArrowIndicator::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    eng::Object::Destroy(gameObject());
}

}  // namespace cafe
