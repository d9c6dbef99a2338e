/*
 * Prices a pack with one table lookup and no quantity. A missing table gives 0, the same number a
 * free pack would give.
 */
#include "game/orderapp/service/VQPfUIOrderAppPageServiceServiceItemExpansionPack.h"

#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataOrderAppService.h"

namespace cafe {

int VQPfUIOrderAppPageServiceServiceItemExpansionPack::_CalculateEnergyPrice() const {
    if (!VQStaticData::HasInstance()) return 0;
    const VQStaticDataOrderAppService* table = VQStaticData::Instance()->OrderAppService();
    return table ? table->UsageEnergyOf(_orderAppServiceType) : 0;
}

}  // namespace cafe
