#pragma once
// What the three lever effects share: a short particle burst that plays once, on a pooled object
// that its lever sends back to the pool.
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
    int count;
};

eng::GameObject* BuildLeverEffect(eng::Transform* parent, VQObjectPoolItemType item, const LeverBurst& burst);

}  // namespace cafe::content::machines
