/*
 * Keeps the number of delivery riders in step with the pending delivery orders. _OnUpdate holds
 * the cheap gates and a timer of about one second, then hands over to _TryToSpawn, which tests the
 * spawn interval, the cafe, the service and the orders before _SpawnDeliveryMan takes a rider from
 * the pool. _allDeliveryMan is the shared count behind both the cap and the order test.
 * RegisterCity must have supplied a city with spawn and home points before a rider can come.
 */
#include "game/world/managers/VQGameManagerDelivery.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticDataCafeOption.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/links/IVQPfNPCDeliveryMan.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"

namespace cafe {

void VQGameManagerDelivery::RegisterCity(VQPfCity* city) {
    _city = city;
}

VQPfCity* VQGameManagerDelivery::City() const {
    return _city.Get();
}

bool VQGameManagerDelivery::IsCafeOpened() const {
    // One test for both spawners; the customer manager owns it.
    const VQGameManagerCustomer* customers =
        VQGameManager::HasInstance() ? VQGameManager::Instance()->Customer() : nullptr;
    return customers && customers->IsCafeOpened();
}

void VQGameManagerDelivery::RemoveDelinveryMan(IVQPfNPCDeliveryMan* deliveryMan) {
    if (!deliveryMan) return;
    // Leaves the set first, so the count has already dropped when the rider is destroyed.
    _allDeliveryMan.Remove(deliveryMan);
    deliveryMan->DestroySelf(0.f, 0.f);
}

void VQGameManagerDelivery::_OnUpdate() {
    if (!_gameStarted || _pauseSpawn) return;
    const VQGameManagerDayAndNight* clock =
        VQGameManager::HasInstance() ? VQGameManager::Instance()->DayAndNight() : nullptr;
    if (clock && clock->IsTimeCafeClosed()) return;
    const VQStaticDataCafeOption* options = VQGameManager::CafeOption();
    if (!options) return;
    // At the cap the check timer holds.
    if (int(_allDeliveryMan.Count()) >= options->MaximumDeliveryManCount) return;
    _elapsedForCheckDeliveryMan += eng::Time::deltaTime();
    // Intervals are tested only at these checks, so a rider due after 3.4 seconds waits for the
    // first check past that moment.
    if (_elapsedForCheckDeliveryMan <= 1.f) return;
    _elapsedForCheckDeliveryMan = 0;
    _TryToSpawn();
}

void VQGameManagerDelivery::_OnStartGame() {
    _lastDeliveryManSpawnTime = eng::Time::time();
    if (const VQStaticDataCafeOption* options = VQGameManager::CafeOption()) {
        _deliveryManSpawningInitialDelay = options->DeliveryManSpawn_InitialDelay;
        // Orders the two periods, so a table with minimum 8 and maximum 5 still gives the range 5
        // to 8.
        _deliveryManSpawningIntervalRange = {
            std::min(options->DeliveryManSpawn_PeriodMin, options->DeliveryManSpawn_PeriodMax),
            std::max(options->DeliveryManSpawn_PeriodMin, options->DeliveryManSpawn_PeriodMax)};
    }
    // A negative initial delay means the first rider also waits a random interval; zero makes it
    // due at the first check.
    _nextIntervalForSpawnDelinveryMan =
        _deliveryManSpawningInitialDelay < 0 ? _RandomInterval(_deliveryManSpawningIntervalRange) : _deliveryManSpawningInitialDelay;
}

void VQGameManagerDelivery::_OnStopGame() {
    // Walks the list from ToList, not the set itself, and clears the set once the riders have been
    // told to go.
    for (IVQPfNPCDeliveryMan* rider : _allDeliveryMan.ToList())
        rider->DestroySelf(0.f, 0.f);
    _allDeliveryMan.Clear();
}

void VQGameManagerDelivery::Cleanup() {
    _elapsedForCheckDeliveryMan = 0;
    _nextNavMeshAvoidencePriority = 50;
    _lastDeliveryManSpawnTime = 0;
    // These timer values serve only until _OnStartGame sets the spawn time and first interval
    // again.
    _nextIntervalForSpawnDelinveryMan = _RandomInterval(_deliveryManSpawningIntervalRange);
    for (IVQPfNPCDeliveryMan* rider : _allDeliveryMan.ToList())
        rider->DestroySelf(0.f, 0.f);
    _allDeliveryMan.Clear();
}

void VQGameManagerDelivery::_TryToSpawn() {
    const float now = eng::Time::time();
    if (now - _lastDeliveryManSpawnTime < _nextIntervalForSpawnDelinveryMan) return;
    // Failing here leaves the spawn time untouched, so an interval that ran out while the cafe was
    // closed lets a rider come at the first check after opening.
    if (!IsCafeOpened() || !Managers::HasInstance()) return;
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!cafe || !cafe->GlobalData().CafeService_IsOpened(DescriptorElement::VQCafeServiceType::Delivery))
        return;
    const int pending = cafe->DeliveryItems().GetCurrentDeliveryItemCount();
    // One rider per pending order: 3 orders with 2 riders send another, while 3 riders are enough.
    if (pending <= 0 || int(_allDeliveryMan.Count()) >= pending) {
        // Nothing to carry: the interval starts again.
        _lastDeliveryManSpawnTime = now;
        return;
    }
    const VQPfCity* city = _city.Get();
    // Missing points do not restart the interval either, so the next check tries again.
    if (!city || !city->GetDeliveryManSpawnPoint() || !city->GetDeliveryManHomePoint()) return;
    _SpawnDeliveryMan(city->GetDeliveryManSpawnPoint(), city->GetDeliveryManHomePoint());
    _lastDeliveryManSpawnTime = now;
    _nextIntervalForSpawnDelinveryMan = _RandomInterval(_deliveryManSpawningIntervalRange);
}

// Relies on the caller having checked that Managers exists. The rider is placed, turned and given
// its priority before StartWork, and joins the set last, so a failed pool request leaves the count
// unchanged.
bool VQGameManagerDelivery::_SpawnDeliveryMan(eng::Transform* spawnPoint, eng::Transform* homePoint) {
    if (!VQGameManager::CurrentCityData() || !spawnPoint) return false;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    auto* rider = pool ? pool->PopupObject<IVQPfNPCDeliveryMan>(VQObjectPoolItemType::VQPfNPCDeliveryMan,
                                                                _rootDeliveryMan.Get())
                       : nullptr;
    if (!rider) return false;
    rider->SetPosition(spawnPoint->position());
    rider->SetLookAt(spawnPoint->position() + spawnPoint->forward());
    rider->SetAgentAvoidancePriority(_TakeAvoidancePriority(_nextNavMeshAvoidencePriority));
    rider->StartWork(spawnPoint, homePoint);
    _allDeliveryMan.Add(rider);
    return true;
}

}  // namespace cafe
