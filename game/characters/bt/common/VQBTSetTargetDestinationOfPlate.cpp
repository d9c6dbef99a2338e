/*
 * Turns a plate into a place to walk to. OnUpdate goes from the plate to its container, because
 * the standing point belongs to the container and not to the plate, and writes a transform to the
 * shared storeResult in one update. With no plate or no container it fails and storeResult keeps
 * its former value, so that value counts only after Success.
 */
#include "game/characters/bt/common/VQBTSetTargetDestinationOfPlate.h"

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

void VQBTSetTargetDestinationOfPlate::DescribeFields(
    eng::bt::FieldBinder<VQBTSetTargetDestinationOfPlate>& f) {
    f.Field("TargetPlate", &VQBTSetTargetDestinationOfPlate::TargetPlate);
    f.Field("storeResult", &VQBTSetTargetDestinationOfPlate::storeResult);
}

eng::bt::TaskStatus VQBTSetTargetDestinationOfPlate::OnUpdate() {
    VQPfPlateBase* plate = TargetPlate.GetValue();
    VQPfPlateContainer* container = plate ? plate->PlateContainerRef.Get() : nullptr;
    if (!container) return S::Failure;
    eng::Transform* point = container->StaffPlacePoint();
    // A container without a staff point still gives a target, its own transform, so from here on
    // the task cannot fail.
    storeResult.SetValue(point ? point : container->transform());
    return S::Success;
}

}  // namespace cafe
