#pragma once
// The game's shared-variable types of the behaviour trees. Every object type shares the
// runtime's one weak-handle storage, so one variable can feed a plate field and an interactable
// field; recipe lists are boxed, so a bound variable and the customer see the same list.
#include <memory>
#include <vector>

#include "engine/bt/Shared.h"
#include "game/characters/anim/VQNPCAnimType.h"
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/world/desks/VQPfCustomerTrayTrash.h"
#include "game/world/links/IVQPfNPCStaffBase.h"
#include "game/world/mechanics/VQCustomerWaitLine.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/tables/VQPfTableBase.h"
#include "game/world/trash/VQPfTrashCanBase.h"

namespace cafe {

using VQRecipeTypeList = std::shared_ptr<std::vector<VQInteractableType::VQRecipeType>>;

using VQSharedContainerBox = eng::bt::Shared<VQPfContainerBox*>;
using VQSharedCustomer = eng::bt::Shared<VQPfNPCCustomer*>;
using VQSharedCustomerStatus = eng::bt::Shared<VQPfNPCCustomer::VQCustomerStatus>;
using VQSharedInteractableObject = eng::bt::Shared<VQPfInteractableObjectBase*>;
using VQSharedInteractableType = eng::bt::Shared<VQInteractableType::VQType>;
using VQSharedNPCAnimType = eng::bt::Shared<VQNPCAnimType>;
using VQSharedPlate = eng::bt::Shared<VQPfPlateBase*>;
using VQSharedRecipeType = eng::bt::Shared<VQInteractableType::VQRecipeType>;
using VQSharedRecipeTypeList = eng::bt::Shared<VQRecipeTypeList>;
using VQSharedStaffHiringStatus = eng::bt::Shared<IVQPfNPCStaffBase::VQHiringStatus>;
using VQSharedStaffStatus = eng::bt::Shared<IVQPfNPCStaffBase::VQStaffStatus>;
using VQSharedTable = eng::bt::Shared<VQPfTableBase*>;
using VQSharedTrashCanBase = eng::bt::Shared<VQPfTrashCanBase*>;
using VQSharedTrayTrash = eng::bt::Shared<VQPfCustomerTrayTrash*>;
using VQSharedWaitLine = eng::bt::Shared<VQCustomerWaitLine*>;

}  // namespace cafe
