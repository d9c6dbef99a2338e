#include "game/world/desks/VQPfPosDeviceBase.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfPosDeviceBase::GetMoneyGuidePoint_Total() -> eng::Transform* {
    return {};
}

auto VQPfPosDeviceBase::GetMoneyGuidePoint_Change() -> eng::Transform* {
    return {};
}

}  // namespace cafe
