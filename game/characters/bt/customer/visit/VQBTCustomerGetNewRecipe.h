#pragma once
// Chooses what the customer will buy when it wants nothing yet: goods for the plates, drinks
// for the front desk with the shortest line, whose type the customer keeps.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {

class VQBTCustomerGetNewRecipe : public eng::bt::Conditional {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerGetNewRecipe>& f);
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedRecipeTypeList PurchaseRecipes;
    VQSharedRecipeTypeList PurchaseFrontRecipes;

private:
    eng::Ref<VQGameManager> _gameManager;
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
