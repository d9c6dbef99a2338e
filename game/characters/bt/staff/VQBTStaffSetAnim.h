/*
 * Takes the animation type from a shared variable, so one task class serves different animations.
 */
#pragma once
// Plays an animation type on the staff member.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/staff/VQPfNPCStaffBase.h"

namespace cafe {

class VQBTStaffSetAnim : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTStaffSetAnim>& f);
    void OnAwake() override { _staff = GetComponent<VQPfNPCStaffBase>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedNPCAnimType AnimTypeToSet;

private:
    // Set in OnAwake; if the object has no such component, OnUpdate fails.
    eng::Ref<VQPfNPCStaffBase> _staff;
};

}  // namespace cafe
