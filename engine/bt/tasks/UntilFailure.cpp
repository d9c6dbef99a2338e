/*
 * Gates the child on its last reported status; the Inactive set by OnStart lets the first run
 * through.
 */
#include "engine/bt/tasks/UntilFailure.h"

namespace eng::bt {

bool UntilFailure::CanExecute() const {
    return _childStatus != TaskStatus::Failure;
}

}  // namespace eng::bt
