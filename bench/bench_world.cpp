// The whole game headless on a busy cafe: one frame of all its logic (customers, cars, staff and
// riders at work on the real navigation mesh and physics), and a whole day from opening to closing.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "PlayWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/RecordWriter.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/world/links/IVQPfNPCStaffBase.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/links/IVQNPCSpawnPoints.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerDelivery.h"
#include "game/world/managers/VQGameManagerStaff.h"
#if CAFE_WINDOWED
#include "engine/core/Time.h"
#include "engine/render/windowed/GlRenderer.h"
#include "engine/render/windowed/WindowedBackend.h"
#endif

struct BusyCafeBenchTag;

template <>
struct eng::Designer<BusyCafeBenchTag> {
    // Brings people in at once, beyond the city's own pace and cap, so the frame holds them all.
    static int SpawnCustomers(cafe::VQGameManagerCustomer& customers, int wanted) {
        cafe::VQPfCity* city = customers.City();
        const cafe::IVQNPCSpawnPoints* points = city ? city->CustomerSpawnPoints() : nullptr;
        for (int tries = 0; points && int(customers.AllCustomers().size()) < wanted && tries < wanted * 4; ++tries) {
            const auto* pair = points->GetRandomSpawnPoint();
            if (pair && pair->SpawnPoint && pair->ExitPoint)
                customers._SpawnCustomer(pair->SpawnPoint.Get(), pair->ExitPoint.Get());
        }
        return int(customers.AllCustomers().size());
    }
    static int SpawnCars(cafe::VQGameManagerCustomer& customers, int wanted) {
        cafe::VQPfCity* city = customers.City();
        cafe::VQPfCafe* cafe = city ? city->Cafe() : nullptr;
        for (int tries = 0; cafe && int(customers.AllCars().size()) < wanted && tries < wanted * 2; ++tries)
            customers._SpawnCar(cafe->DriveThruDrivingPath(), cafe->DrivingDistanceToCashierDesk());
        return int(customers.AllCars().size());
    }
    // Riders come only for pending orders, one at a time; these are sent at once.
    static int SpawnRiders(cafe::VQGameManagerDelivery& delivery, int wanted) {
        cafe::VQPfCity* city = delivery.City();
        for (int tries = 0; city && int(delivery.DeliveryManCount()) < wanted && tries < wanted * 2; ++tries)
            delivery._SpawnDeliveryMan(city->GetDeliveryManSpawnPoint(), city->GetDeliveryManHomePoint());
        return int(delivery.DeliveryManCount());
    }
};

