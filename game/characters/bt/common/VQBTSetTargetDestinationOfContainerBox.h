/*
 * Keeps no state of its own between runs: the box comes in through TargetContainerBox and the
 * transform goes out through storeResult, both shared values.
 */
#pragma once
// Stores a container box's transform.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTSetTargetDestinationOfContainerBox : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTSetTargetDestinationOfContainerBox>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedContainerBox TargetContainerBox;
    eng::bt::SharedTransform storeResult;
};

}  // namespace cafe
