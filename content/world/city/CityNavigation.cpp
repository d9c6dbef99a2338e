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
    // Tile edges fall 6 m apart from the ground's corner: with 6.4 m one ran a voxel behind the
    // eroded edge of the counter line, and the strip left there joined the room only at its end.
    s.tileSize = 60;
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
