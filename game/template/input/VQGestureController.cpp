/*
 * Follows pointers by id from the manager's press, drag and release signals and turns them into
 * swipe and tap events. A press creates the entry in activeGestures, drags feed it and the release
 * removes it, so drags and releases for an unknown id are ignored. Awake keeps the handler ids
 * that OnDestroy needs to unsubscribe.
 */
#include "game/template/input/VQGestureController.h"

namespace cafe {

void VQGestureController::Awake() {
    VQPointerInputManager* manager = inputManager.Get();
    if (!manager) return;
    _pressedId = manager->Pressed.Add([this](const VQPointerInput& i, double t) { OnPressedHandler(i, t); });
    _draggedId = manager->Dragged.Add([this](const VQPointerInput& i, double t) { OnDraggedHandler(i, t); });
    _releasedId = manager->Released.Add([this](const VQPointerInput& i, double t) { OnReleasedHandler(i, t); });
}

void VQGestureController::OnDestroy() {
    // The source may outlive this controller: leave no handler behind.
    if (VQPointerInputManager* manager = inputManager.Get()) {
        manager->Pressed.Remove(_pressedId);
        manager->Dragged.Remove(_draggedId);
        manager->Released.Remove(_releasedId);
    }
}

bool VQGestureController::IsValidSwipe(const VQActiveGesture& g) const {
    // Distance, duration and straightness must all pass; a long but winding path fails on the
    // last.
    return g.TravelDistance >= minSwipeDistance && g.EndTime - g.StartTime <= double(maxSwipeDuration) &&
           g.SwipeDirectionSameness >= swipeDirectionSamenessThreshold;
}

bool VQGestureController::IsValidTap(const VQActiveGesture& g) const {
    // Measures the whole path travelled, so a finger that wanders and returns to its start can
    // still exceed the drift limit.
    return g.TravelDistance <= maxTapDrift && g.EndTime - g.StartTime <= double(maxTapDuration);
}

void VQGestureController::OnPressedHandler(const VQPointerInput& input, double time) {
    // A press for an id still tracked is refused: the tracked gesture stays.
    if (activeGestures.contains(input.InputId)) return;
    auto [it, added] = activeGestures.emplace(input.InputId, VQActiveGesture(input.InputId, input.Position, time));
    const VQSwipeInput record(it->second);
    OnPressed(record);
}

void VQGestureController::OnDraggedHandler(const VQPointerInput& input, double time) {
    auto it = activeGestures.find(input.InputId);
    if (it == activeGestures.end()) return;
    it->second.SubmitPoint(input.Position, time);
    // Listeners get data from a copy, which stays valid even if a handler causes activeGestures to
    // change.
    const VQActiveGesture gesture = it->second;
    OnDrag(VQSwipeInput(gesture));
    // Can fire on many drags of one gesture, since the test is repeated for each sample; OnSwiped
    // comes once, at release.
    if (IsValidSwipe(gesture)) OnPotentiallySwiped(VQSwipeInput(gesture));
}

void VQGestureController::OnReleasedHandler(const VQPointerInput& input, double time) {
    auto it = activeGestures.find(input.InputId);
    if (it == activeGestures.end()) return;
    VQActiveGesture gesture = it->second;
    // Erased before the events go out, so a handler already finds the id free for a new press.
    activeGestures.erase(it);
    // The release point counts as a last sample, so the checks below judge the complete path and
    // duration.
    gesture.SubmitPoint(input.Position, time);
    if (IsValidSwipe(gesture)) OnSwiped(VQSwipeInput(gesture));
    // Tested independently of the swipe, so limits that overlap let one gesture raise both;
    // OnReleased follows in either case.
    if (IsValidTap(gesture)) OnTapped(VQTapInput(gesture));
    OnReleased(VQSwipeInput(gesture));
}

}  // namespace cafe
