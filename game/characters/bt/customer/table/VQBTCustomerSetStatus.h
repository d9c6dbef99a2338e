/*
 * Pairs a source status with a target variable of the same type and holds no customer reference.
 */
#pragma once
// Writes a customer status into a variable.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerSetStatus : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerSetStatus>& f);
    eng::bt::TaskStatus OnUpdate() override;
    // Only the source goes back to Stroll; storeResult is left as it was.
    void OnReset() override { statusValue.MakeLocal(VQCustomerStatus::Stroll); }
    VQSharedCustomerStatus statusValue;
    VQSharedCustomerStatus storeResult;
};

}  // namespace cafe
