/*
 * Walks a hand through a list of screen moves, with a pause after each one and a separate pause
 * after the last. Start turns the fractions into pixels; from then on the update adds real time to
 * one running clock and spends it on moves and pauses in turn. When the set number of passes is
 * done, the whole object is switched off.
 */
#include "game/director/tutorial/VQPfUITutorialMoveHandMultiplePoint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cafe {

namespace {
// Bounds the phases handled in one frame, so zero durations and pauses cannot loop without end.
constexpr int kMaxStepsPerFrame = 16;
}  // namespace

void VQPfUITutorialMoveHandMultiplePoint::_MyStart() {
    const eng::Vector2 screen{float(eng::Screen::width()), float(eng::Screen::height())};
    _movementInPixels.clear();
    for (const HandMovement& m : _movement) _movementInPixels.push_back({m.from * screen, m.to * screen});
}

// Time left over from one phase counts toward the next. With a 1 s move and a 0.2 s pause, an
// elapsed 1.3 puts the hand on the end point, leaves 0.3, uses up the pause and draws the next
// move at 0.1.
void VQPfUITutorialMoveHandMultiplePoint::_MyUpdate() {
    eng::Transform* hand = _moveRoot.Get();
    if (!hand || _movementInPixels.empty()) return;
    _elapsed += eng::Time::unscaledDeltaTime();
    for (int step = 0; step < kMaxStepsPerFrame; ++step) {
        const HandMovement& m = _movementInPixels[_currentMove];
        const bool last = _currentMove + 1 == _movementInPixels.size();
        if (!_pausing) {
            // A zero or negative duration counts as finished, so the hand jumps to the end point
            // without a division by zero.
            const float f = _durationForEachMovement > 0.f ? _elapsed / _durationForEachMovement : 1.f;
            const eng::Vector2 p = m.from + (m.to - m.from) * std::clamp(f, 0.f, 1.f);
            hand->SetPosition(eng::Vector3{p.x, p.y, 0.f});
            if (f < 1.f) return;
            _elapsed -= std::max(_durationForEachMovement, 0.f);
            _pausing = true;
            continue;
        }
        const float pause = last ? _pauseTimeBetweenIteration : _pauseTimeBetwwnEachMovement;
        if (_elapsed < pause) return;
        _elapsed -= std::max(pause, 0.f);
        _pausing = false;
        if (!last) {
            ++_currentMove;
            continue;
        }
        _currentMove = 0;
        ++_finishedIterations;
        // An iteration count of zero or less repeats the moves endlessly.
        if (_iterationCount > 0 && _finishedIterations >= _iterationCount) {
            gameObject()->SetActive(false);
            return;
        }
    }
}

}  // namespace cafe
