/*
 * Moves agents and answers queries without a mesh, from a script kept in NavWorld. Script() is the
 * gate for queries and destinations: it gives null while the fake is off. SetDestination only
 * stores the goal and flags in the agent; Step later walks it there and marks the arrival.
 * Position and SetPosition hide whether the object's transform or the agent's own fake position
 * counts.
 */
#include "engine/nav/FakeNavigation.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"

namespace eng {
namespace {

// Same tolerance as the real agents: nearer than this counts as on the destination.
constexpr float kArriveEpsilon = 0.05f;

// OnMesh relies on this: a NaN point compares false with every radius and would otherwise pass as
// on the mesh.
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

NavWorld::FakeState* Script() {
    NavWorld* w = NavWorld::Existing();
    return w && w->fake.enabled ? &w->fake : nullptr;
}

}  // namespace

void FakeNavigation::Enable() {
    NavWorld& w = NavWorld::Get();
    // A second call must not run the loop below, which would drop paths already being walked.
    if (w.fake.enabled) return;
    w.fake.enabled = true;
    // Agents leave the real crowd so nothing else moves them.
    for (NavMeshAgent* a : w.agents()) {
        w.Unplace(a);
        a->_hasPath = false;
        a->_arrived = false;
        // Gives agents that do not move their object a starting point where the object stands.
        a->_fakePosition = a->transform()->position();
        a->_fakeVelocity = Vector3{0};
    }
}

void FakeNavigation::Disable() {
    NavWorld* w = NavWorld::Existing();
    if (!w || !w->fake.enabled) return;
    // Only the switch is turned off: scripted failures, off-mesh areas and the request log stay
    // until ClearScript.
    w->fake.enabled = false;
    for (NavMeshAgent* a : w->agents()) {
        a->_hasPath = false;
        a->_arrived = false;
        a->_pathStatus = NavMeshPathStatus::PathInvalid;
        a->_fakeVelocity = Vector3{0};
    }
}

void FakeNavigation::SetPosition(NavMeshAgent& a, Vector3 p) {
    // The fake position is written in both cases, so it is current if updatePosition is turned off
    // later.
    a._fakePosition = p;
    if (a.updatePosition()) a.transform()->SetPosition(p);
}

bool FakeNavigation::enabled() {
    return Script() != nullptr;
}

void FakeNavigation::FailNextDestinations(int count) {
    // Sets the count instead of adding to it: 2 and then 3 leaves 3 failures.
    NavWorld::Get().fake.failDestinations = std::max(0, count);
}

void FakeNavigation::FailNextPaths(int count) {
    NavWorld::Get().fake.failPaths = std::max(0, count);
}

void FakeNavigation::AddOffMeshArea(Vector3 center, float radius) {
    if (!Finite(center) || !std::isfinite(radius) || radius < 0.f) return;
    NavWorld::Get().fake.offMesh.emplace_back(center, radius);
}

void FakeNavigation::ClearScript() {
    NavWorld::FakeState& s = NavWorld::Get().fake;
    s.failDestinations = 0;
    s.failPaths = 0;
    s.offMesh.clear();
    s.requests.clear();
}

const std::vector<Vector3>& FakeNavigation::requestedDestinations() {
    return NavWorld::Get().fake.requests;
}

bool FakeNavigation::OnMesh(Vector3 p) {
    NavWorld::FakeState* s = Script();
    if (!s || !Finite(p)) return false;
    for (const auto& [c, r] : s->offMesh) {
        // The edge belongs to the area: with radius 2 around the origin, (2, 0, 0) is off the mesh
        // and (2.1, 0, 0) is on it.
        if (Math::Distance(c, p) <= r) return false;
    }
    return true;
}

Vector3 FakeNavigation::Position(const NavMeshAgent& a) {
    return a.updatePosition() ? a.transform()->position() : a._fakePosition;
}

bool FakeNavigation::SetDestination(NavMeshAgent& a, Vector3 target) {
    NavWorld::FakeState* s = Script();
    if (!s) return false;
    // Logged before any check, so refused targets are recorded too.
    s->requests.push_back(target);
    // A scripted failure is used up before the mesh test, even by a target that would have failed
    // anyway.
    if (s->failDestinations > 0) {
        --s->failDestinations;
        return false;
    }
    // Only the two ends are tested; the line between them may cross an off-mesh area.
    if (!OnMesh(target) || !OnMesh(Position(a))) return false;
    a._destination = target;
    a._hasPath = true;
    a._arrived = false;
    a._pathStatus = NavMeshPathStatus::PathComplete;
    return true;
}

bool FakeNavigation::Warp(NavMeshAgent& a, Vector3 p) {
    if (!OnMesh(p)) return false;
    SetPosition(a, p);
    a._fakeVelocity = Vector3{0};
    return true;
}

void FakeNavigation::Move(NavMeshAgent& a, Vector3 offset) {
    // All or nothing: an offset that ends off the mesh leaves the agent where it is, with no
    // sliding along the edge.
    Vector3 to = Position(a) + offset;
    if (OnMesh(to)) SetPosition(a, to);
}

float FakeNavigation::Remaining(const NavMeshAgent& a) {
    return a._hasPath ? Math::Distance(Position(a), a._destination) : 0.f;
}

bool FakeNavigation::Sample(Vector3 source, NavMeshHit& hit, float maxDistance) {
    // Written as a negation so that a NaN distance is refused too. A source off the mesh fails
    // whatever the distance, since no nearby point is searched for.
    if (!(maxDistance >= 0.f) || !OnMesh(source)) return false;
    hit.position = source;
    hit.distance = 0;
    hit.mask = 1 << NavMesh::kWalkable;
    hit.hit = true;
    return true;
}

bool FakeNavigation::CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path) {
    NavWorld::FakeState* s = Script();
    if (!s) return false;
    if (s->failPaths > 0) {
        --s->failPaths;
        return false;
    }
    if (!OnMesh(source) || !OnMesh(target)) return false;
    path._corners = {source, target};
    path._status = NavMeshPathStatus::PathComplete;
    return true;
}

