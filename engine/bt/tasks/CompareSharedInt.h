#pragma once
// Succeeds when `variable` compares to `compareTo` as `comparison` says (EqualTo by default).
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"

namespace eng::bt {

class CompareSharedInt : public Conditional {
public:
    enum class Comparison {
        LessThan = 0,
        LessThanOrEqualTo = 1,
        EqualTo = 2,
        NotEqualTo = 3,
        GreaterThanOrEqualTo = 4,
        GreaterThan = 5,
    };

    static void DescribeFields(FieldBinder<CompareSharedInt>& f);
    TaskStatus OnUpdate() override;

    SharedInt variable;
    SharedInt compareTo{0};
    Comparison comparison = Comparison::EqualTo;
};

}  // namespace eng::bt
