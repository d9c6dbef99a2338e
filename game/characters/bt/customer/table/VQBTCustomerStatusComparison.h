/*
 * Declares a conditional whose only data are the two shared statuses it compares.
 */
#pragma once
// Succeeds when both variables hold the same customer status.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerStatusComparison : public eng::bt::Conditional {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerStatusComparison>& f);
    eng::bt::TaskStatus OnUpdate() override;
    // Both sides go back to the same value, so right after a reset the two statuses are equal.
    void OnReset() override {
        status1.MakeLocal(VQCustomerStatus::Stroll);
        status2.MakeLocal(VQCustomerStatus::Stroll);
    }
    VQSharedCustomerStatus status1;
    VQSharedCustomerStatus status2;
};

}  // namespace cafe