// Walks straight at full speed, without acceleration. With speed 3.5, dt 0.1, stopping distance
// 0.5 and 1 unit to go, the first step leaves 0.65 and the second 0.3, which counts as arrived.
void FakeNavigation::Step(const std::vector<NavMeshAgent*>& agents, float dt) {
    if (dt <= 0.f) return;
    // The copy keeps this loop's iterators valid if the caller's vector changes meanwhile.
    const std::vector<NavMeshAgent*> list = agents;
    for (NavMeshAgent* a : list) {
        a->_fakeVelocity = Vector3{0};
        if (!a->_hasPath || a->_arrived || a->_isStopped) continue;
        Vector3 pos = Position(*a);
        Vector3 to = a->_destination - pos;
        float left = Math::Magnitude(to);
        // The floor lets a stopping distance of 0 end the walk, and keeps the division by the
        // distance left away from zero.
        const float stop = std::max(a->_stoppingDistance, kArriveEpsilon);
        if (left > stop) {
            float step = std::min(a->_speed * dt, left);
            Vector3 dir = to / left;
            pos += dir * step;
            left -= step;
            a->_fakeVelocity = dir * a->_speed;
            // The heading ignores height; for a purely vertical move nothing is left to look
            // along, so the rotation stays.
            Vector3 flat{dir.x, 0, dir.z};
            if (a->_updateRotation && Math::SqrMagnitude(flat) > 1e-8f) {
                Transform* t = a->transform();
                t->SetRotation(
                    Math::RotateTowards(t->rotation(), Math::LookRotation(flat), a->_angularSpeed * dt));
            }
        }
        // Tested after the move, so an agent arrives in the same step that brings it within reach.
        // It keeps its path flag.
        if (left <= stop) {
            a->_arrived = true;
            a->_fakeVelocity = Vector3{0};
            // Snaps to the exact goal only without a real stopping distance; otherwise the agent
            // stays short of it.
            if (a->_stoppingDistance < kArriveEpsilon) pos = a->_destination;
        }
        SetPosition(*a, pos);
    }
}

}  // namespace eng
