/*
 * Hands a finished label back without waiting, whatever delay or effect time is passed.
 */
#include "game/ui/banners/VQPfUIInfoLabelBase.h"

#include "engine/core/GameObject.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void VQPfUIInfoLabelBase::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
