#pragma once
// Designer curves reachable through the hub. PlaceStockInPlate eases a stock item onto its plate
// place; its default is flat, so content must assign the real curve.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "game/core/hub/IGameManager.h"

namespace cafe {

class AnimationCurveManager : public eng::Component, public IGameManager {
    ENG_DESIGNER_ACCESS;

public:
    ManagerStatus status() const override { return _status; }
    void Initialize() override;
    void _Initialize() {}
    bool IsInitialized() const { return _bInitialized; }

    eng::AnimationCurve PlaceStockInPlate = eng::AnimationCurve::Linear(0, 0, 1, 0);

private:
    ManagerStatus _status = ManagerStatus::Shutdown;
    bool _bInitialized = false;
};

}  // namespace cafe
