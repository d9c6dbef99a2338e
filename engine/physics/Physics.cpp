/*
 * Serves the static physics queries and settings by passing them to the single PhysicsWorld. Each
 * ray query goes through Cast and each overlap query through one of the two Overlap routes; both
 * check their input, then let FakePhysics answer if it is enabled, and otherwise run a Bullet test
 * with a callback that gathers colliders. Filtering by layer and trigger is left to
 * PhysicsWorld::QueryAccepts, so scripted and real queries follow the same rule. Results are
 * sorted before they are returned, which keeps their order independent of Bullet's traversal.
 */
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FakePhysics.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

// Rays longer than this lose precision in float fractions; nothing in a level is this far.
constexpr float kLongestRay = 1e4f;

// The user pointer is taken to be a Collider. For a compound the callbacks use PartOf instead,
// since the object stands for several colliders.
Collider* ColliderOf(const btCollisionObject* o) {
    return static_cast<Collider*>(o->getUserPointer());
}

// Collects ray hits in one of two modes: the closest only, or the nearest hit of each collider.
// What addSingleResult returns, together with m_closestHitFraction, tells Bullet how far along the
// ray it still has to look.
class RayCallback : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const PhysicsWorld& w, int mask, QueryTriggerInteraction q, bool all)
        : _w(w), _mask(mask), _q(q), _all(all) {}

    // Runs before the exact shape test, so rejected objects never shorten the ray or hide what
    // lies behind them.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // A compound's colliders are filtered one by one as they are hit.
        return PhysicsWorld::IsCompound(o) || _w.QueryAccepts(ColliderOf(o), _mask, _q);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btCollisionObject* o = r.m_collisionObject;
        Collider* c = ColliderOf(o);
        if (PhysicsWorld::IsCompound(o)) {
            // For a child of a compound, Bullet puts the child's index into the triangle index; -1
            // stands for no shape info.
            c = PhysicsWorld::PartOf(o, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
            // Returning the unchanged fraction drops this child without shortening the ray, so
            // accepted colliders behind it are still found.
            if (!_w.QueryAccepts(c, _mask, _q)) return m_closestHitFraction;
        }
        // A normal in object space needs only the rotation; it is a direction, so the object's
        // position must not be added.
        btVector3 n =
            normalInWorldSpace ? r.m_hitNormalLocal : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Hit h{c, float(r.m_hitFraction), FromBt(n)};
        if (_all) {
            // A mesh reports every triangle it crosses; keep the nearest per collider.
            auto [it, added] = _index.emplace(h.collider, _hits.size());
            // The index stored for a new collider is the size of _hits before the push, which is
            // where the hit lands. For a known collider emplace changes nothing and returns the
            // old entry.
            if (added) {
                _hits.push_back(h);
            } else if (h.fraction < _hits[it->second].fraction) {
                _hits[it->second] = h;
            }
            m_collisionObject = o;
            // The fraction stays at its starting value, so the ray is never cut short and
            // colliders behind this one are reported too.
            return m_closestHitFraction;
        }
        // The fraction starts at 1, so a hit exactly at the end of the ray is not smaller; the
        // empty test lets it in as the first hit.
        if (h.fraction < m_closestHitFraction || _hits.empty()) {
            _hits.assign(1, h);
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = o;
        }
        return r.m_hitFraction;
    }

    struct Hit {
        Collider* collider;
        // Position along the ray, from 0 at the origin to 1 at its end; Cast turns it into a
        // distance.
        float fraction;
        Vector3 normal;
    };
    std::vector<Hit> _hits;

private:
    const PhysicsWorld& _w;
    int _mask;
    QueryTriggerInteraction _q;
    bool _all;
    // Maps a collider to its place in _hits; filled only when all hits are wanted.
    std::unordered_map<Collider*, size_t> _index;
};

// Gathers the colliders that touch a temporary probe object. A collider may be listed once per
// contact point; Overlap removes the repeats.
class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const PhysicsWorld& w, const btCollisionObject* probe, int mask,
                    QueryTriggerInteraction q)
        : _w(w), _probe(probe), _mask(mask), _q(q) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // The probe itself has no Collider behind it, so it is ruled out before the user pointer
        // is looked at.
        return o != _probe && (PhysicsWorld::IsCompound(o) || _w.QueryAccepts(ColliderOf(o), _mask, _q));
    }

    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet may pass the pair in either order, so the probe's side is found first; the other
        // side then supplies both the collider and the child index.
        const bool probeIsA = a->getCollisionObject() == _probe;
        const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
        Collider* c = ColliderOf(other);
        if (PhysicsWorld::IsCompound(other)) {
            c = PhysicsWorld::PartOf(other, probeIsA ? indexB : indexA);
            if (!_w.QueryAccepts(c, _mask, _q)) return 0;
        }
        if (c) found.push_back(c);
        return 0;
    }

    std::vector<Collider*> found;

private:
    const PhysicsWorld& _w;
    const btCollisionObject* _probe;
    int _mask;
    QueryTriggerInteraction _q;
};

// An infinite maxDistance is allowed, as Cast shortens it; NaN, zero and negative distances are
// refused. A direction close to zero is refused because it cannot be normalized.
bool FiniteRay(Vector3 origin, Vector3 direction, float maxDistance) {
    return std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z) &&
           !Math::IsApproximatelyZero(direction) && !std::isnan(maxDistance) && maxDistance > 0.f;
}

