/*
 * Filters the given points into a cache and answers both lookups from that cache alone, so the
 * list must be set, or Awake run, before a lookup can find anything.
 */
#include "game/characters/npc/VQNPCSpawnPoints.h"

#include "engine/core/Transform.h"
#include "game/core/helpers/RandomGenerator.h"

namespace cafe {

void VQNPCSpawnPoints::SetSpawnPoints(std::vector<VQNPCSpawnPointInfo> points) {
    _spawnPoints = std::move(points);
    _BuildCache();
}

void VQNPCSpawnPoints::_BuildCache() {
    _spawnPointsCache.clear();
    for (const auto& p : _spawnPoints) {
        if (p.SpawnPoint && p.ExitPoint) _spawnPointsCache.push_back(p);
    }
}

const IVQNPCSpawnPoints::VQNPCSpawnPointInfo* VQNPCSpawnPoints::GetSpawnPointAt(int index) const {
    if (index < 0 || index >= GetSpawnCount()) return nullptr;
    return &_spawnPointsCache[size_t(index)];
}

// Null when no complete pair exists. The drawn index still passes through the range check of
// GetSpawnPointAt.
const IVQNPCSpawnPoints::VQNPCSpawnPointInfo* VQNPCSpawnPoints::GetRandomSpawnPoint() const {
    if (_spawnPointsCache.empty()) return nullptr;
    return GetSpawnPointAt(RandomGenerator::Instance().GetRange(0, GetSpawnCount()));
}

}  // namespace cafe
