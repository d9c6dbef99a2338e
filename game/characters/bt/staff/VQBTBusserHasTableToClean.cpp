/*
 * Runs the same search as VQBTBusserFindTableToClean but keeps only the yes or no.
 */
#include "game/characters/bt/staff/VQBTBusserHasTableToClean.h"

#include "game/characters/bt/common/VQBTLookup.h"
#include "game/world/managers/VQGameManagerStock.h"

namespace cafe {

using S = eng::bt::TaskStatus;

eng::bt::TaskStatus VQBTBusserHasTableToClean::OnUpdate() {
    VQGameManagerStock* stock = VQBTLookup::Stock();
    VQPfTableBase* table = nullptr;
    int chair = -1;
    // Table and chair are dropped here, so the later search may find a different pair.
    return stock && stock->FindTableToClean(table, chair) ? S::Success : S::Failure;
}

}  // namespace cafe
