// Walk-in customers at work in the real game: the busy cafe booted headless with 20 customers
// sent in at once from the city's spawn points, walking to the shelves and tills, queueing,
// ordering, paying and leaving, topped up between frames when someone leaves. Each measured
// iteration is one whole engine frame of that cafe.
#include <benchmark/benchmark.h>

#include <cmath>
#include <unordered_map>
#include <vector>

#include "BusyCafe.h"
#include "PlayWorld.h"
#include "engine/core/Transform.h"
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/world/managers/VQGameManagerCustomer.h"

namespace {

using cafe::test::PlayWorld;
using busy_cafe::Spawn;
using busy_cafe::World;

constexpr int kCustomers = 20;
// How far a customer must have gone from where it was first seen to count as moved.
constexpr float kMovedMetres = 1.f;

// What the customers did over the run: each one in the cafe is kept by its handle with the point
// it was first seen at; one gone from the cafe's list has left (a pooled body sent in again is a
// new visit).
struct Visits {
    struct Seen {
        eng::Vector3 first{0};
        bool moved = false;
    };
    std::unordered_map<uint64_t, Seen> seen;
    int moved = 0, left = 0;

    void Look(cafe::VQGameManagerCustomer& customers) {
        std::unordered_map<uint64_t, Seen> now;
        for (cafe::IVQPfNPCCustomer* c : customers.AllCustomers()) {
            auto* walker = dynamic_cast<cafe::VQPfNPCCustomer*>(c);
            if (!walker) continue;
            const eng::HandleId h = walker->Handle();
            const uint64_t id = uint64_t(h.slot) << 32 | h.gen;
            const eng::Vector3 at = walker->transform()->position();
            auto it = seen.find(id);
            Seen s = it == seen.end() ? Seen{at, false} : it->second;
            if (!s.moved && eng::Math::Distance(s.first, at) >= kMovedMetres) {
                s.moved = true;
                ++moved;
            }
            now.emplace(id, s);
        }
        for (const auto& [id, s] : seen)
            left += now.count(id) ? 0 : 1;
        seen = std::move(now);
    }
};

void CustomersFrame(benchmark::State& state) {
    if (!busy_cafe::OpenBusyCafe("customers")) {
        state.SkipWithError("the cafe did not open");
        busy_cafe::CloseCafe();
        return;
    }
    cafe::VQGameManagerCustomer* customers = World() ? World()->Customer() : nullptr;
    cafe::ArchiveCityDataWrapper* records = PlayWorld::Cafe();
    if (!customers || !records) {
        state.SkipWithError("the cafe has no customer manager");
        busy_cafe::CloseCafe();
        return;
    }
    Spawn::SpawnCustomers(*customers, kCustomers);
    // Let everyone set out before measuring.
    PlayWorld::Step(30);
    Visits visits;
    visits.Look(*customers);
    const int servedBefore = records->DailyReport().GetCustomerCount();
    int64_t frame = 0;
    for (auto _ : state) {
        PlayWorld::Step();
        if (++frame % 15 == 0) {
            state.PauseTiming();
            visits.Look(*customers);
            Spawn::SpawnCustomers(*customers, kCustomers);
            state.ResumeTiming();
        }
    }
    visits.Look(*customers);
    const int served = records->DailyReport().GetCustomerCount() - servedBefore;
    state.counters["customers"] = double(customers->AllCustomers().size());
    state.counters["moved"] = visits.moved;
    state.counters["served"] = served;
    state.counters["left"] = visits.left;
    if (visits.moved == 0) state.SkipWithError("no customer moved");
    busy_cafe::CloseCafe();
}
// Long enough (60 s played) for the first customers to queue, pay and leave.
BENCHMARK(CustomersFrame)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}  // namespace

BENCHMARK_MAIN();
