/*
 * Sets the shared customer status to GoHome and succeeds in the same update, whatever the status
 * was before. Despite its name it changes state that other tasks may share. It does not move the
 * customer itself: the change takes effect through whatever reads CurrentStatus.
 */
#include "game/characters/bt/common/VQBTTestAction.h"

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

// CurrentStatus is the task's sole link to the graph, so it must be bound to the customer's status
// variable for the change to be seen outside.
void VQBTTestAction::DescribeFields(eng::bt::FieldBinder<VQBTTestAction>& f) {
    f.Field("CurrentStatus", &VQBTTestAction::CurrentStatus);
}

eng::bt::TaskStatus VQBTTestAction::OnUpdate() {
    CurrentStatus.SetValue(VQCustomerStatus::GoHome);
    return S::Success;
}

}  // namespace cafe
