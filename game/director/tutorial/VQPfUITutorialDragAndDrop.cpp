/*
 * Moves a hand between two objects in a repeating cycle of slide, hold and hidden break.
 * StartTutorial stores the ends and enters the delay stage; Update advances the stages and
 * StopTutorial ends the run and reports it. The stage doubles as the running flag, with None
 * meaning idle. Unlike a carried-over clock, the timer restarts at zero at each change, and a
 * frame changes stage at most once.
 */
#include "game/director/tutorial/VQPfUITutorialDragAndDrop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/director/tutorial/VQTutorialBase.h"

namespace cafe {

void VQPfUITutorialDragAndDrop::StartTutorial(IDragPosition* from, IDragPosition* to, float delay) {
    if (IsStarted()) return;
    _from = from;
    _to = to;
    // One missing end clears both and leaves the stage at None, so nothing starts and no stop is
    // reported.
    if (!_from || !_to) {
        _from = nullptr;
        _to = nullptr;
        return;
    }
    _delay = delay;
    _elapsed = 0.f;
    _ShowHand(false);
    _stage = VQDragAndDropStage::Delay;
}

void VQPfUITutorialDragAndDrop::StopTutorial() {
    // Stopping while idle does nothing, so the callback runs once per run.
    if (!IsStarted()) return;
    _ShowHand(false);
    _stage = VQDragAndDropStage::None;
    _from = nullptr;
    _to = nullptr;
    // Called last, when the state is already idle, so the callback can start a new run without
    // being ignored.
    if (_onStop) _onStop();
}

void VQPfUITutorialDragAndDrop::CleanupObjectPool() {
    // Stops before dropping the callback, so a run cut short by the pool still reports its end.
    StopTutorial();
    _onStop = nullptr;
}

void VQPfUITutorialDragAndDrop::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    eng::Object::Destroy(gameObject());
}

void VQPfUITutorialDragAndDrop::_ShowHand(bool show) {
    eng::Transform* hand = _moveObject.Get();
    if (hand && hand->gameObject()->activeSelf() != show) hand->gameObject()->SetActive(show);
}

// Reads both centres again on each call, so the hand follows objects that move. The path is
// straight in UI space, not in the world.
void VQPfUITutorialDragAndDrop::_PlaceHandAt(float progress) {
    eng::Transform* hand = _moveObject.Get();
    IDragPosition* from = _from.Get();
    IDragPosition* to = _to.Get();
    if (!hand || !from || !to) return;
    const eng::Vector3 a = VQTutorialBase::CVUIPositionOfWorld(from->GetCenterPosition());
    const eng::Vector3 b = VQTutorialBase::CVUIPositionOfWorld(to->GetCenterPosition());
    hand->SetPosition(a + (b - a) * std::clamp(progress, 0.f, 1.f));
}

void VQPfUITutorialDragAndDrop::Update() {
    if (!IsStarted()) return;
    // An end destroyed during the run ends it here, callback included.
    if (!_from || !_to) {
        StopTutorial();
        return;
    }
    // Presses during the initial delay are ignored, as the hand hasn't appeared yet.
    if (_autoDestroyOnTouch && _stage != VQDragAndDropStage::Delay && eng::Input::GetMouseButton(0)) {
        StopTutorial();
        return;
    }
    _elapsed += eng::Time::deltaTime();
    switch (_stage) {
        case VQDragAndDropStage::Delay:
            if (_elapsed < _delay) return;
            _elapsed = 0.f;
            // Placed before it is shown, so the hand doesn't flash at its old position.
            _PlaceHandAt(0.f);
            _ShowHand(true);
            _stage = VQDragAndDropStage::Move;
            return;
        case VQDragAndDropStage::Move:
            // With a 1 s move, 0.25 s elapsed puts the hand a quarter of the way; a duration of 0
            // or less jumps to the end.
            if (_moveDuration > 0.f && _elapsed < _moveDuration) {
                _PlaceHandAt(_elapsed / _moveDuration);
                return;
            }
            _PlaceHandAt(1.f);
            _elapsed = 0.f;
            _stage = VQDragAndDropStage::FinalStage;
            return;
        case VQDragAndDropStage::FinalStage:
            _PlaceHandAt(1.f);
            if (_elapsed < kFinalStageTime) return;
            _elapsed = 0.f;
            // The hand is hidden for the break, so its jump back to the start isn't seen.
            _ShowHand(false);
            _stage = VQDragAndDropStage::BreakTimeForNext;
            return;
        case VQDragAndDropStage::BreakTimeForNext:
            if (_elapsed < _breakTimeForNextIteration) return;
            _elapsed = 0.f;
            _PlaceHandAt(0.f);
            _ShowHand(true);
            _stage = VQDragAndDropStage::Move;
            return;
        case VQDragAndDropStage::None:
            return;
    }
}

}  // namespace cafe
