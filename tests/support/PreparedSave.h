#pragma once
// A saved cafe written through the record classes, the way a day left it: stock on a bean shelf,
// a barista hired for the front desk, a full bean box, tray trash on a table, stock a customer
// held unpaid, a stock order not yet delivered and a temporary hire. Values are the fixture's own.
#include <cstdint>

#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {
class ArchiveCityDataWrapper;
}

namespace cafe::test {

struct PreparedSave {
    static constexpr uint64_t kShelfID = 2001;
    static constexpr int kBeansOnShelf = 4;
    static constexpr uint64_t kBoxID = 3001;
    static constexpr int kBeansInBox = 6;
    static constexpr uint64_t kTableID = 4001;
    static constexpr uint64_t kCustomerID = 77;
    static constexpr int kBeansHeldUnpaid = 2;
    static constexpr int kBoxesOrdered = 2;
    static constexpr DescriptorElement::VQStaffType kBarista = DescriptorElement::VQStaffType::Barista1;
    static constexpr DescriptorElement::VQStaffType kTemporary = DescriptorElement::VQStaffType::StockClerk1;
    static constexpr float kTemporaryHireSeconds = 3600;

    // Writes every record above into the cafe's records and saves each.
    static void Write(ArchiveCityDataWrapper& cafe);
};

}  // namespace cafe::test
