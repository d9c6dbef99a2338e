/*
 * Keeps the start time and both rotations of one turn between OnStart and the updates. OnStart
 * rewrites all three, so nothing carries over from an earlier turn.
 */
#pragma once
// Turns the NPC towards a table over 0.2 s.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTLookAtTheTable : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTLookAtTheTable>& f);
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedTable CurrentTable;

private:
    float _startTime = 0;
    static constexpr float kLookDuration = 0.2f;
    eng::Quaternion _startRotation = eng::Math::Identity();
    eng::Quaternion _endRotation = eng::Math::Identity();
};

}  // namespace cafe
