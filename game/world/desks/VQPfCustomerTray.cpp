#include "game/world/desks/VQPfCustomerTray.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfCustomerTray::DestroySelf(float delay, float durationEffect) {}

void VQPfCustomerTray::PushItem(VQPfInteractableObjectBase* item, bool withEffect) {}

void VQPfCustomerTray::SetInteractable(bool interactable) {}

auto VQPfCustomerTray::HasItems() const -> bool {
    return {};
}

auto VQPfCustomerTray::PeekAllFoods() const -> std::vector<VQPfInteractableObjectBase*> {
    return {};
}

auto VQPfCustomerTray::PopupAllFoods() -> std::vector<VQPfInteractableObjectBase*> {
    return {};
}

auto VQPfCustomerTray::PopupRandomFood() -> VQPfInteractableObjectBase* {
    return {};
}

void VQPfCustomerTray::DOLocalReset(bool move, bool rotate, bool withEffect) {}

void VQPfCustomerTray::ShowShowupEffect() {}

void VQPfCustomerTray::TryToShowTutorialHandForClick() {}

void VQPfCustomerTray::Cleanup() {}

void VQPfCustomerTray::Awake() {}

void VQPfCustomerTray::OnDestroy() {}

auto VQPfCustomerTray::_VerifyAwake() -> bool {
    return {};
}

void VQPfCustomerTray::_KillTween() {}

void VQPfCustomerTray::_OnClickObject(eng::Collider* collider) {}

}  // namespace cafe
