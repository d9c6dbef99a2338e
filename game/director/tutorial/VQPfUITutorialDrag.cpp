/*
 * Animates a hand that drags from one point to another, as a state machine driven by elapsed time.
 * StartTutorial hides the hand at the begin point; _MyUpdate then walks it through delay, pause,
 * press, slide, release and cool-down. _PlaceHand sets the position and _ScaleHand the size, both
 * against values captured earlier. Time left over from one phase is carried into the next, so the
 * rhythm doesn't depend on the frame rate.
 */
#include "game/director/tutorial/VQPfUITutorialDrag.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace cafe {

namespace {
// Bounds the phase loop: with all times at zero and no iteration limit, it would never return.
constexpr int kMaxStepsPerFrame = 8;
}  // namespace

void VQPfUITutorialDrag::_MyAwake() {
    // The designed scale must be read before the hand is first scaled, since later sizes are
    // multiples of it.
    if (eng::Transform* hand = _moveObject.Get()) _normalScale = hand->localScale();
}

void VQPfUITutorialDrag::OnDestroy() {
    if (eng::Transform* hand = _moveObject.Get()) eng::Tweens::Kill(hand);
}

void VQPfUITutorialDrag::SetDragTarget(eng::Transform* begin, eng::Transform* end) {
    _dragTargetBegin = begin;
    _dragTargetEnd = end;
    // The positions are copied too, so the hand still has ends to move between if a transform
    // disappears.
    if (begin) _dragTargetPointBegin = begin->position();
    if (end) _dragTargetPointEnd = end->position();
}

// Clears the transforms, because _PlaceHand would otherwise overwrite these points with their
// positions.
void VQPfUITutorialDrag::SetDragTarget(eng::Vector3 begin, eng::Vector3 end) {
    _dragTargetBegin = nullptr;
    _dragTargetEnd = nullptr;
    _dragTargetPointBegin = begin;
    _dragTargetPointEnd = end;
}

void VQPfUITutorialDrag::_PlaceHand(float progress) {
    _progress = std::clamp(progress, 0.f, 1.f);
    eng::Transform* hand = _moveObject.Get();
    if (!hand) return;
    eng::Transform* begin = _dragTargetBegin.Get();
    eng::Transform* end = _dragTargetEnd.Get();
    // Both ends are refreshed together or not at all; if one is gone, the last known pair is used.
    if (begin && end) {
        _dragTargetPointBegin = begin->position();
        _dragTargetPointEnd = end->position();
    }
    const eng::Vector3 p = _dragTargetPointBegin + (_dragTargetPointEnd - _dragTargetPointBegin) * _progress;
    // World points are projected to UI space, while other points are taken as UI positions
    // already.
    hand->SetPosition(_isTargetInWorld ? CVUIPositionOfWorld(p) : p);
}

// Scales from _normalScale, not from the current size, so repeated presses don't add up. A
// duration of 0 or less applies the size at once.
void VQPfUITutorialDrag::_ScaleHand(float s, float duration) {
    eng::Transform* hand = _moveObject.Get();
    if (!hand) return;
    eng::Tweens::Kill(hand);
    if (duration <= 0.f) {
        hand->SetLocalScale(_normalScale * s);
    } else {
        eng::Tweens::LocalScale(hand, _normalScale * s, duration);
    }
}

void VQPfUITutorialDrag::StartTutorial(float delay) {
    VQTutorialBase::StartTutorial(delay);
    _elapsed = 0.f;
    _PlaceHand(0.f);
    // Scale zero hides the hand until the initial delay has passed.
    _ScaleHand(0.f, 0.f);
    _status = _VQTutorialStatus::InitialDelay;
}

void VQPfUITutorialDrag::StopTutorial() {
    VQTutorialBase::StopTutorial();
    _dragTargetBegin = nullptr;
    _dragTargetEnd = nullptr;
}

// A phase either returns to wait for more time or continues into the next one, so a long frame can
// cross several phases.
void VQPfUITutorialDrag::_MyUpdate() {
    using S = _VQTutorialStatus;
    _elapsed += eng::Time::deltaTime();
    for (int step = 0; step < kMaxStepsPerFrame; ++step) {
        switch (_status) {
            case S::InitialDelay:
                _PlaceHand(0.f);
                if (_elapsed < _initialDelay) return;
                // Subtracting keeps the remainder: 0.3 s against a delay of 0.25 s leaves 0.05 s
                // for the next phase. The max stops a negative setting from adding time.
                _elapsed -= std::max(_initialDelay, 0.f);
                _ScaleHand(1.f, 0.f);
                _status = S::DragStart;
                continue;
            case S::DragStart:
                _PlaceHand(0.f);
                if (_elapsed < _dragStartPauseTime) return;
                _elapsed -= std::max(_dragStartPauseTime, 0.f);
                // Without a click time both touch phases are skipped and the hand slides at its
                // normal size.
                if (_clickTime > 0.f) {
                    _ScaleHand(_scaleForTap, _clickTime);
                    _status = S::DragBeginTouch;
                } else {
                    _status = S::Drag;
                }
                continue;
            case S::DragBeginTouch:
                _PlaceHand(0.f);
                if (_elapsed < _clickTime) return;
                _elapsed -= _clickTime;
                _status = S::Drag;
                continue;
            case S::Drag:
                // A duration of 0 or less goes straight to the end point, which also avoids
                // dividing by zero. With 3 s, 1.5 s elapsed puts the hand halfway.
                if (_duration > 0.f && _elapsed < _duration) {
                    _PlaceHand(_elapsed / _duration);
                    return;
                }
                _PlaceHand(1.f);
                _elapsed -= std::max(_duration, 0.f);
                if (_clickTime > 0.f) {
                    _ScaleHand(1.f, _clickTime);
                    _status = S::DragEndTouch;
                } else {
                    // With no release phase to wait for, the drag counts as finished here;
                    // otherwise DragEndTouch counts it.
                    ++_finishedDragCount;
                    _status = S::CoolTime;
                }
                continue;
            case S::DragEndTouch:
                _PlaceHand(1.f);
                if (_elapsed < _clickTime) return;
                _elapsed -= _clickTime;
                ++_finishedDragCount;
                _status = S::CoolTime;
                continue;
            case S::CoolTime:
                // Tested before the pause, so the last drag stops without a cool-down. A limit of
                // 0 or less repeats until stopped from outside.
                if (_iterationCount > 0 && _finishedDragCount >= _iterationCount) {
                    StopTutorial();
                    _status = S::None;
                    return;
                }
                _PlaceHand(1.f);
                if (_elapsed < _coolTime) return;
                _elapsed -= std::max(_coolTime, 0.f);
                _PlaceHand(0.f);
                _ScaleHand(1.f, 0.f);
                _status = S::DragStart;
                continue;
            case S::None:
                return;
        }
    }
}

}  // namespace cafe
