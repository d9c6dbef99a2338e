/*
 * Spawns walking customers and drive-through cars on timers and keeps track of those in the city,
 * inside the cafe and at the drive-through desk. Each frame _OnUpdate checks the common gates,
 * then lets _UpdateCustomer and _UpdateCar count time and try a spawn. A spawn draws a type from a
 * shuffled bag, takes an object from the pool, places it, sets it moving and adds it to its set.
 * Nothing spawns until RegisterCity has supplied a city, and stop and clean-up both drop it again.
 */
#include "game/world/managers/VQGameManagerCustomer.h"

#include <string>

#include "engine/camera/SplinePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/helpers/AfxNumberBalancing.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/util/UtilShuffler.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticDataCafeOption.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/links/IVQNPCSpawnPoints.h"
#include "game/world/links/IVQPfNPCCustomerCar.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/shelves/VQPfSignBoardOpen.h"

namespace cafe {

namespace {

using VQCustomerType = DescriptorElement::VQCustomerType;

// Asks HasInstance first, so a per-frame call never sets off the scene search in Instance.
VQGameManagerDayAndNight* WorldClock() {
    return VQGameManager::HasInstance() ? VQGameManager::Instance()->DayAndNight() : nullptr;
}

// Refilled in number order and shuffled with five swaps whenever it runs dry.
VQCustomerType TakeFromBag(std::vector<VQCustomerType>& bag, const std::vector<VQCustomerType>& all) {
    // Drawing from a bag uses each listed entry once before any comes round again, which plain
    // random picks would not ensure.
    if (bag.empty()) {
        bag = all;
        UtilShuffler::ShuffleList(bag, 5);
    }
    // Still empty after a refill means the list itself has no types; the spawners take None as a
    // refusal.
    if (bag.empty()) return VQCustomerType::None;
    const VQCustomerType type = bag.front();
    bag.erase(bag.begin());
    return type;
}

template <class T>
void DestroyAll(const WeakSet<T>& set) {
    // Only tells the items to destroy themselves. Emptying the set is up to the caller, as Cleanup
    // does.
    for (T* item : set.ToList())
        item->DestroySelf(0.f, 0.f);
}

}  // namespace

void VQGameManagerCustomer::RegisterCity(VQPfCity* city) {
    _city = city;
}

VQPfCity* VQGameManagerCustomer::City() const {
    return _city.Get();
}

bool VQGameManagerCustomer::IsCafeOpened() const {
    const ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    // Needs both the saved open flag and the opening hours: a cafe left open counts as closed
    // outside its hours.
    return cafe && cafe->GlobalData().IsCafeOpened() && CanSpawnCustomer();
}

bool VQGameManagerCustomer::CanSpawnCustomer() const {
    const VQStaticDataCafeOption* options = VQGameManager::CafeOption();
    const VQGameManagerDayAndNight* clock = WorldClock();
    // Without options or a clock the answer is no, so missing data blocks customers instead of
    // admitting them.
    return options && clock && options->IsTimeInCafeOpeningTime(clock->GetCurrentTime());
}

bool VQGameManagerCustomer::IsCafeFull() const {
    const ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    // Reaching the maximum already counts as full: with a limit of 10, the tenth customer fills
    // the cafe. Without a cafe record it is never full.
    return cafe && GetCustomerCountInCafe() >= cafe->GlobalData().GetMaximumCustomerInCafe();
}

int VQGameManagerCustomer::GetCustomerCountInCafe() const {
    return int(_customerInCafeCache.Count());
}

int VQGameManagerCustomer::GetCustomerCarCountInDriveThruDesk() const {
    return int(_customerInDriveThruDeskCache.Count());
}

void VQGameManagerCustomer::NotifyCustomerEnterCafe(IVQPfNPCCustomer* customer) {
    _customerInCafeCache.Add(customer);
}

void VQGameManagerCustomer::NotifyCustomerLeaveCafe(IVQPfNPCCustomer* customer) {
    _customerInCafeCache.Remove(customer);
}

void VQGameManagerCustomer::NotifyCustomerCarEnterDriveThru(IVQPfNPCCustomer* car) {
    _customerInDriveThruDeskCache.Add(car);
}

void VQGameManagerCustomer::NotifyCustomerCarLeaveDriveThru(IVQPfNPCCustomer* car) {
    _customerInDriveThruDeskCache.Remove(car);
}

void VQGameManagerCustomer::RemoveCustomer(IVQPfNPCCustomer* customer) {
    if (!customer) return;
    // The inside set keeps it until its leave notice or the end-of-day clean-up.
    _allCustomers.Remove(customer);
    customer->DestroySelf(0.f, 0.f);
}

void VQGameManagerCustomer::RemoveCustomerCar(IVQPfNPCCustomerCar* car) {
    if (!car) return;
    // Otherwise the gap check in _SpawnCar could go on measuring against a car that was taken
    // away.
    if (_lastCarRef.Get() == car) _lastCarRef = nullptr;
    _allCars.Remove(car);
    car->DestroySelf(0.f, 0.f);
}

eng::Transform* VQGameManagerCustomer::GetCafeFrontDoor() const {
    const VQPfCity* city = _city.Get();
    const VQPfCafe* cafe = city ? city->Cafe() : nullptr;
    // Null when the city, its cafe or the door is missing, so callers must check.
    return cafe ? cafe->GetFrontDoorRoot() : nullptr;
}

float VQGameManagerCustomer::GetTipOnCashierDeak(float totalPrice) const {
    return AfxNumberBalancing::GetTipOnCashierDeak(totalPrice);
}

float VQGameManagerCustomer::GetTipOnTable(float totalPrice) const {
    return AfxNumberBalancing::GetTipOnTable(totalPrice);
}

void VQGameManagerCustomer::NotifyCustomerPurchasableItemAdded() {
    // Reaches every customer in the city, not just those inside the cafe.
    for (IVQPfNPCCustomer* customer : _allCustomers.ToList())
        customer->NotifyCustomerPurchasableItemAdded();
}

std::vector<IVQPfNPCCustomer*> VQGameManagerCustomer::AllCustomers() const {
    return _allCustomers.ToList();
}

std::vector<IVQPfNPCCustomerCar*> VQGameManagerCustomer::AllCars() const {
    return _allCars.ToList();
}

void VQGameManagerCustomer::_OnUpdate() {
    if (!_gameStarted || _pauseSpawn) return;
    const VQGameManagerDayAndNight* clock = WorldClock();
    // Returning before the timers run means closed hours and pauses don't count towards the next
    // spawn. A missing clock doesn't block spawning here.
    if (clock && clock->IsTimeCafeClosed()) return;
    const float dt = eng::Time::deltaTime();
    _UpdateCustomer(dt);
    _UpdateCar(dt);
}

void VQGameManagerCustomer::_OnStartGame() {
    // Makes the first car's interval count from the start of the game.
    _lastCarSpawnedTime = eng::Time::time();
    // A negative initial delay means none was chosen, so the first wait is drawn from the normal
    // range. Zero is a valid delay and allows a spawn at the first chance.
    _customerNextIntervalForSpawnCustomer = _customerInitialSpawningDelay < 0
                                                ? _RandomInterval(_customerSpawningIntervalRange)
                                                : _customerInitialSpawningDelay;
    _carNextIntervalForSpawnCustomer =
        _carInitialSpawningDelay < 0 ? _RandomInterval(_carSpawningIntervalRange) : _carInitialSpawningDelay;
}

void VQGameManagerCustomer::_OnStopGame() {
    DestroyAll(_allCustomers);
    DestroyAll(_allCars);
    // Without a city both update methods return early.
    _city = nullptr;
}

void VQGameManagerCustomer::Cleanup() {
    _city = nullptr;
    _lastCarRef = nullptr;
    // The first customer after a clean-up gets priority 50 again.
    _nextNavMeshAvoidencePriority = 50;
    // Must come before the sets are cleared, since they are the only list of what to destroy.
    DestroyAll(_allCustomers);
    DestroyAll(_allCars);
    _allCustomers.Clear();
    _allCars.Clear();
    _customerInCafeCache.Clear();
    _customerInDriveThruDeskCache.Clear();
}

void VQGameManagerCustomer::_UpdateCustomer(float dt) {
    const VQPfCity* city = _city.Get();
    const IVQNPCSpawnPoints* points = city ? city->CustomerSpawnPoints() : nullptr;
    const VQStaticDataCafeOption* options = VQGameManager::CafeOption();
    if (!points || !options) return;
    // At the cap the timer holds what it counted so far.
    if (int(_allCustomers.Count()) >= options->MaximumCustomerInCity) return;
    _elapsedCustomer += dt;
    if (_elapsedCustomer < _customerNextIntervalForSpawnCustomer) return;
    const IVQNPCSpawnPoints::VQNPCSpawnPointInfo* pair = points->GetRandomSpawnPoint();
    // The timer isn't reset here, so a missing point pair is tried again on the next frame.
    if (!pair || !pair->SpawnPoint || !pair->ExitPoint) return;
    // The result isn't used: a failed spawn also restarts the timer and waits a full interval.
    _SpawnCustomer(pair->SpawnPoint.Get(), pair->ExitPoint.Get());
    _elapsedCustomer = 0;
    _customerNextIntervalForSpawnCustomer = _RandomInterval(_customerSpawningIntervalRange);
}

void VQGameManagerCustomer::_UpdateCar(float dt) {
    VQPfCity* city = _city.Get();
    VQPfCafe* cafe = city ? city->Cafe() : nullptr;
    const VQStaticDataCafeOption* options = VQGameManager::CafeOption();
    if (!cafe || !cafe->DriveThruDrivingPath() || !options) return;
    if (!cafe->CafeService_IsOpened(DescriptorElement::VQCafeServiceType::DriveThru)) return;
    const VQPfSignBoardOpen* sign = cafe->OpenSign();
    // Cars need the sign to be open as well as the drive-through service; walking customers have
    // no such check here.
    if (!sign || !sign->GetOpened()) return;
    _elapsedForCheckCar += dt;
    // The checks below run about once a second, not every frame.
    if (_elapsedForCheckCar < 1.f) return;
    // Leaves the counter as it is, so once a car has gone the next frame can go on without another
    // second's wait.
    if (int(_allCars.Count()) >= options->MaximumCustomerCarInCity) return;
    _elapsedForCheckCar = 0;
    const VQGameManagerStock* stock =
        VQGameManager::HasInstance() ? VQGameManager::Instance()->Stock() : nullptr;
    // No cars come while there is nothing to sell. The counter was just reset, so stock is looked
    // at again a second later.
    if (!stock || !stock->HasRecipeToPurchase()) return;
    if (eng::Time::time() - _lastCarSpawnedTime < _carNextIntervalForSpawnCustomer) return;
    // A refused car leaves the spawn time and interval alone, so the next try comes after about a
    // second, not a whole interval.
    if (!_SpawnCar(cafe->DriveThruDrivingPath(), cafe->DrivingDistanceToCashierDesk())) return;
    _lastCarSpawnedTime = eng::Time::time();
    _carNextIntervalForSpawnCustomer = _RandomInterval(_carSpawningIntervalRange);
}

bool VQGameManagerCustomer::_SpawnCustomer(eng::Transform* spawnPoint, eng::Transform* exitPoint) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!cafe || !spawnPoint) return false;
    // The draw uses up the type even if the pool then has no object for it.
    const VQCustomerType type = _NextCustomerType();
    if (type == VQCustomerType::None) return false;
    // Managers is known to exist here, because CurrentCityData returns null without it.
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    auto* customer = pool ? pool->PopupCustomer<IVQPfNPCCustomer>(type, _rootCustomer.Get()) : nullptr;
    if (!customer) return false;
    customer->SetPosition(spawnPoint->position());
    customer->SetLookAt(spawnPoint->position() + spawnPoint->forward());
    // Taken only once the pool has delivered, so a failed spawn uses up no number.
    const uint64_t id = cafe->ID().GetNextCustomerID();
    customer->SetID(id);
    if (auto* component = dynamic_cast<eng::Component*>(customer))
        component->gameObject()->SetName("VQPfNPCCustomer-" + std::to_string(id));
    // Neighbouring spawns get different priorities, so that agents who meet don't rank equal when
    // giving way.
    customer->SetAgentAvoidancePriority(_TakeAvoidancePriority(_nextNavMeshAvoidencePriority));
    // Position, ID and priority are set before the customer starts to move.
    customer->StartMoving(spawnPoint, exitPoint);
    _allCustomers.Add(customer);
    return true;
}

