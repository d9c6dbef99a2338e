// Walk-in customers: one frame of 20 customers' behaviour trees and navigation agents on a baked
// mesh, the city's full complement strolling along a pavement.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/characters/customer/CustomerBody.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/characters/bt/VQBTRegistry.h"
#include "game/characters/customer/VQPfNPCCustomer.h"

namespace {

constexpr int kCustomers = 20;

struct City {
    std::vector<cafe::VQPfNPCCustomer*> customers;
    std::vector<eng::Transform*> points;
};

City BuildCity() {
    eng::Engine::Reset();
    cafe::VQBTRegistry::RegisterAll();
    auto* floor = eng::PrimitiveMesh::CreatePrimitive(eng::PrimitiveType::Plane, "Pavement");
    floor->transform()->SetLocalScale({10, 1, 4});
    floor->AddComponent<eng::NavMeshSource>()->SetGeometry(eng::NavMeshSource::Geometry::MeshFilter);
    eng::GameObject::Create("NavMesh")->AddComponent<eng::NavMeshSurface>()->BuildNavMesh();
    City city;
    for (int i = 0; i < kCustomers; ++i) {
        const float z = -15.f + 1.5f * float(i);
        const bool east = i % 2 == 0;
        auto* from = eng::GameObject::Create("Spawn" + std::to_string(i))->transform();
        from->SetPosition({east ? -45.f : 45.f, 0, z});
        auto* to = eng::GameObject::Create("Exit" + std::to_string(i))->transform();
        to->SetPosition({east ? 45.f : -45.f, 0, z});
        auto* go = cafe::content::CustomerBody::Build({}, nullptr);
        auto* customer = go->GetComponent<cafe::VQPfNPCCustomer>();
        customer->SetPosition(from->position());
        customer->SetLookAt(to->position());
        customer->SetAgentAvoidancePriority(50 + i);
        customer->StartMoving(from, to);
        city.customers.push_back(customer);
        city.points.push_back(from);
        city.points.push_back(to);
    }
    // Let everyone set out before measuring.
    for (int i = 0; i < 30; ++i)
        eng::Engine::Instance().Step(1.0 / 60.0);
    return city;
}

void CustomersFrame(benchmark::State& state) {
    City city = BuildCity();
    for (auto _ : state)
        eng::Engine::Instance().Step(1.0 / 60.0);
    state.counters["customers"] = double(city.customers.size());
    eng::Engine::Shutdown();
}
BENCHMARK(CustomersFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
