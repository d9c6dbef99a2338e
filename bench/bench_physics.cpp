// Ray casts, overlaps and one physics step against a level of 300 static boxes.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace eng;

// 300 boxes on a 60 m square, ten dynamic crates resting among them.
void BuildLevel(bool withBodies) {
    Engine::Reset();
    // The same seed each time, so every benchmark here meets the same 300 boxes.
    Random::InitState(7);
    for (int i = 0; i < 300; ++i) {
        auto* go = GameObject::Create("s");
        go->transform()->SetPosition({Random::Range(-30.f, 30.f), 0.5f, Random::Range(-30.f, 30.f)});
        go->AddComponent<BoxCollider>()->SetSize({Random::Range(0.5f, 2.f), 1, Random::Range(0.5f, 2.f)});
    }
    auto* floor = GameObject::Create("floor");
    // A box 1 high centred at -0.5 puts the floor's top at y = 0, where the static boxes'
    // undersides are.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
    if (withBodies) {
        for (int i = 0; i < 10; ++i) {
            auto* go = GameObject::Create("crate");
            // A row from x = -10 to 8, two apart. The crates start at y = 3, above the static
            // boxes' tops at y = 1.
            go->transform()->SetPosition({float(i) * 2.f - 10.f, 3.f, 0});
            go->AddComponent<BoxCollider>();
            go->AddComponent<Rigidbody>();
        }
    }
}

void Ray(benchmark::State& state) {
    BuildLevel(false);
    // The short ray tests only what is near the centre. The long one leaves the level in every
    // direction, since even a corner of the square is about 42 away.
    const float length = float(state.range(0));
    RaycastHit hit;
    int i = 0;
    for (auto _ : state) {
        // Turns one degree per iteration through a full circle. At y = 0.5 the level ray runs
        // through the boxes at mid-height and stays above the floor.
        float a = float(i++ % 360) * Math::Deg2Rad;
        benchmark::DoNotOptimize(Physics::Raycast({0, 0.5f, 0}, {std::cos(a), 0, std::sin(a)}, hit, length));
    }
    Engine::Shutdown();
}
BENCHMARK(Ray)->Arg(3)->Arg(60);

void SphereOverlap(benchmark::State& state) {
    BuildLevel(false);
    int i = 0;
    for (auto _ : state) {
        // Moves the centre from x = -25 to 24 in steps of 1. The sphere spans y from -1 to 2, so
        // it reaches the floor as well as the boxes near it.
        float x = float(i++ % 50) - 25.f;
        benchmark::DoNotOptimize(Physics::OverlapSphere({x, 0.5f, 0}, 1.5f));
    }
    Engine::Shutdown();
}
BENCHMARK(SphereOverlap);

void Step(benchmark::State& state) {
    BuildLevel(true);
    // Each iteration carries on from the state the last one left, in steps of 0.02 s.
    for (auto _ : state) Physics::Simulate(0.02f);
    Engine::Shutdown();
}
BENCHMARK(Step);

// Contacts every step: 100 crates resting on the floor and 25 kinematic bodies standing in a
// trigger zone each (the characters in the cafe's zones), so each step reports 25 trigger stays
// and keeps 100 touching pairs.
void StepWithContacts(benchmark::State& state) {
    BuildLevel(false);
    for (int i = 0; i < 100; ++i) {
        auto* go = GameObject::Create("crate");
        go->transform()->SetPosition({float(i % 10) * 2.f - 10.f, 0.5f, float(i / 10) * 2.f - 40.f});
        go->AddComponent<BoxCollider>();
        go->AddComponent<Rigidbody>();
    }
    for (int i = 0; i < 25; ++i) {
        // A 5 by 5 grid from 35 to 47 on both axes, clear of the 60 m square, which ends at 30.
        // Zones are 2 wide and 3 apart, so neighbours do not overlap.
        const Vector3 at{float(i % 5) * 3.f + 35.f, 1.f, float(i / 5) * 3.f + 35.f};
        auto* zone = GameObject::Create("zone");
        zone->transform()->SetPosition(at);
        auto* box = zone->AddComponent<BoxCollider>();
        box->SetSize({2, 2, 2});
        // A trigger reports what is inside it without pushing it out, so the walker can stand at
        // its centre.
        box->SetIsTrigger(true);
        auto* walker = GameObject::Create("walker");
        walker->transform()->SetPosition(at);
        walker->AddComponent<SphereCollider>();
        auto* rb = walker->AddComponent<Rigidbody>();
        // Kinematic bodies are not moved by gravity. There is no floor out here, so a dynamic
        // walker would drop out of its zone.
        rb->SetIsKinematic(true);
    }
    // 1.2 s of simulation before the timing, so the first contacts and the walkers' entry into
    // their zones are not measured.
    for (int i = 0; i < 60; ++i) Physics::Simulate(0.02f);
    for (auto _ : state) Physics::Simulate(0.02f);
    Engine::Shutdown();
}
BENCHMARK(StepWithContacts);

}  // namespace

BENCHMARK_MAIN();
