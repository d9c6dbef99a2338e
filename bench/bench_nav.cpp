// Path and nearest-point queries and crowd updates on a 60 m square floor with 150 obstacles.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"

namespace {

using namespace eng;

void BuildLevel() {
    Engine::Reset();
    Random::InitState(11);
    auto* floor = GameObject::Create("floor");
    floor->transform()->SetPosition({0, -0.1f, 0});
    floor->AddComponent<NavMeshSource>()->SetBox({60, 0.2f, 60});
    for (int i = 0; i < 150; ++i) {
        auto* go = GameObject::Create("block");
        go->transform()->SetPosition({Random::Range(-28.f, 28.f), 0.5f, Random::Range(-28.f, 28.f)});
        auto* s = go->AddComponent<NavMeshSource>();
        s->SetBox({Random::Range(0.5f, 1.5f), 1, Random::Range(0.5f, 1.5f)});
        s->SetArea(NavMesh::kNotWalkable);
    }
    GameObject::Create("surface")->AddComponent<NavMeshSurface>()->BuildNavMesh();
}

void PathQuery(benchmark::State& state) {
    BuildLevel();
    NavMeshPath path;
    int i = 0;
    for (auto _ : state) {
        float z = float(i++ % 40) - 20.f;
        benchmark::DoNotOptimize(NavMesh::CalculatePath({-25, 0, z}, {25, 0, -z}, NavMesh::AllAreas, path));
    }
    Engine::Shutdown();
}
BENCHMARK(PathQuery);

void NearestPoint(benchmark::State& state) {
    BuildLevel();
    NavMeshHit hit;
    int i = 0;
    for (auto _ : state) {
        float x = float(i++ % 50) - 25.f;
        benchmark::DoNotOptimize(NavMesh::SamplePosition({x, 0.3f, x * 0.5f}, hit, 1.f));
    }
    Engine::Shutdown();
}
BENCHMARK(NearestPoint);

// One engine frame of range(0) agents walking to random destinations; with range(1), every
// agent's remaining distance is read each frame, as arrival rules do.
void CrowdUpdate(benchmark::State& state) {
    BuildLevel();
    Random::InitState(3);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        auto* go = GameObject::Create("agent");
        go->transform()->SetPosition({Random::Range(-25.f, 25.f), 0, Random::Range(-25.f, 25.f)});
        agents.push_back(go->AddComponent<NavMeshAgent>());
    }
    auto retarget = [&] {
        for (auto* a : agents) a->SetDestination({Random::Range(-25.f, 25.f), 0, Random::Range(-25.f, 25.f)});
    };
    retarget();
    const bool poll = state.range(1) != 0;
    int frame = 0;
    float sum = 0;
    for (auto _ : state) {
        // One engine frame: the navigation pass advances the crowd and writes the transforms.
        Engine::Instance().Step(1.0 / 60.0);
        if (poll) {
            for (auto* a : agents) sum += a->remainingDistance();
        }
        if (++frame % 600 == 0) {
            state.PauseTiming();
            retarget();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(sum);
    Engine::Shutdown();
}
BENCHMARK(CrowdUpdate)->ArgNames({"agents", "poll"})->Args({25, 0})->Args({25, 1})->Args({100, 0})->Args({100, 1});

}  // namespace

BENCHMARK_MAIN();
