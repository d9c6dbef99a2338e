#pragma once
// An empty registry kept for the hub's start order.
#include "engine/core/Component.h"
#include "game/core/hub/IGameManager.h"

namespace cafe {

class PrefabManager : public eng::Component, public IGameManager {
public:
    ManagerStatus status() const override { return _status; }
    void Initialize() override { _status = ManagerStatus::Started; }
    void _Initialize() {}
    bool IsInitialized() const { return _bInitialized; }

private:
    ManagerStatus _status = ManagerStatus::Shutdown;
    bool _bInitialized = false;
};

}  // namespace cafe
