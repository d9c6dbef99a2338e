#include "game/world/desks/VQPfCustomerTrayTrash.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfCustomerTrayTrash::ShowTrashCoffeeCup(bool show) {}

void VQPfCustomerTrayTrash::ShowTrashGlassCup(bool show) {}

void VQPfCustomerTrayTrash::SetCashTip(float amount) {}

void VQPfCustomerTrayTrash::TryToShowTutorialHandForClick() {}

void VQPfCustomerTrayTrash::TryToClearTutorialHandForClick() {}

void VQPfCustomerTrayTrash::_OnAwake() {}

void VQPfCustomerTrayTrash::Cleanup() {}

void VQPfCustomerTrayTrash::Update() {}

}  // namespace cafe
