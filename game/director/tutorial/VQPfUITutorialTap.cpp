/*
 * Runs a tapping hand as a small state machine: an initial delay, then taps and cool times in turn
 * until the tap count is reached. Each update first puts the hand on its target, then spends the
 * elapsed game time on the phases. Finishing the taps only stops and hides the hint; it does not
 * raise the exit callback or destroy the object.
 */
#include "game/director/tutorial/VQPfUITutorialTap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cafe {

namespace {
// Enough for any sane schedule; stops a template with zero durations from spinning.
constexpr int kMaxStepsPerFrame = 8;
}  // namespace

// The default pulse shrinks the hand to 0.8 halfway through a tap and brings it back to full size.
VQPfUITutorialTap::VQPfUITutorialTap()
    : _curveScale({eng::Keyframe{0.f, 1.f}, eng::Keyframe{0.5f, 0.8f}, eng::Keyframe{1.f, 1.f}}) {}

// The position is stored at once, so there is a point to fall back on if the target goes away. A
// null target keeps the last point.
void VQPfUITutorialTap::SetTapTarget(eng::Transform* target) {
    _tapTarget = target;
    if (target) _tapTargetPoint = target->position();
}

void VQPfUITutorialTap::SetTapTarget(eng::Vector3 point) {
    _tapTarget = nullptr;
    _tapTargetPoint = point;
}

void VQPfUITutorialTap::StartTutorial(float delay) {
    // The base ignores this call when a start is running or waiting, but the reset below still
    // happens, so the taps count from zero again. The phases advance only once the base has
    // started, so its delay comes on top of _initialDelay.
    VQTutorialBase::StartTutorial(delay);
    _elapsed = 0.f;
    _finishedTapCount = 0;
    _PlaceHand();
    _status = _VQTutorialStatus::InitialDelay;
}

void VQPfUITutorialTap::_PlaceHand() {
    eng::Transform* hand = _moveObject.Get();
    if (!hand) return;
    // Refreshes the stored point while the target exists; afterwards the hand stays at the last
    // known place.
    if (eng::Transform* target = _tapTarget.Get()) _tapTargetPoint = target->position();
    hand->SetPosition(_isTargetInWorld ? CVUIPositionOfWorld(_tapTargetPoint) : _tapTargetPoint);
}

void VQPfUITutorialTap::_SetHandScale(float s) {
    if (eng::Transform* hand = _moveObject.Get()) hand->SetLocalScale(eng::Vector3{s});
}

// With the default times, an elapsed 0.6 uses up the 0.5 delay and leaves 0.1, which is halfway
// through the 0.2 tap, so the scale is 0.8 in that same frame.
void VQPfUITutorialTap::_MyUpdate() {
    _PlaceHand();
    _elapsed += eng::Time::deltaTime();
    // Left-over time moves into the next phase, so the schedule does not drift with the frame rate.
    for (int step = 0; step < kMaxStepsPerFrame; ++step) {
        switch (_status) {
            case _VQTutorialStatus::InitialDelay:
                if (_elapsed < _initialDelay) return;
                _elapsed -= std::max(_initialDelay, 0.f);
                _status = _VQTutorialStatus::Tap;
                continue;
            case _VQTutorialStatus::Tap:
                if (_duration > 0.f && _elapsed < _duration) {
                    _SetHandScale(_curveScale.Evaluate(std::clamp(_elapsed / _duration, 0.f, 1.f)));
                    return;
                }
                // A long frame can skip the end of the pulse, so the final curve value is set
                // here. A tap without duration takes the first value instead.
                _SetHandScale(_curveScale.Evaluate(_duration > 0.f ? 1.f : 0.f));
                _elapsed -= std::max(_duration, 0.f);
                ++_finishedTapCount;
                _status = _VQTutorialStatus::CoolTime;
                continue;
            case _VQTutorialStatus::CoolTime:
                // Checked before the wait, so the last tap is not followed by a cool time. A count
                // of zero or less taps without end.
                if (_iterationCount > 0 && _finishedTapCount >= _iterationCount) {
                    StopTutorial();
                    _status = _VQTutorialStatus::None;
                    return;
                }
                if (_elapsed < _coolTime) return;
                _elapsed -= std::max(_coolTime, 0.f);
                _status = _VQTutorialStatus::Tap;
                continue;
            case _VQTutorialStatus::None:
                return;
        }
    }
}

}  // namespace cafe
