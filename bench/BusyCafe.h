#pragma once
// The busy cafe the game benchmarks run on: the real game booted headless from its splash scene
// on the play tests' busy-cafe save, plus ways to bring people in at once, beyond the city's own
// pace and caps, so a measured frame holds them all.
#include <filesystem>
#include <functional>
#include <string>

#include "PlayWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/RecordWriter.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/links/IVQNPCSpawnPoints.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerDelivery.h"

struct BusyCafeBenchTag;

template <>
struct eng::Designer<BusyCafeBenchTag> {
    // `towards`, when given, keeps only the pairs whose exit it accepts (a view's side of the street).
    static int SpawnCustomers(cafe::VQGameManagerCustomer& customers, int wanted,
                              const std::function<bool(const eng::Vector3&)>& towards = {}) {
        cafe::VQPfCity* city = customers.City();
        const cafe::IVQNPCSpawnPoints* points = city ? city->CustomerSpawnPoints() : nullptr;
        for (int tries = 0; points && int(customers.AllCustomers().size()) < wanted && tries < wanted * 8; ++tries) {
            const auto* pair = points->GetRandomSpawnPoint();
            if (!pair || !pair->SpawnPoint || !pair->ExitPoint) continue;
            if (towards && !towards(pair->ExitPoint->position())) continue;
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

namespace busy_cafe {

using Spawn = eng::Designer<BusyCafeBenchTag>;
constexpr uint32_t kSeed = 20260302;

inline cafe::VQGameManager* World() {
    return cafe::VQGameManager::HasInstance() ? cafe::VQGameManager::Instance() : nullptr;
}

inline std::filesystem::path FreshFolder(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("cafe-bench-" + name);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir;
}

// Boots the game on the busy-cafe save; `resetEngine` false when a window was opened first.
inline bool OpenBusyCafe(const std::string& name, bool resetEngine = true) {
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    // Saves go through the writer thread, as in the game.
    eng::RecordWriter::Start();
    return cafe::test::PlayWorld::Boot(FreshFolder(name), kSeed, resetEngine) &&
           cafe::test::PlayWorld::PrepareBusyCafe();
}

inline void CloseCafe() {
    eng::Engine::Shutdown();
    eng::RecordWriter::Stop();
}

}  // namespace busy_cafe
