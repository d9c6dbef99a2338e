#pragma once
// Copies `targetValue` into `targetVariable`; fails when `targetVariable` is unset.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"

namespace eng::bt {

class SetSharedTransform : public Action {
public:
    static void DescribeFields(FieldBinder<SetSharedTransform>& f);
    TaskStatus OnUpdate() override;

    SharedTransform targetValue;
    SharedTransform targetVariable;
};

}  // namespace eng::bt
