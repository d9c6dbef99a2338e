#pragma once
// The Bullet world of the current engine context: membership of colliders and bodies, the
// fixed step with transform sync both ways, contact bookkeeping and the query backends.
// Engine-internal; game code uses Physics, Collider and Rigidbody.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;
class Rigidbody;
class GameObject;
class Component;

inline btVector3 ToBt(Vector3 v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3{float(v.x()), float(v.y()), float(v.z())};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion{float(q.w()), float(q.x()), float(q.y()), float(q.z())};
}

class PhysicsWorld {
public:
    // The world of the current engine context, made (and hooked into the frame) on first use.
    static PhysicsWorld& Get();
    // The current world if one exists for this context, else null.
    static PhysicsWorld* Existing();

    PhysicsWorld();
    ~PhysicsWorld();

    uint64_t generation() const { return _generation; }
    btDiscreteDynamicsWorld& bullet() { return *_world; }

    // Tears down and re-adds everything physical on `go`; `leaving` is treated as gone.
    void Rebuild(GameObject* go, const Component* leaving = nullptr);
    void SyncTransforms();
    void Step(float dt);

    bool LayersCollide(int a, int b) const { return (_layerMasks[a & 31] >> (b & 31)) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);
    Vector3 gravity() const { return _gravity; }
    void SetGravity(Vector3 g);
    bool queriesHitTriggers = true;

    // The collider behind a hit on `o`: for a compound body, the one whose child shape `childIndex` is.
    static Collider* PartOf(const btCollisionObject* o, int childIndex);
    // The body `c` moves with, from the world's own bookkeeping rather than a component search;
    // sound while the world is in step with the scene, as after a step.
    Rigidbody* BodyCarrying(const Collider* c) const;
    // Whether `o` carries several colliders (so per-collider filters apply after the broadphase).
    static bool IsCompound(const btCollisionObject* o);

    // World transform of the object carrying `c`, centre offset included.
    static btTransform CarrierTransform(const Collider* c);
    // World transform of the body's object (the frame of a compound shape).
    static btTransform BodyTransform(const Rigidbody* rb);
    // Filter shared by the queries: enabled, layer in mask, triggers as asked.
    bool QueryAccepts(const Collider* c, int layerMask, QueryTriggerInteraction q) const;

    const std::vector<Collider*>& colliders() const { return _colliders; }

    // Script of the fake queries (FakePhysics), reset with the engine context.
    struct FakeTarget {
        Ref<Collider> collider;
        Bounds box;
    };
    struct FakeState {
        bool enabled = false;
        std::vector<FakeTarget> targets;
        std::vector<std::vector<RaycastHit>> queuedRays;
        int queries = 0;
    };
    FakeState fake;

private:
    void Remove(Collider* c);
    void Remove(Rigidbody* rb);
    void AddStatic(Collider* c);
    void AddBody(Rigidbody* rb, const std::vector<Collider*>& shape);
    // The object whose Rigidbody the colliders of `go` belong to, or null.
    static GameObject* BodyOwner(GameObject* go, const Component* leaving);
    // Colliders on `go` and, with `descend`, below it down to objects with a body of their own.
    static std::vector<Collider*> Members(GameObject* go, bool descend, const Component* leaving);
    void PushTransform(Collider* c);
    void PushTransform(Rigidbody* rb);
    // Follows children of a compound that moved against the body; true when one was rescaled.
    bool UpdateParts(Rigidbody* rb);
    void PullTransforms();
    void PurgeFilteredPairs();
    void ReportContacts();

    struct PairKey {
        uint32_t a = 0, b = 0;
        auto operator<=>(const PairKey&) const = default;
    };
    struct PairState {
        Ref<Collider> a, b;
        bool trigger = false;
    };
    // A touching pair found this step; its points (as seen from `a`) are a run of _stepPoints.
    struct Touch {
        PairKey key;
        PairState state;
        uint32_t firstPoint = 0, pointCount = 0;
    };

    uint64_t _generation;
    std::unique_ptr<btDefaultCollisionConfiguration> _config;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;

    std::vector<Collider*> _colliders;  // every collider in the world (engine-internal, removed on disable)
    std::vector<Rigidbody*> _bodies;
    std::array<uint32_t, 32> _layerMasks;
    bool _matrixChanged = false;
    Vector3 _gravity{0, -9.81f, 0};
    // Pairs touching after the last step, by key; this step's pairs and their points. Kept
    // between steps so that reporting contacts allocates nothing once they have grown.
    std::vector<std::pair<PairKey, PairState>> _touching;
    std::vector<Touch> _stepTouches;
    std::vector<ContactPoint> _stepPoints;
};

}  // namespace eng
