/*
 * Reads both operands once per update, applies the chosen comparison and answers at once, never
 * with Running. The variable is the left operand: 3 against 5 succeeds for LessThan.
 */
#include "engine/bt/tasks/CompareSharedInt.h"

namespace eng::bt {

void CompareSharedInt::DescribeFields(FieldBinder<CompareSharedInt>& f) {
    f.Field("variable", &CompareSharedInt::variable);
    f.Field("compareTo", &CompareSharedInt::compareTo);
    f.Field("comparison", &CompareSharedInt::comparison);
}

TaskStatus CompareSharedInt::OnUpdate() {
    const int a = variable.GetValue();
    const int b = compareTo.GetValue();
    // Starts false so that a comparison number outside the six cases ends in Failure.
    bool r = false;
    switch (comparison) {
        case Comparison::LessThan:
            r = a < b;
            break;
        case Comparison::LessThanOrEqualTo:
            r = a <= b;
            break;
        case Comparison::EqualTo:
            r = a == b;
            break;
        case Comparison::NotEqualTo:
            r = a != b;
            break;
        case Comparison::GreaterThanOrEqualTo:
            r = a >= b;
            break;
        case Comparison::GreaterThan:
            r = a > b;
            break;
    }
    return r ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace eng::bt
