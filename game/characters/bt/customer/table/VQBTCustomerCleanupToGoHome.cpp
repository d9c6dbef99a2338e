/*
 * Clears up a customer's seat, tray and payment token in a single tick. The table work comes first
 * because it reads the table, chair index and tip from the customer, and the links to the seat are
 * cleared right after it. The task succeeds on every path, even without a customer component, so
 * it never holds up or fails the branch it runs in.
 */
#include "game/characters/bt/customer/table/VQBTCustomerCleanupToGoHome.h"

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

eng::bt::TaskStatus VQBTCustomerCleanupToGoHome::OnUpdate() {
    auto* customer = GetComponent<VQPfNPCCustomer>();
    if (!customer) return S::Success;
    VQPfTableBase* table = customer->CurrentTableToEat();
    const int chair = customer->CurrentTableChairIndex();
    // Only a seat the customer still holds is its own: a chair it left may seat the next diner.
    if (table && chair >= 0 && table->IsChairOccupiedBy(chair, customer)) {
        // The tray is changed while the customer still holds the chair, so the ownership test
        // above stays true until the release on the next line.
        table->ChangeTrayToTrash(chair, customer->TipOnTable(), true);
        table->UnOccupyCustomer(chair, customer);
    }
    // Cleared even when the seat was no longer the customer's, so no stale pair is left behind; -1
    // is an index the chair >= 0 test above rejects.
    customer->SetCurrentTableToEat(nullptr);
    customer->SetCurrentTableChairIndex(-1);
    if (VQPfCustomerTray* tray = customer->PopupCustomerTray()) tray->DestroySelf(0, 0);
    customer->PaymentMethod_SetInteractable(false);
    customer->PaymentMethod_ShowOutline(false);
    customer->PaymentMethod_Hide();
    return S::Success;
}

}  // namespace cafe