std::vector<RaycastHit> Cast(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                             QueryTriggerInteraction q, bool all) {
    std::vector<RaycastHit> out;
    PhysicsWorld* w = PhysicsWorld::Existing();
    // Refused rays return before FakePhysics is asked, so they neither use up a queued answer nor
    // raise the query count.
    if (!w || !FiniteRay(origin, direction, maxDistance)) return out;
    Vector3 dir = Math::Normalize(direction);
    if (FakePhysics::enabled()) return FakePhysics::Cast(origin, dir, maxDistance, mask, q, all);
    // An infinite length would make the end point infinite or NaN. With the cap it becomes 10000,
    // and a hit at fraction 0.05 then lies at distance 500.
    float length = std::min(maxDistance, kLongestRay);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCallback cb(*w, mask, q, all);
    w->bullet().rayTest(from, to, cb);
    for (const auto& h : cb._hits) {
        RaycastHit hit;
        hit.distance = h.fraction * length;
        hit.point = origin + dir * hit.distance;
        hit.normal = Math::Normalize(h.normal);
        hit.colliderRef = h.collider;
        out.push_back(hit);
    }
    // Same order as in FakePhysics::Cast: nearest first, with ties settled by slot.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.colliderRef.Id().slot < b.colliderRef.Id().slot;
    });
    return out;
}

std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& xf, int mask,
                               QueryTriggerInteraction q) {
    PhysicsWorld* w = PhysicsWorld::Existing();
    if (!w) return {};
    // The probe lives on the stack and is never added to the world; it only borrows the caller's
    // shape, which must outlive this call.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(xf);
    OverlapCallback cb(*w, &probe, mask, q);
    w->bullet().contactTest(&probe, cb);
    auto& v = cb.found;
    // Sorting by ID brings the repeats from several contact points together, so that std::unique
    // can remove them.
    std::sort(v.begin(), v.end(),
              [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

bool FiniteVec(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}
void Physics::SetGravity(Vector3 g) {
    if (FiniteVec(g)) PhysicsWorld::Get().SetGravity(g);
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool v) {
    PhysicsWorld::Get().queriesHitTriggers = v;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world stores which layers do collide, so the flag is inverted here and again in the
    // getter.
    PhysicsWorld::Get().SetLayersCollide(layer1, layer2, !ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Layers outside 0 to 31 are reported as not ignored, without asking the world.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->SyncTransforms();
}

void Physics::Simulate(float step) {
    PhysicsWorld::Get().Step(step);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    auto hits = Cast(origin, direction, maxDistance, layerMask, triggers, false);
    if (hits.empty()) return false;
    // On a miss the caller's hit keeps its old contents, so it is only meaningful after true.
    hit = hits.front();
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return !Cast(origin, direction, maxDistance, layerMask, triggers, false).empty();
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    return Cast(origin, direction, maxDistance, layerMask, triggers, true);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // A negative radius must stop here: FakePhysics::Overlap would take it as a request for the
    // box test.
    if (!FiniteVec(center) || !std::isfinite(radius) || radius < 0.f) return {};
    if (FakePhysics::enabled()) return FakePhysics::Overlap(Bounds{}, radius, center, layerMask, triggers);
    // A radius of 0 is raised to a tiny sphere so that Bullet has a shape to test; the scripted
    // path above gets the exact value.
    btSphereShape shape(std::max(radius, 1e-4f));
    return Overlap(shape, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggerInteraction triggers) {
    if (!FiniteVec(center) || !FiniteVec(halfExtents)) return {};
    // Negative extents are mirrored and flat ones thickened to 0.0001, so a zero extent still
    // gives a valid box.
    Vector3 h = glm::max(glm::abs(halfExtents), Vector3{1e-4f});
    btBoxShape shape(ToBt(h));
    // The same margin rule as BoxCollider uses: a smallest half extent of 0.05 gives 0.005.
    shape.setMargin(std::min(0.04f, std::min(h.x, std::min(h.y, h.z)) * 0.1f));
    Quaternion q = glm::normalize(Math::Sanitize(orientation));
    if (FakePhysics::enabled()) {
        // The rotated box's world extents: |R| applied to the half extents.
        glm::mat3 r = glm::mat3_cast(q);
        // Each column of the matrix is a box axis in world space, and its absolute value times the
        // half extent is that axis's reach. Half extents (1, 2, 1) turned 90 degrees about z give
        // (2, 1, 1); a unit cube's half extents of 0.5 turned 45 degrees give about (0.71, 0.71,
        // 0.5).
        Vector3 e{0};
        for (int col = 0; col < 3; ++col)
            e += glm::abs(r[col]) * h[col];
        // The radius of -1 selects the box test. The script sees the upright box around the
        // rotated one, so it may report targets near the corners that the rotated box itself
        // misses.
        return FakePhysics::Overlap(Bounds{center, e}, -1.f, center, layerMask, triggers);
    }
    return Overlap(shape, btTransform(ToBt(q), ToBt(center)), layerMask, triggers);
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    // Runs the full overlap and so counts as one query in the script; bad input gives false.
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

}  // namespace eng
