#pragma once
// The city's baked walkable area: the agent the city is baked for, and the bake itself, made once
// per process from a city's own navigation sources with its largest section shown.
#include <memory>

#include "engine/nav/NavMeshData.h"

namespace eng {
class Transform;
}

namespace cafe::content::city {

eng::NavMeshBuildSettings CityAgentSettings();
// Bakes the tree under `cityRoot` the first time; later calls give that same data.
std::shared_ptr<const eng::NavMeshData> CityNavMeshData(const eng::Transform* cityRoot);

}  // namespace cafe::content::city
