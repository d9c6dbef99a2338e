#pragma once
// The player preview scene for play tests: a walled floor with its navigation mesh, the camera
// rig, the touch router and the player made by the object pool at the start point, the way the
// director sets them up. Tests drive the player through scripted input.
#include "engine/input/ScriptedInput.h"
#include "engine/core/Math.h"

namespace cafe {
class VQPfCharacterPlayer;
namespace content {
class PlayerPreviewDirector;
}
}  // namespace cafe

namespace cafe::test {

class PlayerTestScene {
public:
    // The stick's area is the bottom-left 480 x 480 px; its ring has a 120 px radius.
    static inline const eng::Vector2 kStickCentre{240, 240};
    static constexpr float kStickRadius = 120.f;

    // Registers the player content, loads the scene and runs frames until the player's input is
    // on; false when that never happens.
    static bool Load();
    static VQPfCharacterPlayer* Player();
    static content::PlayerPreviewDirector* Director();

    // Adds to `script` a stick press at `time`, a deflection (x, y of the radius) and the release
    // `seconds` later.
    static void AddStickHold(eng::ScriptedInput& script, double time, eng::Vector2 deflection, double seconds,
                             int finger = 0);
    // Adds a look drag of `delta` pixels starting at `time` on the right half of the screen.
    static void AddLookDrag(eng::ScriptedInput& script, double time, eng::Vector2 delta, int finger = 1);
};

}  // namespace cafe::test
