#include "game/world/trash/VQPfTrashCan.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfTrashCan::OpenTrashCan(bool withEffect) {}

void VQPfTrashCan::CloseTrashCan(bool withEffect) {}

void VQPfTrashCan::_OnAwake() {}

}  // namespace cafe
