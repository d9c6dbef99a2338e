// The city's navigation bake from its own sources, and a path across the block: from the far
// pavement's west end, over the road, through the door to the back of the staff zone.
#include <benchmark/benchmark.h>

#include "content/core/CoreContent.h"
#include "content/world/city/CityNavigation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshSource.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"

namespace {

using namespace cafe;

eng::GameObject* BuildCity() {
    eng::Engine::Reset();
    content::RegisterCoreContent();
    eng::GameObject* root =
        eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1));
    if (auto* city = root ? root->GetComponent<VQPfCity>() : nullptr) city->Cafe()->SetSection(3);
    return root;
}

void CityBake(benchmark::State& state) {
    eng::GameObject* root = BuildCity();
    for (auto _ : state) {
        auto data = eng::NavMeshData::Build(content::city::CityAgentSettings(),
                                            eng::NavMeshSource::CollectUnder(root->transform()));
        benchmark::DoNotOptimize(data);
    }
    eng::Engine::Shutdown();
}

void CityPathAcross(benchmark::State& state) {
    eng::GameObject* root = BuildCity();
    eng::NavMesh::AddNavMeshData(root->GetComponent<VQPfCity>()->navMeshData());
    eng::NavMeshPath path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            eng::NavMesh::CalculatePath({-28, 0, -20}, {-3, 0, 3.f}, eng::NavMesh::AllAreas, path));
    }
    eng::Engine::Shutdown();
}

}  // namespace

BENCHMARK(CityBake)->Unit(benchmark::kMillisecond);
BENCHMARK(CityPathAcross)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
