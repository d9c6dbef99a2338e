#pragma once
// Copies `targetValue` into `targetVariable`; fails when `targetVariable` is unset.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"

namespace eng::bt {

class SetSharedVector3 : public Action {
public:
    static void DescribeFields(FieldBinder<SetSharedVector3>& f);
    TaskStatus OnUpdate() override;

    SharedVector3 targetValue{Vector3{0}};
    SharedVector3 targetVariable;
};

}  // namespace eng::bt
