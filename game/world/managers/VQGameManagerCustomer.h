#pragma once
// Brings walking customers and drive-through cars into the city, remembers every one it made,
// tracks who is inside the cafe and who waits at the drive-through desk, and answers whether the
// cafe is open or full.
#include <vector>

#include "engine/core/Math.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/world/managers/VQGameManagerBase.h"
#include "game/world/managers/WeakSet.h"

namespace eng {
class SplinePath;
class Transform;
}  // namespace eng

namespace cafe {

class IVQPfNPCCustomer;
class IVQPfNPCCustomerCar;
class VQPfCity;

class VQGameManagerCustomer : public VQGameManagerBase {
    ENG_DESIGNER_ACCESS;

public:
    void RegisterCity(VQPfCity* city);
    VQPfCity* City() const;
    void PauseSpawn() { _pauseSpawn = true; }
    void ResumeSpawn() { _pauseSpawn = false; }
    // The saved open flag and the clock within opening hours; false without a cafe record.
    bool IsCafeOpened() const;
    // The opening-hours half of that test.
    bool CanSpawnCustomer() const;
    bool IsCafeFull() const;
    int GetCustomerCountInCafe() const;
    int GetCustomerCarCountInDriveThruDesk() const;
    void NotifyCustomerEnterCafe(IVQPfNPCCustomer* customer);
    void NotifyCustomerLeaveCafe(IVQPfNPCCustomer* customer);
    void NotifyCustomerCarEnterDriveThru(IVQPfNPCCustomer* car);
    void NotifyCustomerCarLeaveDriveThru(IVQPfNPCCustomer* car);
    // Forgets it and destroys it at once (back to the pool).
    void RemoveCustomer(IVQPfNPCCustomer* customer);
    void RemoveCustomerCar(IVQPfNPCCustomerCar* car);
    eng::Transform* GetCafeFrontDoor() const;
    float GetTipOnCashierDeak(float totalPrice) const;
    float GetTipOnTable(float totalPrice) const;
    void NotifyCustomerPurchasableItemAdded();

    // The spawned customers and cars that still exist.
    std::vector<IVQPfNPCCustomer*> AllCustomers() const;
    std::vector<IVQPfNPCCustomerCar*> AllCars() const;

    void _OnAwake() override {}
    void _OnUpdate() override;
    void _OnStartGame() override;
    void _OnStopGame() override;
    void Cleanup() override;

private:
    void _UpdateCustomer(float dt);
    void _UpdateCar(float dt);
    bool _SpawnCustomer(eng::Transform* spawnPoint, eng::Transform* exitPoint);
    bool _SpawnCar(eng::SplinePath* path, float stoppingDistance);
    DescriptorElement::VQCustomerType _NextCustomerType();
    DescriptorElement::VQCustomerType _NextCarType();

    eng::Ref<eng::Transform> _rootCustomer;
    eng::Ref<eng::Transform> _rootCar;
    float _customerInitialSpawningDelay = 3;
    eng::Vector2 _customerSpawningIntervalRange{3, 5};
    float _carInitialSpawningDelay = 3;
    eng::Vector2 _carSpawningIntervalRange{3, 5};
    bool _pauseSpawn = false;
    eng::Ref<VQPfCity> _city;
    eng::Ref<IVQPfNPCCustomerCar> _lastCarRef;
    WeakSet<IVQPfNPCCustomer> _allCustomers;
    WeakSet<IVQPfNPCCustomer> _customerInCafeCache;
    WeakSet<IVQPfNPCCustomer> _customerInDriveThruDeskCache;
    float _elapsedForCheckCar = 0;
    WeakSet<IVQPfNPCCustomerCar> _allCars;
    float _elapsedCustomer = 0;
    float _customerNextIntervalForSpawnCustomer = 3;
    int _nextNavMeshAvoidencePriority = 50;
    float _lastCarSpawnedTime = 0;
    float _carNextIntervalForSpawnCustomer = 3;
    std::vector<DescriptorElement::VQCustomerType> _nextCustomers;
    std::vector<DescriptorElement::VQCustomerType> _nextCustomerCars;
};

}  // namespace cafe
