#pragma once
// The walk-turn-pause mover of the characters that run their own state machines instead of a
// tree (the barista and the delivery rider): it walks to a transform on the navigation agent,
// then either turns to the transform's facing over 0.2 s (sliding onto its spot when asked) or
// pauses 0.25 s. The owner plays the animations and decides what arrival means from each step.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class NavMeshAgent;
class Transform;
}  // namespace eng

namespace cafe {

class VQNPCStepMover {
public:
    enum class _VQMoveStatus : int32_t { None = 0, Move = 1, RotateToward = 2, Wait = 3 };

    // What one frame's step did.
    struct Step {
        bool walk = false;      // a destination went to the agent: play the walk
        bool arrived = false;   // the path is reset; the owner settles or takes over
        bool finished = false;  // the turn or the pause ended: the move status is None
    };
    // Where the agent is sent for a destination transform.
    using TargetPointFn = eng::Vector3 (*)(const eng::Transform& destination);

    static constexpr float _durationRotate = 0.2f;
    static constexpr float kDefaultWaitDuration = 0.25f;
    static constexpr float kDefaultStoppingDistance = 0.3f;

    // The destination's x and z at height 0.1.
    static eng::Vector3 FloorPointOf(const eng::Transform& destination);

    explicit VQNPCStepMover(TargetPointFn targetPoint = &FloorPointOf) : _targetPoint(targetPoint) {}

    _VQMoveStatus MoveStatus() const { return _moveStatus; }
    bool LookForwardOnArrival() const { return _lookForwardOnArrival; }
    eng::Transform* MoveDestination() const;
    eng::Vector3 CurrentDestination() const { return _currentDestination; }

    // Starts walking to `destination`; while already walking, the new one is picked up on the
    // next step. The first form keeps the exact-placement flag as it is.
    void MoveTo(eng::Transform* destination, bool lookForward);
    void MoveTo(eng::Transform* destination, bool lookForward, bool exactPosition);
    // One frame. `stepTimer` is the owner's timer, which the turn and the pause share with it.
    Step Update(eng::Transform& self, eng::NavMeshAgent* agent, float dt, float& stepTimer);
    // After arrival: the turn toward the destination's facing, or the short pause.
    void Settle(eng::Transform& self, eng::NavMeshAgent* agent, float& stepTimer);
    // Back to the pooled state; the agent's path is dropped when it stands on the mesh.
    void Reset(eng::NavMeshAgent* agent);

private:
    TargetPointFn _targetPoint;
    _VQMoveStatus _moveStatus = _VQMoveStatus::None;
    bool _overrideStoppingDistance = false;
    float _stoppingDistance = kDefaultStoppingDistance;
    bool _lookForwardOnArrival = true;
    bool _placeInExactPosition = false;
    bool _destinationSet = false;
    eng::Ref<eng::Transform> _moveDestination;
    eng::Vector3 _currentDestination{0};
    eng::Vector3 _targetDestination{0};
    float _moveWaitDuration = kDefaultWaitDuration;
    eng::Quaternion _rotateBegin = eng::Math::Identity();
    eng::Quaternion _rotateEnd = eng::Math::Identity();
    eng::Vector3 _exactPosBegin{0};
    eng::Vector3 _exactPosEnd{0};
};

}  // namespace cafe
