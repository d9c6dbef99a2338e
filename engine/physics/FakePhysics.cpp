/*
 * Answers ray casts and overlaps from a script held in PhysicsWorld's fake state instead of from
 * Bullet shapes. A ray cast first uses up a queued answer, if one is waiting; otherwise it tests
 * the target boxes, filters them through the world and sorts the hits. Overlaps look only at the
 * targets and leave the queue alone. Both count as queries while the script is enabled, and return
 * nothing when it is not.
 */
#include "engine/physics/FakePhysics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

// Null means either no world or a disabled script. A non-null result therefore also proves that
// Existing() can be dereferenced, which Cast and Overlap rely on.
PhysicsWorld::FakeState* Script() {
    PhysicsWorld* w = PhysicsWorld::Existing();
    return w && w->fake.enabled ? &w->fake : nullptr;
}

// Slab test; a ray starting inside the box hits it at distance 0 facing back along the ray.
bool RayBox(Vector3 o, Vector3 d, const Bounds& b, float& dist, Vector3& normal) {
    // Starting at 0 rules out boxes behind the origin: their exit distance is negative, so tmin
    // exceeds tmax.
    float tmin = 0.f, tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0.f;
    const Vector3 mn = b.min(), mx = b.max();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it only has to start between
        // them; this also avoids dividing by almost zero.
        if (std::fabs(d[i]) < 1e-9f) {
            if (o[i] < mn[i] || o[i] > mx[i]) return false;
            continue;
        }
        float t1 = (mn[i] - o[i]) / d[i], t2 = (mx[i] - o[i]) / d[i];
        // Entering through the min face gives a normal of -1 on this axis, through the max face
        // +1. From x = -5 along +x, a box from -1 to 1 gives t1 = 4 and t2 = 6, so the hit is at 4
        // with normal -x.
        float s = -1.f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.f;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    dist = tmin;
    normal = Vector3{0};
    // The axis is still -1 when no face was entered beyond distance 0, that is, when the ray began
    // inside or on the box.
    if (axis >= 0) {
        normal[axis] = sign;
    } else {
        normal = -d;
    }
    return true;
}

bool Accepts(const PhysicsWorld& w, const Collider* c, int mask, QueryTriggerInteraction q) {
    return w.QueryAccepts(c, mask, q);
}

}  // namespace

void FakePhysics::Enable() {
    PhysicsWorld::Get().fake.enabled = true;
}

void FakePhysics::Disable() {
    // Only the flag is cleared; targets, queued answers and the count stay for a later Enable.
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->fake.enabled = false;
}

bool FakePhysics::enabled() {
    return Script() != nullptr;
}

void FakePhysics::AddTarget(Collider* collider, Bounds box) {
    if (!collider) return;
    // The same collider may be added with several boxes; a query over the targets still reports it
    // once.
    PhysicsWorld::Get().fake.targets.push_back({collider, box});
}

void FakePhysics::RemoveTarget(const Collider* collider) {
    PhysicsWorld* w = PhysicsWorld::Existing();
    if (!w) return;
    std::erase_if(w->fake.targets, [collider](const PhysicsWorld::FakeTarget& t) {
        // Entries whose collider no longer exists are swept out along the way.
        return t.collider.Get() == collider || !t.collider;
    });
}

void FakePhysics::QueueRaycast(std::vector<RaycastHit> hits) {
    PhysicsWorld::Get().fake.queuedRays.push_back(std::move(hits));
}

// The script stays enabled or disabled as it was.
void FakePhysics::ClearScript() {
    PhysicsWorld::FakeState& s = PhysicsWorld::Get().fake;
    s.targets.clear();
    s.queuedRays.clear();
    s.queries = 0;
}

int FakePhysics::queryCount() {
    PhysicsWorld* w = PhysicsWorld::Existing();
    return w ? w->fake.queries : 0;
}

std::vector<RaycastHit> FakePhysics::Cast(Vector3 origin, Vector3 dir, float maxDistance, int layerMask,
                                          QueryTriggerInteraction q, bool all) {
    PhysicsWorld::FakeState* s = Script();
    std::vector<RaycastHit> out;
    if (!s) return out;
    ++s->queries;
    // Queued hits skip the layer, trigger and distance tests. An empty queued list is a scripted
    // miss and is used up like any other.
    if (!s->queuedRays.empty()) {
        out = std::move(s->queuedRays.front());
        s->queuedRays.erase(s->queuedRays.begin());
        // A single-hit cast keeps the first entry as queued, without sorting, so the nearest must
        // be put in front.
        if (!all && out.size() > 1) out.resize(1);
        return out;
    }
    const PhysicsWorld& w = *PhysicsWorld::Existing();
    for (const auto& t : s->targets) {
        Collider* c = t.collider.Get();
        if (!Accepts(w, c, layerMask, q)) continue;
        if (std::any_of(out.begin(), out.end(), [c](const RaycastHit& h) { return h.collider() == c; }))
            continue;
        float d = 0;
        Vector3 n;
        if (!RayBox(origin, dir, t.box, d, n) || d > maxDistance) continue;
        RaycastHit hit;
        hit.distance = d;
        hit.point = origin + dir * d;
        hit.normal = n;
        hit.colliderRef = c;
        out.push_back(hit);
    }
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Equal distances are ordered by slot, because std::sort alone would leave their order
        // open.
        return a.colliderRef.Id().slot < b.colliderRef.Id().slot;
    });
    if (!all && out.size() > 1) out.resize(1);
    return out;
}

std::vector<Collider*> FakePhysics::Overlap(const Bounds& query, float radius, Vector3 center, int layerMask,
                                            QueryTriggerInteraction q) {
    PhysicsWorld::FakeState* s = Script();
    std::vector<Collider*> out;
    if (!s) return out;
    ++s->queries;
    const PhysicsWorld& w = *PhysicsWorld::Existing();
    for (const auto& t : s->targets) {
        Collider* c = t.collider.Get();
        if (!Accepts(w, c, layerMask, q)) continue;
        bool touches = false;
        // The sign of the radius picks the test: OverlapSphere passes zero or more, OverlapBox
        // passes -1.
        if (radius >= 0.f) {
            // Clamping the centre to the box gives the box's closest point. Centre (3, 0, 0) and a
            // box from -1 to 1 give (1, 0, 0), a squared distance of 4, so radius 2 just touches.
            Vector3 nearest = glm::clamp(center, t.box.min(), t.box.max());
            touches = Math::SqrMagnitude(nearest - center) <= radius * radius;
        } else {
            touches = t.box.Intersects(query);
        }
        if (touches) out.push_back(c);
    }
    // Sorting by instance ID gives a repeatable order and puts duplicates side by side, which
    // std::unique needs.
    std::sort(out.begin(), out.end(),
              [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace eng
