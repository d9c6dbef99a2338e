#include "game/core/hub/AnimationCurveManager.h"

#include "engine/core/Log.h"

namespace cafe {

void AnimationCurveManager::Initialize() {
    // A flat curve leaves every stock item where it was dropped; say so once.
    if (PlaceStockInPlate.Evaluate(1.f) == PlaceStockInPlate.Evaluate(0.f)) {
        eng::Log::Warning(
            "[AnimationCurveManager] PlaceStockInPlate is flat; stock will not move onto plates");
    }
    _status = ManagerStatus::Started;
}

}  // namespace cafe
