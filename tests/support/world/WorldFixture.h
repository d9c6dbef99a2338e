#pragma once
// The cafe-world test context: a fresh engine, a temporary save folder holding a first-start
// cafe, small designer tables of the fixture's own, the service hub and the cafe-world hub with
// its seven sub-managers and roots, and the templates of the recording fakes under their pool
// types.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TempDir.h"
#include "TestHub.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveLinks.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerDelivery.h"
#include "game/world/managers/VQGameManagerLightMap.h"
#include "game/world/managers/VQGameManagerOrder.h"
#include "game/world/managers/VQGameManagerStaff.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "world/RecordingWorldLinks.h"

template <>
struct eng::Designer<struct WorldFixtureTag> {
    static void StampItemType(cafe::VQObjectPoolItemBase& item, cafe::VQObjectPoolItemType type) {
        item._objectItemType = type;
    }
    static void SetRoots(cafe::VQGameManagerStock& stock, cafe::VQGameManagerCustomer& customer,
                         cafe::VQGameManagerStaff& staff, cafe::VQGameManagerDelivery& delivery,
                         eng::Transform* interactables, eng::Transform* customers, eng::Transform* cars,
                         eng::Transform* staffRoot, eng::Transform* riders) {
        stock._rootInteractableObject = interactables;
        customer._rootCustomer = customers;
        customer._rootCar = cars;
        staff._rootStaff = staffRoot;
        delivery._rootDeliveryMan = riders;
    }
};

namespace cafe::test {

// Registers a template under a pool item type's path that builds one component T, stamped with
// the item type (replacing the placeholder of that path).
template <class T>
void RegisterPoolDouble(VQObjectPoolItemType type) {
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), [type](eng::Transform* parent) {
        auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(type), parent);
        auto* item = go->AddComponent<T>();
        if constexpr (std::is_base_of_v<VQObjectPoolItemBase, T>) {
            eng::Designer<WorldFixtureTag>::StampItemType(*item, type);
        }
        return go;
    });
}

// The recording fakes under every pool type of the characters, the tap hand and the delivery app;
// returns the types it took.
inline std::vector<VQObjectPoolItemType> RegisterWorldDoubleTemplates() {
    using P = VQObjectPoolItemType;
    std::vector<P> taken;
    for (P p : {P::VQPfNPCCustomer1, P::VQPfNPCCustomer2, P::VQPfNPCCustomer3, P::VQPfNPCCustomer4,
                P::VQPfNPCCustomer5, P::VQPfNPCCustomer6}) {
        RegisterPoolDouble<RecordingNPCCustomer>(p);
        taken.push_back(p);
    }
    for (P p :
         {P::VQPfNPCCustomerCar1, P::VQPfNPCCustomerCar2, P::VQPfNPCCustomerCar3, P::VQPfNPCCustomerCar4}) {
        RegisterPoolDouble<RecordingNPCCustomerCar>(p);
        taken.push_back(p);
    }
    const std::pair<P, DescriptorElement::VQStaffType> staff[] = {
        {P::VQPfNPCStaffBarista1, DescriptorElement::VQStaffType::Barista1},
        {P::VQPfNPCStaffBarista2, DescriptorElement::VQStaffType::Barista2},
        {P::VQPfNPCStaffBarista3, DescriptorElement::VQStaffType::Barista3},
        {P::VQPfNPCStaffBarista4, DescriptorElement::VQStaffType::Barista4},
        {P::VQPfNPCStaffBarista5, DescriptorElement::VQStaffType::Barista5},
        {P::VQPfNPCStaffStockClerk1, DescriptorElement::VQStaffType::StockClerk1},
        {P::VQPfNPCStaffStockClerk2, DescriptorElement::VQStaffType::StockClerk2},
        {P::VQPfNPCStaffStockClerk3, DescriptorElement::VQStaffType::StockClerk3},
        {P::VQPfNPCStaffBusser1, DescriptorElement::VQStaffType::Busser1},
        {P::VQPfNPCStaffBusser2, DescriptorElement::VQStaffType::Busser2},
        {P::VQPfNPCStaffBusser3, DescriptorElement::VQStaffType::Busser3},
    };
    for (auto [p, s] : staff) {
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(p), [p, s](eng::Transform* parent) {
            auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(p), parent);
            auto* item = go->AddComponent<RecordingNPCStaff>();
            item->staffType = s;
            eng::Designer<WorldFixtureTag>::StampItemType(*item, p);
            return go;
        });
        taken.push_back(p);
    }
    RegisterPoolDouble<RecordingNPCDeliveryMan>(P::VQPfNPCDeliveryMan);
    RegisterPoolDouble<RecordingDeliveryOrderApp>(P::VQPfUIDeliveryOrderApp);
    RegisterPoolDouble<RecordingTutorialTap>(P::VQPfUITutorialTap);
    for (P p : {P::VQPfNPCDeliveryMan, P::VQPfUIDeliveryOrderApp, P::VQPfUITutorialTap})
        taken.push_back(p);
    return taken;
}

