#pragma once
// Copies `targetValue` into `targetVariable`; fails when `targetVariable` is unset.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"

namespace eng::bt {

class SetSharedFloat : public Action {
public:
    static void DescribeFields(FieldBinder<SetSharedFloat>& f);
    TaskStatus OnUpdate() override;

    SharedFloat targetValue{0.f};
    SharedFloat targetVariable;
};

}  // namespace eng::bt
