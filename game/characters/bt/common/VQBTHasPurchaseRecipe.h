#pragma once
// Succeeds while the shopping list holds something.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTHasPurchaseRecipe : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTHasPurchaseRecipe>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedRecipeTypeList PurchaseRecipes;
};

}  // namespace cafe
