/*
 * Keeps an agent's settings and path state, while steering is left to the crowd in NavWorld, which
 * it reaches by crowd index; a negative index means it is not placed on a mesh. Setters change the
 * field first and then have the world take it over. SetDestination finds a path, asks the crowd
 * for the target and only then commits the new path state. While the fake navigation is enabled,
 * destinations, moves and position queries go there instead.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/FakeNavigation.h"
#include "engine/nav/NavWorld.h"

namespace eng {
namespace {

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// Sums the lengths from the end backwards: corners at x = 0, 3 and 7 give tails 7, 4 and 0. The
// next corner is 1 even for an empty path, so it must be checked against the corner count before
// use.
void NavMeshAgent::StraightPath::Assign(const std::vector<Vector3>& points) {
    corners = points;
    tail.assign(points.size(), 0.f);
    for (size_t i = points.size(); i-- > 1;)
        tail[i - 1] = tail[i] + Math::Distance(points[i - 1], points[i]);
    next = 1;
    corridorKey = 0;
}

// Copies settings only. Path, stopped flag, crowd index and filter slot start at their defaults,
// because the crowd entry belongs to the original.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& o)
    : Component(o),
      _speed(o._speed),
      _angularSpeed(o._angularSpeed),
      _acceleration(o._acceleration),
      _stoppingDistance(o._stoppingDistance),
      _radius(o._radius),
      _height(o._height),
      _avoidancePriority(o._avoidancePriority),
      _updatePosition(o._updatePosition),
      _updateRotation(o._updateRotation),
      _areaMask(o._areaMask),
      _areaCosts(o._areaCosts) {}

NavMeshAgent::~NavMeshAgent() {
    // Takes this pointer out of the world, which may already be gone at this point.
    if (NavWorld* w = NavWorld::Existing()) w->Unregister(this);
}

void NavMeshAgent::OnEnable() {
    NavWorld::Get().Register(this);
}

void NavMeshAgent::OnDisable() {
    if (NavWorld* w = NavWorld::Existing()) w->Unregister(this);
    // The path does not survive disabling; the agent needs a new SetDestination afterwards.
    _hasPath = false;
    _arrived = false;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled() || !Finite(target)) return false;
    if (FakeNavigation::enabled()) return FakeNavigation::SetDestination(*this, target);
    NavWorld& w = NavWorld::Get();
    // An agent not yet in the crowd is placed first, from where its object stands.
    if (_crowdIndex < 0 && !w.Place(this, transform()->position(), 4.f)) return false;
    NavWorld::Instance* inst = w.Find(_instance);
    const dtCrowdAgent* ag = w.CrowdAgent(this);
    if (!inst || !ag) return false;
    NavMeshPath path;
    // The path starts at the crowd's position, not the object's: the two can differ when
    // updatePosition is off.
    Vector3 from{ag->npos[0], ag->npos[1], ag->npos[2]};
    if (!w.CalculatePath(*inst, from, target, w.Filter(this), path)) return false;
    Vector3 previous = _destination;
    // Takes the path's last corner, which differs from the target asked for when that lies off the
    // mesh or cannot be reached. It is set before RequestTarget, which is given only the agent,
    // and put back on refusal so the old path stays valid.
    _destination = path.corners().back();
    // A stopped agent sends no request now; SetIsStopped(false) sends it later.
    if (!_isStopped && !w.RequestTarget(this)) {
        _destination = previous;
        return false;
    }
    _pathStatus = path.status();
    _hasPath = true;
    _arrived = false;
    // Matches no frame, so the next remainingDistance computes afresh.
    _remainingFrame = -1;
    _straight.Assign(path.corners());
    return true;
}

void NavMeshAgent::ResetPath() {
    // The agent's own state is cleared even without a world. The crowd's target has to go as well,
    // or it would keep steering to the old goal.
    _straight.Clear();
    _hasPath = false;
    _arrived = false;
    _pathStatus = NavMeshPathStatus::PathInvalid;
    NavWorld* w = NavWorld::Existing();
    if (!w) return;
    if (NavWorld::Instance* inst = w->Find(_instance); inst && _crowdIndex >= 0) {
        inst->crowd->resetMoveTarget(_crowdIndex);
    }
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!isActiveAndEnabled() || !Finite(position)) return false;
    // Runs before the outcome is known, so a warp that fails also loses the path.
    ResetPath();
    if (FakeNavigation::enabled()) return FakeNavigation::Warp(*this, position);
    return NavWorld::Get().Place(this, position, 4.f);
}

void NavMeshAgent::Move(Vector3 offset) {
    if (!Finite(offset)) return;
    if (FakeNavigation::enabled()) {
        if (isActiveAndEnabled()) FakeNavigation::Move(*this, offset);
        return;
    }
    if (_crowdIndex < 0) return;
    NavWorld& w = NavWorld::Get();
    NavWorld::Instance* inst = w.Find(_instance);
    const dtCrowdAgent* ag = w.CrowdAgent(this);
    if (!inst || !ag) return;
    const dtQueryFilter& filter = w.Filter(this);
    Vector3 from{ag->npos[0], ag->npos[1], ag->npos[2]};
    Vector3 to = from + offset;
    // The walk starts from the agent's current polygon and slides along the mesh boundary, so an
    // offset into a wall ends at the wall.
    dtPolyRef start = ag->corridor.getFirstPoly();
    float result[3];
    dtPolyRef visited[16];
    int nvisited = 0;
    if (dtStatusFailed(
            inst->query->moveAlongSurface(start, &from.x, &to.x, &filter, result, visited, &nvisited, 16))) {
        return;
    }
    // Read before the agent is placed anew; a path still under way then has its target requested
    // again from the new spot.
    bool keep = _hasPath && !_arrived;
    w.Place(this, Vector3{result[0], result[1], result[2]}, 1.f);
    if (keep) w.RequestTarget(this);
    _remainingFrame = -1;
}

float NavMeshAgent::remainingDistance() const {
    if (!_hasPath) return 0.f;
    if (FakeNavigation::enabled()) return FakeNavigation::Remaining(*this);
    NavWorld* w = NavWorld::Existing();
    if (!w) return 0.f;
    int64_t frame = Time::frameCount();
    // The estimate is made once a frame and kept: five calls in one frame cost one. Whatever
    // changes the path or position in mid-frame has to set the frame back to -1.
    if (_remainingFrame != frame) {
        _remaining = w->RemainingEstimate(this, std::numeric_limits<float>::infinity());
        _remainingFrame = frame;
    }
    return _remaining;
}

void NavMeshAgent::SetIsStopped(bool v) {
    // Repeating the same value must not reset or request the crowd target again.
    if (_isStopped == v) return;
    _isStopped = v;
    NavWorld* w = NavWorld::Existing();
    if (!w) return;
    w->PushParams(this);
    // Stopping removes only the crowd's target. The path flag and destination stay, and from them
    // the walk is taken up again.
    if (v) {
        if (NavWorld::Instance* inst = w->Find(_instance); inst && _crowdIndex >= 0) {
            inst->crowd->resetMoveTarget(_crowdIndex);
        }
    } else if (_hasPath && !_arrived) {
        w->RequestTarget(this);
    }
}

void NavMeshAgent::SetSpeed(float v) {
    // Bad values are ignored and the old speed stays; 0 is allowed.
    if (!std::isfinite(v) || v < 0.f) return;
    _speed = v;
    if (NavWorld* w = NavWorld::Existing()) w->PushParams(this);
}

void NavMeshAgent::SetAcceleration(float v) {
    if (!std::isfinite(v) || v < 0.f) return;
    _acceleration = v;
    if (NavWorld* w = NavWorld::Existing()) w->PushParams(this);
}

void NavMeshAgent::SetRadius(float r) {
    // Unlike speed, a radius of 0 is refused, and so is a height of 0 below.
    if (!std::isfinite(r) || r <= 0.f) return;
    _radius = r;
    if (NavWorld* w = NavWorld::Existing()) w->PushParams(this);
}

void NavMeshAgent::SetHeight(float h) {
    if (!std::isfinite(h) || h <= 0.f) return;
    _height = h;
    if (NavWorld* w = NavWorld::Existing()) w->PushParams(this);
}

void NavMeshAgent::SetAvoidancePriority(int p) {
    // Clamped, not refused: 150 becomes 99.
    _avoidancePriority = std::clamp(p, 0, 99);
    if (NavWorld* w = NavWorld::Existing()) w->PushParams(this);
}

void NavMeshAgent::SetAreaMask(int mask) {
    if (mask == _areaMask) return;
    // Refilter is given only the agent, so the new mask must be in place before the call and the
    // old one is restored if it is refused. Without a world the mask is simply kept.
    const int old = _areaMask;
    _areaMask = mask;
    NavWorld* w = NavWorld::Existing();
    if (w && !w->Refilter(this)) _areaMask = old;
}

float NavMeshAgent::GetAreaCost(int area) const {
    if (area < 0 || area >= 32) return 0.f;
    // The agent's own cost comes first, then the mesh-wide one, then 1 without a world. With no
    // own cost and a mesh-wide 3, the answer is 3.
    if (_areaCosts[size_t(area)] > 0.f) return _areaCosts[size_t(area)];
    NavWorld* w = NavWorld::Existing();
    return w ? w->AreaCost(area) : 1.f;
}

void NavMeshAgent::SetAreaCost(int area, float cost) {
    // The minimum of 1 also keeps 0 free to mean "not set". NaN fails the comparison; infinity
    // needs the separate test.
    if (area < 0 || area >= 32 || !(cost >= 1.f) || !std::isfinite(cost)) return;
    const float old = _areaCosts[size_t(area)];
    _areaCosts[size_t(area)] = cost;
    NavWorld* w = NavWorld::Existing();
    if (w && !w->Refilter(this)) _areaCosts[size_t(area)] = old;
}

bool NavMeshAgent::isOnNavMesh() const {
    if (FakeNavigation::enabled())
        return isActiveAndEnabled() && FakeNavigation::OnMesh(FakeNavigation::Position(*this));
    return _crowdIndex >= 0;
}

Vector3 NavMeshAgent::velocity() const {
    if (FakeNavigation::enabled()) return _fakeVelocity;
    NavWorld* w = NavWorld::Existing();
    const dtCrowdAgent* ag = w ? w->CrowdAgent(this) : nullptr;
    return ag ? Vector3{ag->vel[0], ag->vel[1], ag->vel[2]} : Vector3{0};
}

Vector3 NavMeshAgent::nextPosition() const {
    if (FakeNavigation::enabled()) return FakeNavigation::Position(*this);
    NavWorld* w = NavWorld::Existing();
    const dtCrowdAgent* ag = w ? w->CrowdAgent(this) : nullptr;
    // Outside the crowd the object's own position stands in.
    return ag ? Vector3{ag->npos[0], ag->npos[1], ag->npos[2]} : transform()->position();
}

}  // namespace eng
