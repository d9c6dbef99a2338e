#include "content/world/city/CityNavigation.h"

#include "engine/nav/NavMeshSource.h"

namespace cafe::content::city {

eng::NavMeshBuildSettings CityAgentSettings() {
    eng::NavMeshBuildSettings s;
    s.agentRadius = 0.3f;
    s.agentHeight = 1.8f;
    s.agentClimb = 0.3f;
    s.agentSlope = 40.f;
    s.voxelSize = 0.1f;
    s.voxelHeight = 0.05f;
    s.tileSize = 64;
    return s;
}

std::shared_ptr<const eng::NavMeshData> CityNavMeshData(const eng::Transform* cityRoot) {
    // Immutable once baked, and every city of the type is built the same.
    static std::shared_ptr<const eng::NavMeshData> baked;
    if (!baked && cityRoot)
        baked = eng::NavMeshData::Build(CityAgentSettings(), eng::NavMeshSource::CollectUnder(cityRoot));
    return baked;
}

}  // namespace cafe::content::city
