/*
 * Follows one drink of the customer's list, chosen by an index shared with the other ordering
 * tasks.
 */
#pragma once
// Succeeds once the current drink was handed over.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerWaitUntilOrderComplete : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerWaitUntilOrderComplete>& f);
    void OnAwake() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedRecipeTypeList PurchaseFrontRecipe;
    // Position in PurchaseFrontRecipe, counted from 0; VQBTCustomerMakeOrder reads the same pair
    // of fields.
    eng::bt::SharedInt CurrentFrontRecipe;

private:
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
