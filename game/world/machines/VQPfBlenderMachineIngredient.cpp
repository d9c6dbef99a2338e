#include "game/world/machines/VQPfBlenderMachineIngredient.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfBlenderMachineIngredient::DestroySelf(float delay, float durationEffect) {}

void VQPfBlenderMachineIngredient::MoveTo(eng::Vector3 worldPosition, bool applyGravityAtArrival) {}

void VQPfBlenderMachineIngredient::RotateRandomly() {}

void VQPfBlenderMachineIngredient::AddRandomTorque() {}

void VQPfBlenderMachineIngredient::ApplyGravity(bool apply) {}

void VQPfBlenderMachineIngredient::StartRotateOnCenter(eng::Vector3 center, float rotateSpeed,
                                                       float duration) {}

void VQPfBlenderMachineIngredient::Cleanup() {}

void VQPfBlenderMachineIngredient::_KillTween() {}

void VQPfBlenderMachineIngredient::Awake() {}

void VQPfBlenderMachineIngredient::Update() {}

void VQPfBlenderMachineIngredient::OnDestroy() {}

}  // namespace cafe
