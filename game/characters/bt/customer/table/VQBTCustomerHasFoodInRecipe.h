#pragma once
// Succeeds when the shopping list holds something to eat.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerHasFoodInRecipe : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerHasFoodInRecipe>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedRecipeTypeList PurchaseRecipes;
};

}  // namespace cafe
