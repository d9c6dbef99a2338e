#include "game/world/machines/VQPfBlenderMachineLid.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfBlenderMachineLid::OpenLid(float duration) {}

void VQPfBlenderMachineLid::CloseLid(float duration) {}

void VQPfBlenderMachineLid::_KillTween() {}

void VQPfBlenderMachineLid::Awake() {}

void VQPfBlenderMachineLid::OnDestroy() {}

void VQPfBlenderMachineLid::_VerifyAwake() {}

void VQPfBlenderMachineLid::_MoveTo(eng::Vector3 position, eng::Quaternion rotation, float duration) {}

}  // namespace cafe
