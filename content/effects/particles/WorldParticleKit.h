#pragma once
// What the pooled world particle effects share: a particle system on the template's root with
// the auto-destroy component that plays it and sends it back to the pool.
#include "engine/core/Math.h"
#include "game/core/pool/ObjectPoolItemType.h"

namespace eng {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace eng

namespace cafe::content {

class WorldParticleKit {
public:
    // The root, named after the item, with its system: played only when started, never looping
    // unless the caller says so.
    static eng::ParticleSystem* Begin(eng::Transform* parent, VQObjectPoolItemType item);
    // Adds the auto-destroy component, stamped with the item; `autoDestroy` 0 leaves the
    // lifetime to the system (its duration, or its owner for a loop).
    static eng::GameObject* Finish(eng::ParticleSystem* ps, VQObjectPoolItemType item, float autoDestroy);
};

}  // namespace cafe::content
