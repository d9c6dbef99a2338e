#include "content/world/tables/TableTemplate.h"

namespace cafe::content {

// Template 11501: a round bistro table on a pedestal, a chair on either side.
eng::GameObject* BuildVQPfTableTableAnd2Chair(eng::Transform* parent) {
    constexpr float kDiameter = 0.9f;
    constexpr float kChair = 0.66f;
    const TableLook look{
        VQObjectPoolItemType::VQPfTableTableAnd2Chair,
        VQInteractableType::VQType::Table_TableAnd2Chair,
        {kDiameter, kTableHeight, kDiameter},
        {kDiameter + 0.3f, 2 * kChair + 0.5f},
        "BistroTable",
        // The busser's spots stand clear of the table's carved outline (its half width and a
        // walker's radius), or no walker can reach them.
        {{{0, 0, -kChair}, 0, {0, kTableHeight, -0.2f}, {0.9f, 0, -0.45f}},
         {{0, 0, kChair}, 180, {0, kTableHeight, 0.2f}, {-0.9f, 0, 0.45f}}},
    };
    return BuildTable(parent, look);
}

}  // namespace cafe::content