namespace {

using cafe::test::PlayWorld;
using Spawn = eng::Designer<BusyCafeBenchTag>;

constexpr int kCustomers = 20;
constexpr int kCars = 5;
constexpr int kRiders = 3;
constexpr uint32_t kSeed = 20260302;

cafe::VQGameManager* World() {
    return cafe::VQGameManager::HasInstance() ? cafe::VQGameManager::Instance() : nullptr;
}

int StaffAtWork() {
    cafe::VQGameManager* world = World();
    cafe::VQGameManagerStaff* staff = world ? world->Staff() : nullptr;
    if (!staff) return 0;
    int n = 0;
    for (int t = 0; t < 500; ++t)
        n += staff->FindStaff(cafe::DescriptorElement::VQStaffType(t)) != nullptr;
    return n;
}

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::filesystem::path FreshFolder(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("cafe-bench-" + name);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir;
}

// The busy-cafe save with the whole roster on top: five baristas (three front desks, the
// drive-through and delivery desks), three bussers and two stock clerks.
bool HireEveryone() {
    using cafe::DescriptorElement;
    using Staff = DescriptorElement::VQStaffType;
    using Desk = cafe::VQInteractableType::VQType;
    cafe::ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    if (!cafe) return false;
    const std::pair<Staff, Desk> baristas[] = {{Staff::Barista1, Desk::CashierDesk_FrontDesk1},
                                               {Staff::Barista2, Desk::CashierDesk_DriveThru1},
                                               {Staff::Barista3, Desk::CashierDesk_Delivery1},
                                               {Staff::Barista4, Desk::CashierDesk_FrontDesk2},
                                               {Staff::Barista5, Desk::CashierDesk_FrontDesk3}};
    for (const auto& [barista, desk] : baristas) {
        cafe->Staff().HireStaffPermanantly(barista, false);
        cafe->Staff().Barista_SetWorkingCashierDesk(barista, desk, false);
    }
    for (Staff s : {Staff::Busser1, Staff::Busser2, Staff::Busser3, Staff::StockClerk1, Staff::StockClerk2})
        cafe->Staff().HireStaffPermanantly(s, false);
    cafe->Staff().Save();
    return PlayWorld::ReloadCafe();
}

bool OpenBusyCafe(const std::string& name) {
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    // Saves go through the writer thread, as in the game.
    eng::RecordWriter::Start();
    return PlayWorld::Boot(FreshFolder(name), kSeed) && PlayWorld::PrepareBusyCafe() && HireEveryone();
}

void CloseCafe() {
    eng::Engine::Shutdown();
    eng::RecordWriter::Stop();
}

void BM_BusyCafeFrame(benchmark::State& state) {
    if (!OpenBusyCafe("frame")) {
        state.SkipWithError("the cafe did not open");
        CloseCafe();
        return;
    }
    cafe::VQGameManagerCustomer* customers = World() ? World()->Customer() : nullptr;
    cafe::VQGameManagerDelivery* delivery = World() ? World()->DeliveryService() : nullptr;
    // Everyone set out and the staff at their places before measuring.
    for (int i = 0; i < 10 && customers; ++i) {
        Spawn::SpawnCustomers(*customers, kCustomers);
        Spawn::SpawnCars(*customers, kCars);
        if (delivery) Spawn::SpawnRiders(*delivery, kRiders);
        PlayWorld::Step(30);
    }
    // Whoever left is replaced between frames, so every frame holds the full crowd.
    auto someoneLeft = [&] {
        return (customers && (int(customers->AllCustomers().size()) < kCustomers ||
                              int(customers->AllCars().size()) < kCars)) ||
               (delivery && int(delivery->DeliveryManCount()) < kRiders);
    };
    for (auto _ : state) {
        PlayWorld::Step();
        if (someoneLeft()) {
            state.PauseTiming();
            if (customers) {
                Spawn::SpawnCustomers(*customers, kCustomers);
                Spawn::SpawnCars(*customers, kCars);
            }
            if (delivery) Spawn::SpawnRiders(*delivery, kRiders);
            state.ResumeTiming();
        }
    }
    state.counters["customers"] = customers ? double(customers->AllCustomers().size()) : 0;
    state.counters["cars"] = customers ? double(customers->AllCars().size()) : 0;
    state.counters["staff"] = StaffAtWork();
    state.counters["riders"] = delivery ? double(delivery->DeliveryManCount()) : 0;
    CloseCafe();
}
BENCHMARK(BM_BusyCafeFrame)->Unit(benchmark::kMillisecond)->Iterations(1800);

void BM_FullDay(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const bool open = OpenBusyCafe("day");
        state.ResumeTiming();
        if (!open) {
            state.SkipWithError("the cafe did not open");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        cafe::VQGameManagerDayAndNight* clock = World() ? World()->DayAndNight() : nullptr;
        int64_t frames = 0;
        // A day is about 13 minutes played; the cap only stops a clock that never closes.
        while (clock && !clock->IsTimeCafeClosed() && frames < 200'000) {
            PlayWorld::Step();
            ++frames;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["frames"] = double(frames);
        state.counters["played_s"] = double(frames) * PlayWorld::kStep;
        state.counters["speedup"] = seconds > 0 ? double(frames) * PlayWorld::kStep / seconds : 0;
        state.counters["closed"] = clock && clock->IsTimeCafeClosed() ? 1 : 0;
        state.PauseTiming();
        CloseCafe();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = double(PeakMemoryKiB()) / 1024.0;
}
BENCHMARK(BM_FullDay)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

#if CAFE_WINDOWED
// The busy cafe drawn in a 960 x 540 window, one whole frame (game step, world, HUD, swap), at
// quality level range(0) (0: no shadows, 0.75 scale; 1: shadows; 2: shadows and 4x MSAA).
void BM_WindowedPlayFrame(benchmark::State& state) {
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    eng::Engine::Reset();
    eng::Application::SetQualityLevel(int(state.range(0)));
    eng::WindowedBackend::Options o;
    o.fixedStep = true;
    o.vsync = false;
    std::string error;
    auto backend = eng::WindowedBackend::Create(o, error);
    if (!backend) {
        state.SkipWithError(("no window: " + error).c_str());
        eng::Engine::Shutdown();
        return;
    }
    eng::RecordWriter::Start();
    if (!PlayWorld::Boot(FreshFolder("window"), kSeed, false) || !PlayWorld::PrepareBusyCafe()) {
        state.SkipWithError("the cafe did not open");
        backend.reset();
        CloseCafe();
        return;
    }
    for (auto _ : state) {
        double dt = 0;
        backend->BeginFrame(dt);
        eng::Engine::Instance().Step(dt);
        backend->EndFrame();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = double(backend->renderer().stats().drawCalls);
    state.counters["triangles"] = double(backend->renderer().stats().meshIndices / 3);
    backend.reset();
    CloseCafe();
}
BENCHMARK(BM_WindowedPlayFrame)
    ->ArgName("quality")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
#endif

}  // namespace

BENCHMARK_MAIN();
