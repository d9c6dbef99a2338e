#pragma once
// Lets particle collision use the physics colliders. Header-only on purpose: the render library
// does not link physics, so the caller that links both (the app, the game's boot) installs it
// once: `eng::UsePhysicsForParticleCollisions();`. Trigger colliders are ignored.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"

namespace eng {

inline void UsePhysicsForParticleCollisions() {
    ParticleSystem::SetCollisionQuery([](Vector3 from, Vector3 to, int layerMask, ParticleHit& out) {
        const Vector3 d = to - from;
        const float len = Math::Magnitude(d);
        if (len < 1e-6f) return false;
        RaycastHit hit;
        if (!Physics::Raycast(from, d / len, hit, len, layerMask, QueryTriggerInteraction::Ignore))
            return false;
        out.point = hit.point;
        out.normal = hit.normal;
        out.object = hit.gameObject();
        return bool(out.object);
    });
}

}  // namespace eng
