#pragma once
// Succeeds while the cafe has something a customer can buy.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerHasRecipeToPurchase : public eng::bt::Conditional {
public:
    eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace cafe
