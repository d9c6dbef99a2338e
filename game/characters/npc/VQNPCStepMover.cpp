/*
 * Moves a character through a small state machine that the owner drives once per frame. MoveTo
 * enters Move, and Update sends the point to the agent and reports arrival. The status stays Move
 * at that point, so the owner is expected to call Settle, which picks the turn or the pause, or to
 * start something else. Update then runs that last phase on the owner's timer and returns to None.
 */
#include "game/characters/npc/VQNPCStepMover.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace cafe {

namespace {
using M = VQNPCStepMover::_VQMoveStatus;
}  // namespace

eng::Vector3 VQNPCStepMover::FloorPointOf(const eng::Transform& destination) {
    const eng::Vector3 p = destination.position();
    return eng::Vector3{p.x, 0.1f, p.z};
}

eng::Transform* VQNPCStepMover::MoveDestination() const {
    return _moveDestination.Get();
}

// A call during a walk leaves _destinationSet alone, and Update notices the new target by
// comparing points. From any other status the flag is cleared, so the point is sent even if it
// equals the previous one.
void VQNPCStepMover::MoveTo(eng::Transform* destination, bool lookForward) {
    _moveDestination = destination;
    _lookForwardOnArrival = lookForward;
    if (_moveStatus != M::Move) {
        _moveStatus = M::Move;
        _destinationSet = false;
    }
}

void VQNPCStepMover::MoveTo(eng::Transform* destination, bool lookForward, bool exactPosition) {
    // Stored first because the two-argument form leaves this flag untouched.
    _placeInExactPosition = exactPosition;
    MoveTo(destination, lookForward);
}

VQNPCStepMover::Step VQNPCStepMover::Update(eng::Transform& self, eng::NavMeshAgent* agent, float dt,
                                            float& stepTimer) {
    Step step;
    switch (_moveStatus) {
        case M::Move: {
            eng::Transform* destination = _moveDestination.Get();
            if (!destination || !agent) return step;
            const eng::Vector3 aim = _targetPoint(*destination);
            // A destination that moved since it went to the agent is sent again.
            const bool moved =
                eng::Math::SqrMagnitude(aim - _currentDestination) >= eng::Math::kVectorZeroSqr;
            if (!_destinationSet || moved) {
                agent->SetEnabled(true);
                _targetDestination = aim;
                // A refused point is not recorded as current, so the comparison above can see a
                // difference on the next frame and send it again.
                if (agent->SetDestination(aim)) _currentDestination = aim;
                _destinationSet = true;
                step.walk = true;
            }
            const float stop = _overrideStoppingDistance ? _stoppingDistance : agent->stoppingDistance();
            // While a path is still being computed, the remaining distance does not yet describe
            // it, so arrival is not judged.
            if (!agent->enabled() || agent->pathPending() || agent->remainingDistance() > stop) return step;
            agent->ResetPath();
            step.arrived = true;
            return step;
        }
        case M::RotateToward: {
            stepTimer += dt;
            // With 0.05 s on the timer t is 0.25. A long frame is clamped to 1, so the last step
            // lands exactly on the end pose.
            const float t = eng::Math::Clamp01(stepTimer / _durationRotate);
            self.SetRotation(eng::Math::Slerp(_rotateBegin, _rotateEnd, t));
            if (_placeInExactPosition) self.SetPosition(eng::Math::Lerp(_exactPosBegin, _exactPosEnd, t));
            if (stepTimer < _durationRotate) {
                // The agent is off during the turn so that it does not steer the body. The next
                // walk switches it on again.
                if (agent) agent->SetEnabled(false);
                return step;
            }
            _moveStatus = M::None;
            step.finished = true;
            return step;
        }
        case M::Wait:
            stepTimer += dt;
            if (stepTimer < _moveWaitDuration) return step;
            _moveStatus = M::None;
            step.finished = true;
            return step;
        case M::None:
            return step;
    }
    return step;
}

void VQNPCStepMover::Settle(eng::Transform& self, eng::NavMeshAgent* agent, float& stepTimer) {
    stepTimer = 0;
    eng::Transform* destination = _moveDestination.Get();
    if (_lookForwardOnArrival && destination) {
        _rotateBegin = self.rotation();
        _exactPosBegin = self.position();
        _rotateEnd = destination->rotation();
        const eng::Vector3 p = destination->position();
        // Keeps the character's own height, so the slide onto the spot is purely horizontal.
        _exactPosEnd = eng::Vector3{p.x, _exactPosBegin.y, p.z};
        _moveStatus = M::RotateToward;
    } else {
        _moveStatus = M::Wait;
        if (agent) agent->SetEnabled(false);
    }
}

void VQNPCStepMover::Reset(eng::NavMeshAgent* agent) {
    _moveStatus = M::None;
    _lookForwardOnArrival = true;
    _placeInExactPosition = false;
    _moveDestination = nullptr;
    _overrideStoppingDistance = false;
    _stoppingDistance = kDefaultStoppingDistance;
    _currentDestination = eng::Vector3{0};
    _targetDestination = eng::Vector3{0};
    _destinationSet = false;
    if (agent && agent->isOnNavMesh()) agent->ResetPath();
    _moveWaitDuration = kDefaultWaitDuration;
}

}  // namespace cafe
