#pragma once
// Succeeds when some box is waiting to be carried; reservations are not looked at.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTStockClerkHasContainerBox : public eng::bt::Conditional {
public:
    eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace cafe
