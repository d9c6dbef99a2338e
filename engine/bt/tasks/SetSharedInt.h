#pragma once
// Copies `targetValue` into `targetVariable`; fails when `targetVariable` is unset.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"

namespace eng::bt {

class SetSharedInt : public Action {
public:
    static void DescribeFields(FieldBinder<SetSharedInt>& f);
    TaskStatus OnUpdate() override;

    SharedInt targetValue{0};
    SharedInt targetVariable;
};

}  // namespace eng::bt
