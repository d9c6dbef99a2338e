#pragma once
// Succeeds when `variable` holds a live object.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"

namespace eng::bt {

class SharedObjectIsNotNull : public Conditional {
public:
    static void DescribeFields(FieldBinder<SharedObjectIsNotNull>& f);
    TaskStatus OnUpdate() override;

    SharedObject variable;
};

}  // namespace eng::bt
