#pragma once
// Succeeds while the customer has drinks to order.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerHasRecipeToOrder : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerHasRecipeToOrder>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedRecipeTypeList PurchaseFrontRecipe;
    eng::bt::SharedInt CurrentFrontRecipe;
};

}  // namespace cafe
