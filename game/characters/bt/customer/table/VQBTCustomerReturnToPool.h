#pragma once
// Ends the visit: the customer manager forgets the customer and pools it.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerReturnToPool : public eng::bt::Action {
public:
    eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace cafe
