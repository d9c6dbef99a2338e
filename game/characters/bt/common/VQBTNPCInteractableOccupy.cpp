/*
 * Claims a point for the NPC in the wait line of the source object and publishes the line, the
 * index and, on request, the point itself through shared values. It is settled in a single update
 * with no waiting for room: a missing source, a source without a line or a line that gives no
 * point fails at once, and those three cases leave the shared values untouched.
 */
#include "game/characters/bt/common/VQBTNPCInteractableOccupy.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/anim/VQAnimCustomer.h"
#include "game/characters/bt/common/VQBTLookup.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfCustomerTray.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/desks/VQPfPaymentMethod.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerStaff.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/tables/VQPfTableChairBase.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTNPCInteractableOccupy::DescribeFields(eng::bt::FieldBinder<VQBTNPCInteractableOccupy>& f) {
    f.Field("SourceInteractable", &VQBTNPCInteractableOccupy::SourceInteractable);
    f.Field("CurrentWaitLine", &VQBTNPCInteractableOccupy::CurrentWaitLine);
    f.Field("CurrentWaitLineIndex", &VQBTNPCInteractableOccupy::CurrentWaitLineIndex);
    f.Field("SetMoveDestinationAfterOccupy", &VQBTNPCInteractableOccupy::SetMoveDestinationAfterOccupy);
    f.Field("MoveDestination", &VQBTNPCInteractableOccupy::MoveDestination);
}

eng::bt::TaskStatus VQBTNPCInteractableOccupy::OnUpdate() {
    VQPfInteractableObjectBase* source = SourceInteractable.GetValue();
    VQCustomerWaitLine* line = source ? source->WaitLine() : nullptr;
    if (!line) return S::Failure;
    eng::Transform* point = line->OccupyPoint(gameObject());
    if (!point) return S::Failure;
    CurrentWaitLine.SetValue(line);
    // The index is asked of the line after the point is taken, since it is looked up by the
    // occupying object.
    CurrentWaitLineIndex.SetValue(line->GetOccupyedPointIndex(gameObject()));
    // With the flag off, MoveDestination keeps whatever it held before.
    if (SetMoveDestinationAfterOccupy.GetValue()) {
        if (!MoveDestination.IsSet()) return S::Failure;
        MoveDestination.SetValue(point);
    }
    return S::Success;
}

}  // namespace cafe
