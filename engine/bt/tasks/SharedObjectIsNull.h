#pragma once
// Succeeds when `variable` holds no live object (an unset field counts as null).
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"

namespace eng::bt {

class SharedObjectIsNull : public Conditional {
public:
    static void DescribeFields(FieldBinder<SharedObjectIsNull>& f);
    TaskStatus OnUpdate() override;

    SharedObject variable;
};

}  // namespace eng::bt
