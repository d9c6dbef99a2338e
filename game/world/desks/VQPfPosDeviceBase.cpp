/*
 * Gives both money guides the terminal's own transform, for terminals that have no separate
 * markers.
 */
#include "game/world/desks/VQPfPosDeviceBase.h"

#include "engine/core/Transform.h"

namespace cafe {

eng::Transform* VQPfPosDeviceBase::GetMoneyGuidePoint_Total() {
    return transform();
}

eng::Transform* VQPfPosDeviceBase::GetMoneyGuidePoint_Change() {
    return transform();
}

}  // namespace cafe
