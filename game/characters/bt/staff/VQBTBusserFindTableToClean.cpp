/*
 * Searches the stock manager for a table to clean, reserves the chair found and hands both to
 * later tasks through shared variables.
 */
#include "game/characters/bt/staff/VQBTBusserFindTableToClean.h"

#include "game/characters/bt/common/VQBTLookup.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/tables/VQPfTableBase.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTBusserFindTableToClean::DescribeFields(eng::bt::FieldBinder<VQBTBusserFindTableToClean>& f) {
    f.Field("CurrentTable", &VQBTBusserFindTableToClean::CurrentTable);
    f.Field("CurrentChairIndex", &VQBTBusserFindTableToClean::CurrentChairIndex);
}

eng::bt::TaskStatus VQBTBusserFindTableToClean::OnUpdate() {
    VQGameManagerStock* stock = VQBTLookup::Stock();
    VQPfTableBase* table = nullptr;
    int chair = -1;
    // The results are checked as well as the return value, so a null table or the starting chair
    // value of -1 is not reserved or published.
    if (!stock || !stock->FindTableToClean(table, chair) || !table || chair < 0) return S::Failure;
    table->ReserveTableToClean(chair);
    CurrentTable.SetValue(table);
    CurrentChairIndex.SetValue(chair);
    return S::Success;
}

}  // namespace cafe
