#pragma once
// The city's spawn-and-exit pairs for walk-in customers; only pairs with both points are kept.
#include <vector>

#include "engine/core/Component.h"
#include "game/world/links/IVQNPCSpawnPoints.h"

namespace cafe {

class VQNPCSpawnPoints : public eng::Component, public IVQNPCSpawnPoints {
    ENG_DESIGNER_ACCESS;

public:
    int GetSpawnCount() const { return int(_spawnPointsCache.size()); }
    const VQNPCSpawnPointInfo* GetSpawnPointAt(int index) const;
    const VQNPCSpawnPointInfo* GetRandomSpawnPoint() const override;

    void SetSpawnPoints(std::vector<VQNPCSpawnPointInfo> points);

protected:
    void Awake() override { _BuildCache(); }

private:
    void _BuildCache();

    std::vector<VQNPCSpawnPointInfo> _spawnPoints;
    std::vector<VQNPCSpawnPointInfo> _spawnPointsCache;
};

}  // namespace cafe
