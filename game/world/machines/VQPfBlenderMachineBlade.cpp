#include "game/world/machines/VQPfBlenderMachineBlade.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfBlenderMachineBlade::StartRotation() {}

void VQPfBlenderMachineBlade::StopRotation() {}

void VQPfBlenderMachineBlade::_KillTween() {}

void VQPfBlenderMachineBlade::Awake() {}

void VQPfBlenderMachineBlade::OnDestroy() {}

}  // namespace cafe
