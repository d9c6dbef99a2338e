/*
 * Keeps no state of its own: the source comes in and the line, index and point go out through
 * shared values, the point only when SetMoveDestinationAfterOccupy is on.
 */
#pragma once
// Takes a point in an interactable's wait line.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTNPCInteractableOccupy : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTNPCInteractableOccupy>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedInteractableObject SourceInteractable;
    VQSharedWaitLine CurrentWaitLine;
    eng::bt::SharedInt CurrentWaitLineIndex;
    eng::bt::SharedBool SetMoveDestinationAfterOccupy;
    eng::bt::SharedTransform MoveDestination;
};

}  // namespace cafe
