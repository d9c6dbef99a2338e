/*
 * Takes the agent once in OnAwake and stops there without one; _PlayAnim and _Stop skip whatever
 * is missing.
 */
#include "game/characters/bt/common/VQBTNPCMoveBase.h"

#include "engine/nav/NavMeshAgent.h"
#include "game/characters/npc/VQPfNPCBase.h"

namespace cafe {

void VQBTNPCMoveBase::OnAwake() {
    _agent = GetComponent<eng::NavMeshAgent>();
    if (!_agent) return;
    // The character is looked up only if PlayAnim is on at set-up; turning it on later does not
    // fetch it.
    if (PlayAnim.GetValue()) {
        _npc = GetComponent<VQPfNPCBase>();
        _PlayAnim(AnimTypeOnStop.GetValue());
    }
}

void VQBTNPCMoveBase::_PlayAnim(VQNPCAnimType type) {
    if (!PlayAnim.GetValue()) return;
    if (VQPfNPCBase* npc = _npc.Get()) npc->InvokeAnim(type);
}

void VQBTNPCMoveBase::_Stop() {
    _PlayAnim(AnimTypeOnStop.GetValue());
    if (DisableNavMeshAgentOnArribal.GetValue()) {
        if (eng::NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(false);
    }
}

}  // namespace cafe