bool VQGameManagerCustomer::_SpawnCar(eng::SplinePath* path, float stoppingDistance) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!path || !cafe) return false;
    // Cars enter more than 3 m apart.
    if (const IVQPfNPCCustomerCar* last = _lastCarRef.Get(); last && last->CurrentMovedDistance() <= 3.f)
        return false;
    const VQCustomerType type = _NextCarType();
    if (type == VQCustomerType::None) return false;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    auto* car = pool ? pool->PopupCustomer<IVQPfNPCCustomerCar>(type, _rootCar.Get()) : nullptr;
    if (!car) return false;
    // Cars and walking customers draw from the same number sequence, so an ID isn't shared between
    // the two kinds.
    car->SetID(cafe->ID().GetNextCustomerID());
    const eng::Vector3 start = path->GetPointAtDistance(0);
    car->SetPosition(start);
    // The look-at target is a point ahead of the start along the path, so the car faces the way it
    // will drive.
    car->SetLookAt(start + path->GetDirectionAtDistance(0));
    car->SetDrivingPath(path, stoppingDistance);
    // No spawn or exit point is given; the driving path set just before takes their place.
    car->StartMoving(nullptr, nullptr);
    _allCars.Add(car);
    // The next spawn measures its gap from this car.
    _lastCarRef = car;
    return true;
}

DescriptorElement::VQCustomerType VQGameManagerCustomer::_NextCustomerType() {
    // Customers and cars have separate bags, so drawing one kind doesn't disturb the other's
    // rotation.
    return TakeFromBag(_nextCustomers, DescriptorElement::GetAllCustomerTypes());
}

DescriptorElement::VQCustomerType VQGameManagerCustomer::_NextCarType() {
    return TakeFromBag(_nextCustomerCars, DescriptorElement::GetAllCustomerCarTypes());
}

}  // namespace cafe
