/*
 * Registers the runtime's node classes with TaskFactory by name, along with the enum variable type
 * that CompareSharedInt needs. A new built-in node needs its header included above and a Register
 * line in RegisterAll.
 */
#include "engine/bt/tasks/BuiltinTasks.h"

#include "engine/bt/TaskFactory.h"
#include "engine/bt/VariableTypes.h"
#include "engine/bt/tasks/CompareSharedBool.h"
#include "engine/bt/tasks/CompareSharedInt.h"
#include "engine/bt/tasks/Inverter.h"
#include "engine/bt/tasks/Parallel.h"
#include "engine/bt/tasks/ParallelSelector.h"
#include "engine/bt/tasks/Repeater.h"
#include "engine/bt/tasks/ReturnSuccess.h"
#include "engine/bt/tasks/Selector.h"
#include "engine/bt/tasks/Sequence.h"
#include "engine/bt/tasks/SetSharedBool.h"
#include "engine/bt/tasks/SetSharedFloat.h"
#include "engine/bt/tasks/SetSharedInt.h"
#include "engine/bt/tasks/SetSharedTransform.h"
#include "engine/bt/tasks/SetSharedVector3.h"
#include "engine/bt/tasks/SharedObjectIsNotNull.h"
#include "engine/bt/tasks/SharedObjectIsNull.h"
#include "engine/bt/tasks/UntilFailure.h"
#include "engine/bt/tasks/UntilSuccess.h"
#include "engine/bt/tasks/Wait.h"

namespace eng::bt {

void BuiltinTasks::RegisterAll() {
    using C = CompareSharedInt::Comparison;
    // Lets a literal name the comparison or give its number: "EqualTo" and "2" parse to the same
    // Value. An enumerator left out of this table could be given only by number. The int casts are
    // needed because a scoped enum does not convert by itself.
    VariableTypes::Register<C>("IntComparison", {{"LessThan", int(C::LessThan)},
                                                 {"LessThanOrEqualTo", int(C::LessThanOrEqualTo)},
                                                 {"EqualTo", int(C::EqualTo)},
                                                 {"NotEqualTo", int(C::NotEqualTo)},
                                                 {"GreaterThanOrEqualTo", int(C::GreaterThanOrEqualTo)},
                                                 {"GreaterThan", int(C::GreaterThan)}});
    // The name is a separate string, not derived from the class, so renaming a class leaves its
    // registered name unchanged.
    TaskFactory::Register<Sequence>("Sequence");
    TaskFactory::Register<Selector>("Selector");
    TaskFactory::Register<Parallel>("Parallel");
    TaskFactory::Register<ParallelSelector>("ParallelSelector");
    TaskFactory::Register<Repeater>("Repeater");
    TaskFactory::Register<UntilSuccess>("UntilSuccess");
    TaskFactory::Register<UntilFailure>("UntilFailure");
    TaskFactory::Register<Inverter>("Inverter");
    TaskFactory::Register<ReturnSuccess>("ReturnSuccess");
    TaskFactory::Register<Wait>("Wait");
    // CompareSharedInt's comparison field has the enum type registered above as IntComparison.
    TaskFactory::Register<CompareSharedBool>("CompareSharedBool");
    TaskFactory::Register<CompareSharedInt>("CompareSharedInt");
    TaskFactory::Register<SharedObjectIsNull>("SharedObjectIsNull");
    TaskFactory::Register<SharedObjectIsNotNull>("SharedObjectIsNotNull");
    // There is one setter class per value type, so source and target share a type at compile time
    // and no conversion happens at run time.
    TaskFactory::Register<SetSharedBool>("SetSharedBool");
    TaskFactory::Register<SetSharedInt>("SetSharedInt");
    TaskFactory::Register<SetSharedFloat>("SetSharedFloat");
    TaskFactory::Register<SetSharedTransform>("SetSharedTransform");
    TaskFactory::Register<SetSharedVector3>("SetSharedVector3");
}

}  // namespace eng::bt
