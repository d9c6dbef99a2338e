#include "content/world/tables/TableTemplate.h"

namespace cafe::content {

// Template 11501: a round bistro table on a pedestal, a chair on either side.
eng::GameObject* BuildVQPfTableTableAnd2Chair(eng::Transform* parent) {
    using P = eng::PrimitiveType;
    constexpr float kDiameter = 0.9f;
    constexpr float kChair = 0.66f;
    const TableLook look{
        VQObjectPoolItemType::VQPfTableTableAnd2Chair,
        VQInteractableType::VQType::Table_TableAnd2Chair,
        {kDiameter, kTableHeight, kDiameter},
        {kDiameter + 0.3f, 2 * kChair + 0.5f},
        {{P::Cylinder, {0, 0.015f, 0}, {0.5f, 0.03f, 0.5f}, "Dark"},
         {P::Cylinder, {0, kTableHeight * 0.5f, 0}, {0.07f, kTableHeight - 0.04f, 0.07f}, "Metal"},
         {P::Cylinder, {0, kTableHeight - 0.02f, 0}, {kDiameter, 0.04f, kDiameter}, "WoodLight"},
         {P::Cylinder,
          {0, kTableHeight - 0.045f, 0},
          {kDiameter - 0.04f, 0.01f, kDiameter - 0.04f},
          "WoodDark"}},
        // The busser's spots stand clear of the table's carved outline (its half width and a
        // walker's radius), or no walker can reach them.
        {{{0, 0, -kChair}, 0, {0, kTableHeight, -0.2f}, {0.9f, 0, -0.45f}},
         {{0, 0, kChair}, 180, {0, kTableHeight, 0.2f}, {-0.9f, 0, 0.45f}}},
    };
    return BuildTable(parent, look);
}

}  // namespace cafe::content
