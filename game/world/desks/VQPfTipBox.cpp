#include "game/world/desks/VQPfTipBox.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfTipBox::AddTip(float tip, eng::Transform* moneyFrom, bool isByPlayer) {}

void VQPfTipBox::SetCurrentTip(float tip) {}

auto VQPfTipBox::IsVisible() const -> bool {
    return {};
}

void VQPfTipBox::ShowObject(bool bShow, bool withEffect) {}

void VQPfTipBox::ShowScaleEffect() {}

void VQPfTipBox::Cleanup() {}

auto VQPfTipBox::FillAmount() const -> float {
    return {};
}

void VQPfTipBox::_OnAwake() {}

void VQPfTipBox::_OnStart() {}

void VQPfTipBox::_OnDestroy() {}

void VQPfTipBox::_KillTween() {}

void VQPfTipBox::_RefreshFill() {}

}  // namespace cafe
