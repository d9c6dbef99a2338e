#pragma once
// Succeeds while the cafe's front door is within 10 m and 90 degrees either side of the
// customer's heading.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerIsCafeWithinSight : public eng::bt::Conditional {
public:
    eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace cafe
