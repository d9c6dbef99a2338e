/*
 * Prices the clean-up from the box record as it stands at the call, with no stored count. The id
 * list and the price share EmptyBoxes, so the price counts just the ids that its skipHeld form
 * returns.
 */
#include "game/orderapp/service/VQPfUIOrderAppPageServiceServiceItemCleanupEmptyBox.h"

#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataOrderAppService.h"
#include "game/orderapp/shell/OrderAppLookup.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {

std::vector<uint64_t> VQPfUIOrderAppPageServiceServiceItemCleanupEmptyBox::EmptyBoxes(
    ArchiveCityDataWrapper& city, bool skipHeld) {
    std::vector<uint64_t> boxes = city.StockContainerBox().GetContainerBoxes(false, true);
    if (!skipHeld || !VQGameManager::HasInstance()) return boxes;
    const VQGameManager* cafe = VQGameManager::Instance();
    std::vector<uint64_t> kept;
    for (uint64_t id : boxes) {
        if (!cafe->ContainerBox_IsHeldByStaff(id)) kept.push_back(id);
    }
    return kept;
}

int VQPfUIOrderAppPageServiceServiceItemCleanupEmptyBox::_CalculateEnergyPrice() const {
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    // The manager is required here although EmptyBoxes can run without it: unfiltered, the carried
    // boxes would be charged too.
    if (!VQStaticData::HasInstance() || !VQGameManager::HasInstance() || !city) return 0;
    const VQStaticDataOrderAppService* table = VQStaticData::Instance()->OrderAppService();
    if (!table) return 0;
    // With 3 energy per box and five empty boxes, two of them carried, the price is 3 * 3 = 9.
    return table->UsageEnergyOf(_orderAppServiceType) * int(EmptyBoxes(*city, true).size());
}

}  // namespace cafe
