#pragma once
// Reruns its child until the shopping index has passed the list.
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/bt/customer/visit/VQBTRepeatDecorator.h"

namespace cafe {

class VQBTRepeatUntilPurchase : public VQBTRepeatDecorator {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTRepeatUntilPurchase>& f);
    bool CanExecute() const override;
    VQSharedRecipeTypeList PurchaseRecipes;
    eng::bt::SharedInt CurrentRecipe{0};
};

}  // namespace cafe
