#pragma once
// Which object types win when several lie under the aiming marker: most important first.
#include <unordered_map>
#include <vector>

#include "game/data/static/VQStaticDataBase.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class VQStaticDataRaycastPriority : public VQStaticDataBase {
public:
    static constexpr int kUnlistedPriority = 9999999;

    void SetPriorityOrders(std::vector<VQInteractableType::VQType> orders) {
        _priorityOrders = std::move(orders);
    }
    const std::vector<VQInteractableType::VQType>& PriorityOrders() const { return _priorityOrders; }

    // Rebuilds the cache; a type listed twice keeps its later position.
    void InitializeData() override;
    // Position + 1 (1 is the first), or 9999999 when not listed.
    int GetPriorityOf(VQInteractableType::VQType type) const;

private:
    std::vector<VQInteractableType::VQType> _priorityOrders;
    std::unordered_map<VQInteractableType::VQType, int> _priorityCache;
};

}  // namespace cafe
