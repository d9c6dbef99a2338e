#pragma once
// Walks its object over the navigation mesh with crowd steering and avoidance. Agents move
// in the late-systems pass on game time and write their object's position and heading.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshPath.h"

namespace eng {

class NavMeshAgent : public Component {
public:
    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& o);
    ~NavMeshAgent() override;

    // False when the agent is off the mesh or no mesh point lies near the destination.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return _destination; }
    void ResetPath();
    // Teleports to the mesh point nearest `position`; drops the path. False when none is near.
    bool Warp(Vector3 position);
    // Moves by `offset` along the mesh surface, keeping the path.
    void Move(Vector3 offset);

    // Queries are synchronous, so a path is never pending after SetDestination returns.
    bool pathPending() const { return false; }
    bool hasPath() const { return _hasPath; }
    // Distance along the current path to the destination; 0 without a path.
    float remainingDistance() const;
    NavMeshPathStatus pathStatus() const { return _pathStatus; }
    bool isOnNavMesh() const;
    bool isStopped() const { return _isStopped; }
    void SetIsStopped(bool v);

    float speed() const { return _speed; }
    void SetSpeed(float v);
    // Degrees per second the heading turns towards the direction of motion.
    float angularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float v) { _angularSpeed = std::max(0.f, v); }
    float acceleration() const { return _acceleration; }
    void SetAcceleration(float v);
    float stoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float d) { _stoppingDistance = std::max(0.f, d); }
    float radius() const { return _radius; }
    void SetRadius(float r);
    float height() const { return _height; }
    void SetHeight(float h);
    // 0..99, lower goes first: others give way to it more.
    int avoidancePriority() const { return _avoidancePriority; }
    void SetAvoidancePriority(int p);
    bool updatePosition() const { return _updatePosition; }
    void SetUpdatePosition(bool v) { _updatePosition = v; }
    bool updateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool v) { _updateRotation = v; }
    int areaMask() const { return _areaMask; }
    // Takes effect on the current path too. Refused (logged) when the crowd has no filter left
    // for yet another mask and cost set.
    void SetAreaMask(int mask);
    // This agent's cost of walking an area (at least 1); until set, the mesh-wide cost applies.
    float GetAreaCost(int area) const;
    void SetAreaCost(int area, float cost);

    Vector3 velocity() const;
    Vector3 nextPosition() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENG_DESIGNER_ACCESS;
    friend class NavWorld;
    friend class FakeNavigation;

    float _speed = 3.5f;
    float _angularSpeed = 120.f;
    float _acceleration = 8.f;
    float _stoppingDistance = 0.f;
    float _radius = 0.5f;
    float _height = 2.f;
    int _avoidancePriority = 50;
    bool _updatePosition = true;
    bool _updateRotation = true;
    int _areaMask = -1;
    std::array<float, 32> _areaCosts{};  // 0: the mesh-wide cost

    bool _isStopped = false;
    bool _hasPath = false;
    bool _arrived = false;
    Vector3 _destination{0};
    NavMeshPathStatus _pathStatus = NavMeshPathStatus::PathInvalid;
    uint32_t _instance = 0;
    int _crowdIndex = -1;
    int _filterSlot = -1;
    bool _filterRefused = false;
    mutable int64_t _remainingFrame = -1;
    mutable float _remaining = 0;
    // The straight path to the destination, from SetDestination or the crowd's corridor, with
    // the length left from each corner; the remaining distance is read along it.
    struct StraightPath {
        std::vector<Vector3> corners;
        std::vector<float> tail;
        size_t next = 1;           // the first corner not yet passed
        uint64_t corridorKey = 0;  // the corridor it was last rebuilt from
        void Assign(const std::vector<Vector3>& points);
        void Clear() { Assign({}); }
    };
    mutable StraightPath _straight;
    // Used while the fake navigation stands in for the mesh.
    Vector3 _fakePosition{0};
    Vector3 _fakeVelocity{0};
};

}  // namespace eng
