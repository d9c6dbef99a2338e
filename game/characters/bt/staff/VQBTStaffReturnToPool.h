#pragma once
// Hands the staff member back to the roster, which returns it to the pool.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTStaffReturnToPool : public eng::bt::Action {
public:
    eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace cafe