// Templates outlive a test: fakes left registered would stand in for the real templates of a
// later test in the same run (those register only where a path is free).
inline void ForgetTemplates(const std::vector<VQObjectPoolItemType>& types) {
    for (VQObjectPoolItemType type : types)
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), nullptr);
}

// Small cafe tables of the fixture's own: the clock runs 60x from 8:00 to 21:00.
inline VQStaticDataAssets WorldFixtureTables() {
    VQStaticDataAssets assets;
    assets.CafeOption->TimeSpeedForCafe = 60;
    assets.CafeOption->OpeningHour = 8;
    assets.CafeOption->ClosingHour = 21;
    return assets;
}

// The designer tables' hub, given its tables before it wakes.
inline VQStaticData* BuildTestStaticData(VQStaticDataAssets assets) {
    auto* go = eng::GameObject::Create("VQStaticData");
    go->AddComponent<VQStaticDataInventoryItemInfoWrapper>();
    go->SetActive(false);
    auto* hub = go->AddComponent<VQStaticData>();
    hub->SetAssets(std::move(assets));
    go->SetActive(true);
    return hub;
}

// The cafe-world hub object the way the content builds it: the seven sub-managers, then the hub,
// and the five roots as children.
inline VQGameManager* BuildTestWorldHub(const std::string& name = "VQGameManager") {
    auto* go = eng::GameObject::Create(name);
    go->SetActive(false);
    go->AddComponent<VQGameManagerLightMap>();
    go->AddComponent<VQGameManagerDayAndNight>();
    go->AddComponent<VQGameManagerOrder>();
    auto* stock = go->AddComponent<VQGameManagerStock>();
    auto* customer = go->AddComponent<VQGameManagerCustomer>();
    auto* staff = go->AddComponent<VQGameManagerStaff>();
    auto* delivery = go->AddComponent<VQGameManagerDelivery>();
    auto* hub = go->AddComponent<VQGameManager>();
    auto root = [go](const char* n) { return eng::GameObject::Create(n, go->transform())->transform(); };
    eng::Designer<WorldFixtureTag>::SetRoots(*stock, *customer, *staff, *delivery,
                                             root("_rootInteractableObject"), root("_rootCustomer"),
                                             root("_rootCar"), root("_rootStaff"), root("_rootDeliveryMan"));
    go->SetActive(true);
    return hub;
}

class WorldTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _oldRoot = ArchivePaths::Root();
        ArchivePaths::SetRoot(dir.Path().string());
        _doubles = RegisterWorldDoubleTemplates();
        VQStaticDataAssets assets = WorldFixtureTables();
        AdjustTables(assets);
        tables = BuildTestStaticData(std::move(assets));
        services = BuildServices();
        if (buildWorldHub) world = BuildTestWorldHub();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ForgetTemplates(_doubles);
        ArchiveLinks::SetStaticLookup(nullptr);
        ArchiveLinks::SetWorldClock(nullptr);
        ArchiveLinks::SetCurrentCityDataSource(nullptr);
        ArchivePaths::SetRoot(_oldRoot);
        eng::Clock::SetUtcNow(std::nullopt);
    }

    // The service hub; a test may build it with a recording audio service.
    virtual Managers* BuildServices() { return BuildTestHub(); }
    // A test's own changes to the fixture tables, made before the tables' hub wakes.
    virtual void AdjustTables(VQStaticDataAssets& /*assets*/) {}

    ArchiveCityDataWrapper* Cafe() const {
        return services ? services->Archive()->CurrentCityData() : nullptr;
    }
    VQGameManagerDayAndNight* Clock() const { return world->DayAndNight(); }
    std::string File(const std::string& name) const { return dir.File(name); }

    // Set false before SetUp runs to build the hub yourself.
    bool buildWorldHub = true;
    TempDir dir;
    VQStaticData* tables = nullptr;
    Managers* services = nullptr;
    VQGameManager* world = nullptr;

private:
    std::string _oldRoot;
    std::vector<VQObjectPoolItemType> _doubles;
};

}  // namespace cafe::test
