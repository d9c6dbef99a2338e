/*
 * Declares the component that sits between VQPointerInputManager and gesture subscribers. Its
 * three private handlers take the same sample and time arguments that the manager's signals send,
 * and the gestures in progress are kept in one table keyed by input id. The validity checks are
 * const and take a gesture as argument, so asking them changes nothing here.
 */
#pragma once
// Follows every pointer of a pointer source from press to release and reports presses, drags,
// releases, taps and swipes. Subscribers are added to and removed from each event freely.
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/template/input/VQActiveGesture.h"
#include "game/template/input/VQPointerInputManager.h"
#include "game/template/input/VQSwipeInput.h"
#include "game/template/input/VQTapInput.h"

namespace cafe {

class VQGestureController : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::Signal<const VQSwipeInput&> OnPressed;
    eng::Signal<const VQSwipeInput&> OnReleased;
    eng::Signal<const VQSwipeInput&> OnDrag;
    eng::Signal<const VQSwipeInput&> OnPotentiallySwiped;
    eng::Signal<const VQSwipeInput&> OnSwiped;
    eng::Signal<const VQTapInput&> OnTapped;

    bool IsValidSwipe(const VQActiveGesture& gesture) const;
    bool IsValidTap(const VQActiveGesture& gesture) const;

    // This is a live view and not a copy, so its contents change as pointer events come in and
    // iterators into it should not be kept.
    const std::unordered_map<int, VQActiveGesture>& ActiveGestures() const { return activeGestures; }
    VQPointerInputManager* InputManager() const { return inputManager.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPressedHandler(const VQPointerInput& input, double time);
    void OnDraggedHandler(const VQPointerInput& input, double time);
    void OnReleasedHandler(const VQPointerInput& input, double time);

    eng::Ref<VQPointerInputManager> inputManager;
    // Durations are in seconds and distances in screen pixels, the units of the times and
    // positions that samples carry.
    float maxTapDuration = 0.15f;
    float maxTapDrift = 10;
    float maxSwipeDuration = 0.5f;
    float minSwipeDistance = 15;
    float swipeDirectionSamenessThreshold = 0.6f;
    // The source can send a drag or release for an id that had no press, since its one dragging
    // flag is shared by all pointers, so a lookup here must allow for a missing id.
    std::unordered_map<int, VQActiveGesture> activeGestures;

    uint64_t _pressedId = 0, _draggedId = 0, _releasedId = 0;
};

}  // namespace cafe
