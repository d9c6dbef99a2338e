#pragma once
// Succeeds when some good the customer wants lies on a plate with a wait line, or when it wants
// drinks and its desk still has room in the line.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerCanGoIntoCafe : public eng::bt::Conditional {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerCanGoIntoCafe>& f);
    void OnStart() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedRecipeTypeList PurchaseRecipe;
    VQSharedRecipeTypeList PurchaseFrontRecipe;

private:
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
