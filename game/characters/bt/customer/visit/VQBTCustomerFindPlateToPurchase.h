#pragma once
// Finds a plate with a wait line for the current good on the shopping list.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerFindPlateToPurchase : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerFindPlateToPurchase>& f);
    void OnAwake() override { _npc = GetComponent<VQPfNPCBase>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedRecipeTypeList PurchaseRecipes;
    eng::bt::SharedInt CurrentRecipe;
    VQSharedInteractableObject CurrentPurchasePlate;

private:
    eng::Ref<VQPfNPCBase> _npc;
};

}  // namespace cafe
