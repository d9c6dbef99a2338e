#pragma once
// The box clean-up card: its price is the service's energy per box times the empty delivery
// boxes that no staff member is carrying.
#include <cstdint>
#include <vector>

#include "game/orderapp/service/VQPfUIOrderAppPageServiceServiceItemBase.h"

namespace cafe {

class ArchiveCityDataWrapper;

class VQPfUIOrderAppPageServiceServiceItemCleanupEmptyBox : public VQPfUIOrderAppPageServiceServiceItemBase {
public:
    // The ids of the empty boxes in the record; with `skipHeld`, those a staff member carries are
    // left out (none is left out while the cafe hub is missing).
    static std::vector<uint64_t> EmptyBoxes(ArchiveCityDataWrapper& city, bool skipHeld);

protected:
    int _CalculateEnergyPrice() const override;
};

}  // namespace cafe
