/*
 * Asks the staff manager for the trash can nearest to the NPC's present position and stores it in
 * a shared value. The search itself belongs to the manager; this condition supplies the position
 * and the two flags for outdoor and indoor cans and turns the answer into Success or Failure. It
 * keeps nothing between updates, so each run searches again from where the NPC then stands.
 */
#include "game/characters/bt/common/VQBTStaffFindNearestTrashCan.h"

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

void VQBTStaffFindNearestTrashCan::DescribeFields(eng::bt::FieldBinder<VQBTStaffFindNearestTrashCan>& f) {
    f.Field("IncludeOutdoorTrashCan", &VQBTStaffFindNearestTrashCan::IncludeOutdoorTrashCan);
    f.Field("IncludeIndoorTrashCan", &VQBTStaffFindNearestTrashCan::IncludeIndoorTrashCan);
    f.Field("StoreTrashCan", &VQBTStaffFindNearestTrashCan::StoreTrashCan);
}

eng::bt::TaskStatus VQBTStaffFindNearestTrashCan::OnUpdate() {
    VQGameManager* hub = VQGameManager::Instance();
    VQGameManagerStaff* staff = hub ? hub->Staff() : nullptr;
    // The stored can is the point of the search, so an unset StoreTrashCan fails before searching.
    if (!staff || !StoreTrashCan.IsSet()) return S::Failure;
    VQPfTrashCanBase* can = staff->FindNearestTrashCan(
        transform()->position(), IncludeOutdoorTrashCan.GetValue(), IncludeIndoorTrashCan.GetValue());
    // No match leaves the previous value in StoreTrashCan, so it counts only after Success.
    if (!can) return S::Failure;
    StoreTrashCan.SetValue(can);
    return S::Success;
}

}  // namespace cafe
