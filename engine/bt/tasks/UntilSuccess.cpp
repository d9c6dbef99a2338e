/*
 * Permits another run for any child status but Success, Failure included.
 */
#include "engine/bt/tasks/UntilSuccess.h"

namespace eng::bt {

bool UntilSuccess::CanExecute() const {
    return _childStatus != TaskStatus::Success;
}

}  // namespace eng::bt
