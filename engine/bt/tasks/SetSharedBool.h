#pragma once
// Copies `targetValue` into `targetVariable`; fails when `targetVariable` is unset.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"

namespace eng::bt {

class SetSharedBool : public Action {
public:
    static void DescribeFields(FieldBinder<SetSharedBool>& f);
    TaskStatus OnUpdate() override;

    SharedBool targetValue{false};
    SharedBool targetVariable;
};

}  // namespace eng::bt
