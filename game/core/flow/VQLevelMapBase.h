#pragma once
// Base of the level object loaded from the level folder. The director subsystem derives the
// cafe's level from it; this base prepares and starts with no stages.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/flow/VQJSONLevelData.h"

namespace cafe {

class ControllerGame;

class VQLevelMapBase : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    virtual bool PrepareLevel();
    virtual eng::Routine CoroutineStartLevel();
    bool IsLevelStarted() const { return _isLevelStarted; }
    virtual void Cleanup() {}

    eng::Ref<ControllerGame> _controller;
    std::shared_ptr<VQJSONLevelData> LevelData;
    bool _overrideLight = false;
    eng::Vector3 _directionalLightAngle{60, -40, 60};

protected:
    bool _isLevelStarted = false;
};

}  // namespace cafe
