/*
 * Counts the child's finished runs and remembers the last status, which OnChildExecuted updates
 * after each run. The recipe list and the current index are shared variables, so other tasks can
 * change them between runs.
 */
#pragma once
// Reruns its child until every drink was ordered and the last run succeeded.
#include "engine/bt/Decorator.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerRepeatUntilCashierOrderComplete : public eng::bt::Decorator {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerRepeatUntilCashierOrderComplete>& f);
    bool CanExecute() const override;
    void OnChildExecuted(eng::bt::TaskStatus childStatus) override {
        ++executionCount;
        executionStatus = childStatus;
    }
    // Clears both, so a later start doesn't see the previous round's result.
    void OnEnd() override {
        executionCount = 0;
        executionStatus = eng::bt::TaskStatus::Inactive;
    }
    int executionCount = 0;
    eng::bt::TaskStatus executionStatus = eng::bt::TaskStatus::Inactive;
    VQSharedRecipeTypeList PurchaseFrontRecipe;
    eng::bt::SharedInt CurrentFrontRecipe{0};
};

}  // namespace cafe
