#pragma once
// The hub's vibration service. This base vibrates nothing; the effects subsystem supplies it.
#include "engine/core/Component.h"
#include "game/core/hub/IGameManager.h"

namespace cafe {

class HapticManager : public eng::Component, public IGameManager {
public:
    ManagerStatus status() const override { return _status; }
    void Initialize() override { _status = ManagerStatus::Started; }

    virtual void HapticStopAll() {}
    virtual void HapticsLevelFail() {}
    virtual void HapticLightImpact() {}

protected:
    ManagerStatus _status = ManagerStatus::Shutdown;
};

}  // namespace cafe
