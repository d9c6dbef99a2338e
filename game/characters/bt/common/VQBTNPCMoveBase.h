#pragma once
// What the two walking tasks share: the NPC's navigation agent taken at set-up, the walk and stop
// animations, the turn on arrival and switching the agent off once there.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTNPCMoveBase : public eng::bt::Action {
public:
    void OnAwake() override;

    eng::bt::SharedBool LookForwardOnArrival{true};
    eng::bt::SharedFloat DampenLookForward{8.f};
    eng::bt::SharedBool PlayAnim{false};
    VQSharedNPCAnimType AnimTypeOnStop;
    VQSharedNPCAnimType AnimTypeOnWalk;
    eng::bt::SharedBool DisableNavMeshAgentOnArribal{true};

protected:
    // The shared fields under their designer names, for a walking task's own field list.
    template <class T>
    static void DescribeMoveFields(eng::bt::FieldBinder<T>& f) {
        f.Field("LookForwardOnArrival", static_cast<eng::bt::SharedBool T::*>(&T::LookForwardOnArrival));
        f.Field("DampenLookForward", static_cast<eng::bt::SharedFloat T::*>(&T::DampenLookForward));
        f.Field("PlayAnim", static_cast<eng::bt::SharedBool T::*>(&T::PlayAnim));
        f.Field("AnimTypeOnStop", static_cast<VQSharedNPCAnimType T::*>(&T::AnimTypeOnStop));
        f.Field("AnimTypeOnWalk", static_cast<VQSharedNPCAnimType T::*>(&T::AnimTypeOnWalk));
        f.Field("DisableNavMeshAgentOnArribal",
                static_cast<eng::bt::SharedBool T::*>(&T::DisableNavMeshAgentOnArribal));
    }
    void _PlayAnim(VQNPCAnimType type);
    // The stop animation, and the agent off when the field asks for it.
    void _Stop();

    eng::Ref<eng::NavMeshAgent> _agent;
    eng::Ref<VQPfNPCBase> _npc;
};

}  // namespace cafe
