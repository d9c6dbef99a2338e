#pragma once
// A player's hands for the play tests: it reads the world to know where things are, but acts only
// through the input layer, as touches on the screen. It turns the view with look drags until the
// aim marker is on a target, walks with the on-screen stick along a navigation path, and taps
// the action buttons and screens it sees.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class Component;
}

namespace cafe {
class VQPfCharacterPlayer;
class VQPfInteractableObjectBase;
}  // namespace cafe

namespace cafe::test {

class PlayDriver {
public:
    // The stick's area is the bottom-left corner of the screen; a look drag starts on the right.
    static inline const eng::Vector2 kStickCentre{240, 240};
    static constexpr float kStickRadius = 120.f;
    static inline const eng::Vector2 kLookFrom{1400, 600};

    // The run's seed from CAFE_PLAY_SEED, 1 without it.
    static uint32_t Seed();
    // Where the cafe's task chain stands; -1 without a cafe.
    static int TaskIndex();
    // The player's touch controls are on: no dialog or camera shot holds them.
    static bool InputOn();

    // Runs frames until `done` holds or `seconds` of play have passed; true when it held.
    static bool RunUntil(const std::function<bool()>& done, float seconds);
    static void Tap(eng::Vector2 screen);
    // Taps the middle of a UI element; false when it is not a live, shown rectangle.
    static bool TapOn(const eng::Component* ui);
    // The screen point in the middle of a UI element; false when it has no rectangle.
    static bool ScreenCentreOf(const eng::Component* ui, eng::Vector2& screen);
    // One finger pressed at `from`, moved to `to` over `frames` frames and lifted there.
    static void Drag(eng::Vector2 from, eng::Vector2 to, int frames = 8);
    // One look drag of `pixels` along x (a turn) and y (a tilt).
    static void LookDrag(eng::Vector2 pixels);
    // Holds the stick deflected by `deflection` (x right, y forward, of the radius) for `seconds`.
    static void HoldStick(eng::Vector2 deflection, float seconds);

    // The player's heading about the vertical axis towards a point, in degrees (-180..180);
    // 0 when it looks straight at it.
    static float HeadingTo(const VQPfCharacterPlayer& player, eng::Vector3 point);
    // Turns with look drags until the heading to `point` is within `degrees`; false when it
    // cannot get there.
    static bool TurnTowards(eng::Vector3 point, float degrees = 6.f);
    // Walks along the navigation path to within `distance` of `point`; false when no path leads
    // there or the player gets stuck.
    static bool WalkTo(eng::Vector3 point, float distance);
    // Where to look to aim at an object: the middle of its collider (plates are thin triggers on
    // a shelf), else its centre point.
    static eng::Vector3 AimPointOf(VQPfInteractableObjectBase& target);
    // Turns and tilts until the aim marker rests on `target`; false when it never does.
    static bool AimAt(VQPfInteractableObjectBase* target);
    // Taps the screen where the aim marker is, on what it rests on; false without a marker.
    static bool TapAimed();
    // Taps the action button of that interaction; false when none is on the screen.
    static bool TapAction(VQInteractableType::VQInteractionType action);
    // The interactions of the action buttons on the screen now, by name, joined by commas.
    static std::string ShownActions();
};

}  // namespace cafe::test
