#pragma once
// Designer access for the table templates: the chair pairs of a table and the points and
// obstacles of each chair, which the game keeps private.
#include <utility>
#include <vector>

#include "game/world/tables/VQPfTableBase.h"
#include "game/world/tables/VQPfTableChairBase.h"

template <>
struct eng::Designer<struct TableContentTag> {
    static void SetChair(cafe::VQPfTableChairBase& chair, eng::Transform* sitting, eng::Transform* cleaning,
                         eng::Transform* obstacles) {
        chair._sittingPoint = sitting;
        chair._cleaningPoint = cleaning;
        chair._rootNavMeshObstacle = obstacles;
    }
    static void AddChairPair(cafe::VQPfTableBase& table, eng::Transform* foodPoint,
                             cafe::VQPfTableChairBase* chair) {
        table._allChairs.push_back({foodPoint, chair});
    }
    // What the load-time check reads back.
    static const std::vector<cafe::VQPfTableBase::_VQChairPair>& Chairs(const cafe::VQPfTableBase& table) {
        return table._allChairs;
    }
    static eng::Transform* ObstacleRoot(const cafe::VQPfTableChairBase& chair) {
        return chair._rootNavMeshObstacle.Get();
    }
};

namespace cafe::content {
using TableDesigner = eng::Designer<TableContentTag>;
}  // namespace cafe::content
