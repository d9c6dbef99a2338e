/*
 * Turns the ordered type list into a map from type to rank; lookups read only that map, so a new
 * list takes effect once InitializeData runs.
 */
#include "game/data/static/VQStaticDataRaycastPriority.h"

namespace cafe {

void VQStaticDataRaycastPriority::InitializeData() {
    _priorityCache.clear();
    for (size_t i = 0; i < _priorityOrders.size(); ++i)
        _priorityCache[_priorityOrders[i]] = static_cast<int>(i) + 1;
}

int VQStaticDataRaycastPriority::GetPriorityOf(VQInteractableType::VQType type) const {
    auto it = _priorityCache.find(type);
    return it == _priorityCache.end() ? kUnlistedPriority : it->second;
}

}  // namespace cafe
