#pragma once
// Succeeds when `variable` equals `compareTo`.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"

namespace eng::bt {

class CompareSharedBool : public Conditional {
public:
    static void DescribeFields(FieldBinder<CompareSharedBool>& f);
    TaskStatus OnUpdate() override;

    SharedBool variable;
    SharedBool compareTo{false};
};

}  // namespace eng::bt
