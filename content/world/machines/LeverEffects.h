#pragma once
// What the three lever effects share: a particle stream that runs for as long as its lever works
// and goes back to the pool when the lever sends it (no timed return of its own, which would
// swallow the lever's).
#include "engine/core/Math.h"
#include "game/core/pool/ObjectPoolItemType.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe::content::machines {

struct LeverBurst {
    eng::Color color;
    float speed;
    float size;
    float lifetime;
    float gravity;
    float coneAngle;
    float rate;  // particles a second
};

eng::GameObject* BuildLeverEffect(eng::Transform* parent, VQObjectPoolItemType item, const LeverBurst& burst);

}  // namespace cafe::content::machines
