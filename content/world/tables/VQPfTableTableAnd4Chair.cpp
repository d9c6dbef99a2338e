#include "content/world/tables/TableTemplate.h"

namespace cafe::content {

// Template 11502: a square family table on four legs, a chair on each side. The four trays lie
// clear of one another.
eng::GameObject* BuildVQPfTableTableAnd4Chair(eng::Transform* parent) {
    constexpr float kSide = 1.15f;
    constexpr float kChair = 0.82f;
    constexpr float kFood = 0.4f;
    constexpr float kSpot = 1.0f;
    const TableLook look{
        VQObjectPoolItemType::VQPfTableTableAnd4Chair,
        VQInteractableType::VQType::Table_TableAnd4Chair,
        {kSide, kTableHeight, kSide},
        {2 * kChair + 0.5f, 2 * kChair + 0.5f},
        "FamilyTable",
        // Chairs south, east, north and west; each busser spot by the corner to the chair's right,
        // out past the table's carved outline (its half side and a walker's radius) so that
        // walkers can reach it.
        {{{0, 0, -kChair}, 0, {0, kTableHeight, -kFood}, {0.68f, 0, -kSpot}},
         {{kChair, 0, 0}, 270, {kFood, kTableHeight, 0}, {kSpot, 0, 0.68f}},
         {{0, 0, kChair}, 180, {0, kTableHeight, kFood}, {-0.68f, 0, kSpot}},
         {{-kChair, 0, 0}, 90, {-kFood, kTableHeight, 0}, {-kSpot, 0, -0.68f}}},
    };
    return BuildTable(parent, look);
}

}  // namespace cafe::content
