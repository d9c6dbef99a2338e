#pragma once
// A stand-in for the navigation mesh in headless tests of whole behaviours: while enabled, every
// point is on the mesh, paths are straight lines, agents walk them at their speed, and failures
// come from a script. The agent and query API stays the same for game code. Per engine context.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class NavMeshAgent;
class NavMeshPath;
struct NavMeshHit;

class FakeNavigation {
public:
    static void Enable();
    // Drops the fake paths; agents fall back to the real mesh.
    static void Disable();
    static bool enabled();

    // The next `count` SetDestination calls fail (and leave the current path as it was).
    static void FailNextDestinations(int count);
    // The next `count` CalculatePath calls fail.
    static void FailNextPaths(int count);
    // Points within `radius` of `center` are off the mesh: destinations, warps, samples and
    // paths there fail.
    static void AddOffMeshArea(Vector3 center, float radius);
    // Forgets scripted failures, off-mesh areas and the request log.
    static void ClearScript();

    // Every SetDestination target since the last ClearScript, failed ones included, in order.
    static const std::vector<Vector3>& requestedDestinations();

private:
    friend class NavMeshAgent;
    friend class NavMesh;
    friend class NavWorld;

    static bool OnMesh(Vector3 p);
    static bool SetDestination(NavMeshAgent& a, Vector3 target);
    static bool Warp(NavMeshAgent& a, Vector3 p);
    static void Move(NavMeshAgent& a, Vector3 offset);
    static float Remaining(const NavMeshAgent& a);
    static Vector3 Position(const NavMeshAgent& a);
    static void SetPosition(NavMeshAgent& a, Vector3 p);
    static bool Sample(Vector3 source, NavMeshHit& hit, float maxDistance);
    static bool CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path);
    static void Step(const std::vector<NavMeshAgent*>& agents, float dt);
};

}  // namespace eng
