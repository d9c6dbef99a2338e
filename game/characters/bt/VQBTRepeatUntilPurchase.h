/*
 * Each finished child run raises a counter and stores the child's status, and OnEnd wipes both, so
 * a later run of the same decorator starts from zero and Inactive.
 */
#pragma once
// Reruns its child until the shopping index has passed the list.
#include "engine/bt/Decorator.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/VQSharedTypes.h"

namespace cafe {

class VQBTRepeatUntilPurchase : public eng::bt::Decorator {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTRepeatUntilPurchase>& f);
    bool CanExecute() const override;
    void OnChildExecuted(eng::bt::TaskStatus childStatus) override {
        ++executionCount;
        executionStatus = childStatus;
    }
    void OnEnd() override {
        executionCount = 0;
        executionStatus = eng::bt::TaskStatus::Inactive;
    }
    // Counts child runs since the last OnEnd, whether they succeeded or failed.
    int executionCount = 0;
    eng::bt::TaskStatus executionStatus = eng::bt::TaskStatus::Inactive;
    VQSharedRecipeTypeList PurchaseRecipes;
    eng::bt::SharedInt CurrentRecipe{0};
};

}  // namespace cafe
