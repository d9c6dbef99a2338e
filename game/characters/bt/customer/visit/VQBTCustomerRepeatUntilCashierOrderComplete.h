#pragma once
// Reruns its child until every drink was ordered and the last run succeeded.
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/bt/customer/visit/VQBTRepeatDecorator.h"

namespace cafe {

class VQBTCustomerRepeatUntilCashierOrderComplete : public VQBTRepeatDecorator {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerRepeatUntilCashierOrderComplete>& f);
    bool CanExecute() const override;
    VQSharedRecipeTypeList PurchaseFrontRecipe;
    eng::bt::SharedInt CurrentFrontRecipe{0};
};

}  // namespace cafe
