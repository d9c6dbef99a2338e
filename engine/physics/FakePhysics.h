#pragma once
// Scripted answers for the physics queries, for headless tests of input and behaviours that
// should not depend on real shapes. While enabled, ray casts and overlaps never ask Bullet:
// they see only the scripted targets (world boxes standing for colliders) and queued answers.
// Simulation and contact notices go on as usual. Per engine context.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;

class FakePhysics {
public:
    static void Enable();
    static void Disable();
    static bool enabled();

    // Queries that touch `box` (world space) report `collider`, filtered by its object's layer
    // and trigger flag like a real one. Targets of destroyed colliders are skipped.
    static void AddTarget(Collider* collider, Bounds box);
    static void RemoveTarget(const Collider* collider);
    // The next ray cast (nearest or all) answers with exactly these hits, nearest first, whatever
    // it asks; queued answers are used in order.
    static void QueueRaycast(std::vector<RaycastHit> hits);
    // Forgets targets, queued answers and the query count.
    static void ClearScript();
    // Ray casts and overlaps answered since the last ClearScript.
    static int queryCount();

    // The answers Physics gives while enabled.
    static std::vector<RaycastHit> Cast(Vector3 origin, Vector3 dir, float maxDistance, int layerMask,
                                        QueryTriggerInteraction q, bool all);
    // A sphere when `radius` >= 0, else the box `query`.
    static std::vector<Collider*> Overlap(const Bounds& query, float radius, Vector3 center, int layerMask,
                                          QueryTriggerInteraction q);
};

}  // namespace eng
