/*
 * Marks the curve holder as started; nothing is loaded here.
 */
#include "game/core/hub/AnimationCurveManager.h"

namespace cafe {

void AnimationCurveManager::Initialize() {
    _status = ManagerStatus::Started;
}

}  // namespace cafe
