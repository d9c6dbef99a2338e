#pragma once
// Finds the trash can nearest the NPC among the chosen kinds.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTStaffFindNearestTrashCan : public eng::bt::Conditional {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTStaffFindNearestTrashCan>& f);
    eng::bt::TaskStatus OnUpdate() override;
    eng::bt::SharedBool IncludeOutdoorTrashCan{true};
    eng::bt::SharedBool IncludeIndoorTrashCan{true};
    VQSharedTrashCanBase StoreTrashCan;
};

}  // namespace cafe
