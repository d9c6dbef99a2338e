#pragma once
// Orders the current drink at the desk once the customer is the desk's customer and someone
// serves there; succeeds while that drink is already the desk's order.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerMakeOrder : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerMakeOrder>& f);
    void OnAwake() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedInteractableType TargetCashierDeskType;
    VQSharedRecipeTypeList PurchaseFrontRecipe;
    eng::bt::SharedInt CurrentFrontRecipe;

private:
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
