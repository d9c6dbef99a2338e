// Path and nearest-point queries and crowd updates on a 60 m square floor with 150 obstacles.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavWorld.h"

namespace {

using namespace eng;

// Returns the placed mesh.
NavWorld::Instance* BuildLevel() {
    Engine::Reset();
    // A fixed seed, set before the first draw, gives every benchmark here the same blocks, which
    // is what makes PathQuery and PathQueryBare comparable.
    Random::InitState(11);
    auto* floor = GameObject::Create("floor");
    // The box is 0.2 high and centred at -0.1, so the floor's top lies at y = 0, the height the
    // path ends use.
    floor->transform()->SetPosition({0, -0.1f, 0});
    floor->AddComponent<NavMeshSource>()->SetBox({60, 0.2f, 60});
    for (int i = 0; i < 150; ++i) {
        auto* go = GameObject::Create("block");
        // Blocks 1 high centred at 0.5 stand on the floor. The furthest edge is 28 + 0.75 = 28.75,
        // inside the floor's edge at 30. Braces evaluate left to right, so x is drawn before z and
        // the layout does not depend on the compiler.
        go->transform()->SetPosition({Random::Range(-28.f, 28.f), 0.5f, Random::Range(-28.f, 28.f)});
        auto* s = go->AddComponent<NavMeshSource>();
        s->SetBox({Random::Range(0.5f, 1.5f), 1, Random::Range(0.5f, 1.5f)});
        // Marks the block as an obstacle, so that its top does not become more floor.
        s->SetArea(NavMesh::kNotWalkable);
    }
    // Collects the sources as they stand now, so the floor and blocks must all be placed and sized
    // before this.
    auto data = NavMeshData::Build(NavMeshBuildSettings{}, NavMeshSource::CollectAll());
    return NavWorld::Get().Find(NavMesh::AddNavMeshData(data).id);
}

// With PathEnd this gives 40 distinct pairs that cross the floor: i = 0 runs from z = -20 to 20, i
// = 20 straight along z = 0, i = 39 from 19 to -19, and i = 40 repeats the first.
Vector3 PathStart(int i) {
    return {-25, 0, float(i % 40) - 20.f};
}
Vector3 PathEnd(int i) {
    return {25, 0, 20.f - float(i % 40)};
}

void PathQuery(benchmark::State& state) {
    BuildLevel();
    NavMeshPath path;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NavMesh::CalculatePath(PathStart(i), PathEnd(i), NavMesh::AllAreas, path));
        ++i;
    }
    Engine::Shutdown();
}
BENCHMARK(PathQuery);

// The same paths straight from Detour, end polygons found beforehand: the floor under PathQuery.
void PathQueryBare(benchmark::State& state) {
    NavWorld::Instance* inst = BuildLevel();
    // A default filter lets every polygon flag through and costs all areas alike.
    dtQueryFilter filter;
    // Half sizes of the search box: 2 to each side and 4 up and down.
    const float extents[3] = {2, 4, 2};
    struct Ends {
        dtPolyRef from = 0, to = 0;
        float a[3], b[3];
    };
    std::vector<Ends> ends(40);
    for (int i = 0; i < 40; ++i) {
        Vector3 a = PathStart(i), b = PathEnd(i);
        // Writes both the polygon and the point moved onto it, which the timed queries take as
        // their ends. Passing &a.x relies on x, y and z lying next to each other as floats.
        inst->query->findNearestPoly(&a.x, extents, &filter, &ends[size_t(i)].from, ends[size_t(i)].a);
        inst->query->findNearestPoly(&b.x, extents, &filter, &ends[size_t(i)].to, ends[size_t(i)].b);
    }
    // The buffers are allocated once, outside the timing. Their room, 512 polygons and 512 corners
    // of three floats, must match the limits passed to Detour below.
    std::vector<dtPolyRef> polys(512);
    std::vector<float> corners(512 * 3);
    int i = 0;
    for (auto _ : state) {
        const Ends& e = ends[size_t(i++ % 40)];
        int npolys = 0, ncorners = 0;
        // The first call finds the corridor of polygons, the second pulls it tight into corner
        // points. The corner flags and polygon references are optional outputs and are left out.
        inst->query->findPath(e.from, e.to, e.a, e.b, &filter, polys.data(), &npolys, 512);
        inst->query->findStraightPath(e.a, e.b, polys.data(), npolys, corners.data(), nullptr, nullptr,
                                      &ncorners, 512);
        benchmark::DoNotOptimize(ncorners);
    }
    Engine::Shutdown();
}
BENCHMARK(PathQueryBare);

void NearestPoint(benchmark::State& state) {
    BuildLevel();
    NavMeshHit hit;
    int i = 0;
    for (auto _ : state) {
        // Sweeps x from -25 to 24 and z from -12.5 to 12, at 0.3 above the floor's top.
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
    // Seeded again after the level, so runs with the same agent count have the same starts and
    // destinations whether or not they poll.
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
            for (auto* a : agents)
                sum += a->remainingDistance();
        }
        // Every 600 frames, 10 s of play, the agents get new destinations so the crowd keeps
        // walking. The counter is raised first, so this does not fire on the opening frame, and
        // the calls are kept out of the timing.
        if (++frame % 600 == 0) {
            state.PauseTiming();
            retarget();
            state.ResumeTiming();
        }
    }
    // Using the sum keeps the compiler from dropping the distance reads.
    benchmark::DoNotOptimize(sum);
    Engine::Shutdown();
}
// For each crowd size, the gap between poll 1 and poll 0 is the cost of the reads.
BENCHMARK(CrowdUpdate)
    ->ArgNames({"agents", "poll"})
    ->Args({25, 0})
    ->Args({25, 1})
    ->Args({100, 0})
    ->Args({100, 1});

}  // namespace

BENCHMARK_MAIN();
