// The director over a small city built in code: where things land, tip boxes, and the staff it
// brings in at load.
#include <memory>

#include "DirectorTestKit.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/types/VQDataTypeDeliveryOrderInfo.h"
#include "game/world/delivery/VQPfDeliveryBag.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "world/CityRig.h"
#include "world/DeliveryRig.h"

// Lets the tests set the desk's wait line and a container's plates directly. SetPlates takes Refs
// and accepts null entries, which is how a missing plate is built.
template <>
struct eng::Designer<struct DirectorCityTestTag> {
    static void SetShelf(cafe::VQPfDeliveryDesk& desk, cafe::VQPfDeliveryWaitLine* shelf) {
        desk._deliveryWaitLine = shelf;
    }
    static void SetPlates(cafe::VQPfPlateContainer& c, std::vector<eng::Ref<cafe::VQPfPlateBase>> plates) {
        c._plates = std::move(plates);
    }
};
using DirectorCityTestD = eng::Designer<DirectorCityTestTag>;

namespace cafe::test {
namespace {

using ST = DescriptorElement::VQStaffType;
using Hiring = IVQPfNPCStaffBase::VQHiringStatus;

// Each time the city's template is asked for, a fresh CityRig is built and kept in rigs.
// staffSpawnY and withDefaultShelves are read at that moment, so a test must set them before it
// starts the level.
class DirectorCityTest : public DirectorTest {
protected:
    static constexpr eng::Vector3 kDeliveryCentre{-3, 0, -7};
    static constexpr eng::Vector3 kDeliveryHalf{1.5f, 0, 1};

    void SetUp() override {
        DirectorTest::SetUp();
        eng::Templates::Register(
            ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1), [this](eng::Transform* parent) {
                rigs.push_back(std::make_unique<CityRig>());
                CityRig& rig = *rigs.back();
                // Copied into locals for the inner builder, which then needs no access to the
                // fixture. A later change to the members affects the next city only.
                const float spawnY = staffSpawnY;
                const bool shelves = withDefaultShelves;
                rig.Build(2, kDeliveryHalf, 1, [spawnY, shelves](CityRig& r) {
                    using RD = CityRig::D;
                    eng::Transform* spawn = r.Point("StaffSpawn", {0, spawnY, -6});
                    std::vector<VQPfCafe::_VQStaffSpawnPositionInfo> ready;
                    // Only these four get a ready point, all at the same spot.
                    for (ST s : {ST::StockClerk1, ST::StockClerk2, ST::Busser1, ST::Busser2}) {
                        ready.push_back({s, r.Point("Ready", {1, 0, -6})});
                    }
                    RD::SetStaffPoints(*r.cafe, spawn, {}, ready);
                    DirectorCityTestD::SetShelf(*r.delivery, BuildTestShelf(r.root->transform(), 3, true));
                    if (shelves) AddDefaultShelves(r);
                });
                rig.root->transform()->SetParent(parent, false);
                return rig.root;
            });
    }
    void TearDown() override {
        // The rigs go last, so they outlive whatever the base still has to tear down.
        DirectorTest::TearDown();
        rigs.clear();
    }
    // Two default bean shelves: the first lacks its plate at index 0.
    static void AddDefaultShelves(CityRig& r) {
        auto* parent = eng::GameObject::Create("DefaultFacilities", r.cafe->transform())->transform();
        for (uint64_t id : {1, 2}) {
            auto* shelf = eng::GameObject::Create("BeanShelf", parent)->AddComponent<VQPfPlateContainer>();
            CityRig::D::SetType(*shelf, T::PlateContainerBeanShelf_BeanShelf);
            CityRig::D::SetId(*shelf, id);
            auto* plate = eng::GameObject::Create("Plate", shelf->transform())->AddComponent<VQPfPlateBase>();
            CityRig::D::SetType(*plate, T::Plate_BeanShelf);
            std::vector<eng::Ref<VQPfPlateBase>> plates;
            // Shelf 1 holds {null, plate}, shelf 2 holds {plate}. Both have one real plate, so
            // only the gap at index 0 tells them apart.
            if (id == 1) plates.emplace_back(nullptr);
            plates.emplace_back(plate);
            DirectorCityTestD::SetPlates(*shelf, std::move(plates));
        }
        CityRig::D::SetDefaultParents(*r.cafe, {eng::Ref<eng::Transform>(parent)});
    }
    // The newest rig. After a level is destroyed and built again, older rigs stay in the list but
    // their scene objects are gone.
    CityRig* Rig() const { return rigs.empty() ? nullptr : rigs.back().get(); }

    // A baked floor around the staff points.
    static void BakeFloor() {
        auto* floor = eng::GameObject::Create("Floor");
        // A box 0.2 high centred at -0.1 has its top at y = 0. Centred on z = -6 and 20 wide, it
        // reaches well past the spawn point at x = 0 and the ready points at x = 1.
        floor->transform()->SetPosition({0, -0.1f, -6});
        auto* src = floor->AddComponent<eng::NavMeshSource>();
        src->SetBox({20, 0.2f, 20});
        src->SetArea(eng::NavMesh::kWalkable);
        // A failed ASSERT in a helper leaves only the helper; the calling test would run on, with
        // the failure recorded.
        ASSERT_TRUE(eng::GameObject::Create("Surface")->AddComponent<eng::NavMeshSurface>()->BuildNavMesh());
    }

    std::vector<std::unique_ptr<CityRig>> rigs;
    // Height of the staff spawn point; the mesh from BakeFloor lies at 0, so this is also the
    // distance above it.
    float staffSpawnY = 0;
    bool withDefaultShelves = false;
};

TEST_F(DirectorCityTest, TheFreeBoxLandsInTheDeliveryAreaAndThePlayerAtTheStart) {
    BuildLevel();
    StartLevel();
    ASSERT_TRUE(director->IsCafePrepared());
    // Exactly one box is required first, or the loop below could pass without checking anything.
    ASSERT_EQ(Cafe()->StockContainerBox().GetAllStocks().Count(), 1u);
    for (const auto& [id, box] : Cafe()->StockContainerBox().GetAllStocks()) {
        const eng::Vector3 p = box->Position();
        // The allowed area runs from -4.5 to -1.5 in x and from -8 to -6 in z.
        EXPECT_LE(std::abs(p.x - kDeliveryCentre.x), kDeliveryHalf.x);
        EXPECT_LE(std::abs(p.z - kDeliveryCentre.z), kDeliveryHalf.z);
        EXPECT_FLOAT_EQ(p.y, 0.f);
    }
    VQPfCharacterPlayer* player = director->MainCharacter();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->transform()->position(), Rig()->start->position());
    EXPECT_FLOAT_EQ(player->TargetRotateH(), 180.f);
    EXPECT_EQ(director->City(), Rig()->city);
}

TEST_F(DirectorCityTest, TipBoxesStayHiddenBelowTheUnlockLevelAndShowTheSavedTipFromIt) {
    struct Case {
        int cafeLevel;
        bool visible;
    };
    // Levels 2 and 3 lie on either side of the unlock level.
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.cafeLevel);
        Cafe()->GlobalData().CafeLevel_SetCurrentLevel(c.cafeLevel, true);
        // The tip saved by the first pass is cleared, otherwise the second would show 25 instead
        // of 12.5.
        Cafe()->TipBox().ResetTipAsCollected(T::CashierDesk_DriveThru1, false, 0, 0, true);
        Cafe()->TipBox().AddTip(T::CashierDesk_DriveThru1, 12.5f, true);
        BuildLevel();
        StartLevel();
        VQPfTipBox* tips = Rig()->driveThruTipBox;
        EXPECT_EQ(tips->gameObject()->activeSelf(), c.visible);
        if (c.visible) {
            EXPECT_FLOAT_EQ(tips->GetCurrentTip(), 12.5f);
        }
        // Each case needs its own city; the frame completes the destruction before the next one is
        // built.
        eng::Object::Destroy(level->gameObject());
        Frame();
    }
}

TEST_F(DirectorCityTest, JobSeekersComeOnlyWithTheStaffPackOnePerGroup) {
    BuildLevel();
    // Ten seconds of frames, so that finding nobody means nobody comes and not that the check was
    // made too early.
    StartLevel(60 * 10);
    EXPECT_EQ(world->Staff()->FindStaff(ST::StockClerk1), nullptr);

    // Pack and hire are written to the records first; the reloaded level has to bring the staff in
    // from there.
    Cafe()->ExpansionPack().PurchaseExpansionPack(DescriptorElement::VQOrderAppServiceType::StaffPack, true);
    Cafe()->Staff().HireStaffPermanantly(ST::StockClerk1, true);
    Reload(60 * 12);
    IVQPfNPCStaffBase* hired = world->Staff()->FindStaff(ST::StockClerk1);
    ASSERT_NE(hired, nullptr);
    EXPECT_EQ(hired->HiringStatus(), Hiring::HiredPermanantly);
    // The first unhired clerk, and the first busser; the front desk wants a barista.
    for (ST seeker : {ST::StockClerk2, ST::Busser1, ST::Barista1}) {
        IVQPfNPCStaffBase* npc = world->Staff()->FindStaff(seeker);
        ASSERT_NE(npc, nullptr) << int(seeker);
        EXPECT_EQ(npc->HiringStatus(), Hiring::JobSeeking);
    }
    // StockClerk2 and Busser1 already seek a job for their groups, so the next in line must stay
    // away.
    EXPECT_EQ(world->Staff()->FindStaff(ST::StockClerk3), nullptr);
    EXPECT_EQ(world->Staff()->FindStaff(ST::Busser2), nullptr);
}

TEST_F(DirectorCityTest, TemporaryHiresComeBackAsTemporaryOnlyWithFiveMinutesLeft) {
    // Sets the clock to the saved elapsed time, so the seconds given below are counted from the
    // same point.
    Clock()->ResetElapsedSecondsWith(Cafe()->DayAndNight().GetElapsedSeconds());
    // The two hires straddle the limit: 300 seconds are exactly five minutes and still count, 299
    // are one too few.
    Cafe()->Staff().HireStaffTemporariy(ST::StockClerk1, 300, false, true);
    Cafe()->Staff().HireStaffTemporariy(ST::Busser1, 299, false, true);
    BuildLevel();
    // Off the mesh the clerk comes after ten checks; the fixture clock would end the hire at 5 s.
    StartLevel(60 * 3 + 30);
    IVQPfNPCStaffBase* clerk = world->Staff()->FindStaff(ST::StockClerk1);
    ASSERT_NE(clerk, nullptr);
    EXPECT_EQ(clerk->HiringStatus(), Hiring::HiredTemporary);
    EXPECT_EQ(world->Staff()->FindStaff(ST::Busser1), nullptr);
}

TEST_F(DirectorCityTest, HiringReportsTheTaskAndNeverTurnsAPermanentHireTemporary) {
    BuildLevel();
    StartLevel();
    director->NotifyStaffHiredPermanantly(ST::StockClerk1);
    // No frames are run after the notice, so a hire made during play must be found at once, unlike
    // staff loaded with the level, who may wait for the mesh.
    IVQPfNPCStaffBase* clerk = world->Staff()->FindStaff(ST::StockClerk1);
    ASSERT_NE(clerk, nullptr);
    EXPECT_EQ(clerk->HiringStatus(), Hiring::HiredPermanantly);
    EXPECT_EQ(director->CountOf(VQTaskType::VQTask::Task_HireStaffPermanantly), 1);

    // The second notice still counts as a task, but the clerk already hired for good keeps that
    // status.
    director->NotifyStaffHiredTemporarily(ST::StockClerk1);
    EXPECT_EQ(clerk->HiringStatus(), Hiring::HiredPermanantly);
    EXPECT_EQ(director->CountOf(VQTaskType::VQTask::Task_HireStaffTemporarily), 1);

    director->NotifyStaffHiredTemporarily(ST::Busser1);
    IVQPfNPCStaffBase* busser = world->Staff()->FindStaff(ST::Busser1);
    ASSERT_NE(busser, nullptr);
    EXPECT_EQ(busser->HiringStatus(), Hiring::HiredTemporary);
}

TEST_F(DirectorCityTest, StaffTheDirectorBringsInReportToIt) {
    Cafe()->ExpansionPack().PurchaseExpansionPack(DescriptorElement::VQOrderAppServiceType::StaffPack, true);
    Cafe()->Staff().HireStaffPermanantly(ST::StockClerk1, true);
    BuildLevel();
    StartLevel(60 * 12);
    // Busser1 is expected as the job seeker, so Busser2 is the one hired on the spot.
    director->NotifyStaffHiredTemporarily(ST::Busser2);
    struct Case {
        const char* how;
        ST type;
    };
    for (const Case c : {Case{"hired, reloaded", ST::StockClerk1}, Case{"job seeker", ST::StockClerk2},
                         Case{"hired on the spot", ST::Busser2}}) {
        SCOPED_TRACE(c.how);
        // Cast from the staff interface to the recording double, which is where parentTask can be
        // read. Null would mean another class was created.
        auto* npc = dynamic_cast<RecordingNPCStaff*>(world->Staff()->FindStaff(c.type));
        ASSERT_NE(npc, nullptr);
        // The director is converted to the interface first, so both sides compare as the same
        // pointer type.
        EXPECT_EQ(npc->parentTask.Get(), static_cast<IVQTaskMyGameMain*>(director));
    }

    // The next day's director takes over after the day's clean-up; the one that left is never reached.
    world->Cleanup();
    Reload(60 * 12);
    auto* clerk = dynamic_cast<RecordingNPCStaff*>(world->Staff()->FindStaff(ST::StockClerk1));
    ASSERT_NE(clerk, nullptr);
    // After the reload, director names the new level's director, so a clerk still tied to the old
    // one fails here.
    EXPECT_EQ(clerk->parentTask.Get(), static_cast<IVQTaskMyGameMain*>(director));
}

TEST_F(DirectorCityTest, HiredStaffWaitsUpToTenChecksForTheMeshThenStandsOnIt) {
    struct Case {
        const char* name;
        float spawnY;
        bool byHalfASecond;
    };
    // At 0.05 the first checks find the mesh and the clerk is there within 30 frames. At 0.5 they
    // don't, so he comes only once the ten checks have run out.
    for (const Case c :
         {Case{"0.05 m above the mesh", 0.05f, true}, Case{"0.5 m above the mesh", 0.5f, false}}) {
        SCOPED_TRACE(c.name);
        staffSpawnY = c.spawnY;
        BakeFloor();
        Cafe()->Staff().HireStaffPermanantly(ST::StockClerk1, true);
        BuildLevel();
        StartLevel(30);
        EXPECT_EQ(world->Staff()->FindStaff(ST::StockClerk1) != nullptr, c.byHalfASecond);
        Frames(60 * 3);
        IVQPfNPCStaffBase* clerk = world->Staff()->FindStaff(ST::StockClerk1);
        ASSERT_NE(clerk, nullptr);
        // Both cases must end at the mesh height of 0, so the clerk from 0.5 was moved down and
        // not left at the spawn height.
        EXPECT_NEAR(dynamic_cast<eng::Component*>(clerk)->transform()->position().y, 0.f, 0.1f);
        eng::Object::Destroy(level->gameObject());
        // Each pass bakes its own floor, so the old floor and surface are removed first; a
        // leftover would also be found by name in the next pass.
        for (auto* go : {eng::GameObject::Find("Floor"), eng::GameObject::Find("Surface")})
            eng::Object::Destroy(go);
        // The clerk is taken off the staff list before his object is destroyed, since the list
        // would otherwise still answer with him in the next pass.
        world->Staff()->RemoveStaff(clerk);
        eng::Object::Destroy(dynamic_cast<eng::Component*>(clerk)->gameObject());
        Frame();
    }
}

TEST_F(DirectorCityTest, ADefaultShelfMissingAPlateIsSkippedAndTheOthersAreStillSaved) {
    // Must be set before the level starts, because the city reads it while it is being built.
    withDefaultShelves = true;
    BuildLevel();
    StartLevel();
    // The gap drops shelf 1 as a whole: its remaining plate isn't saved on its own.
    EXPECT_EQ(Cafe()->StockEtc().StockOf(1), nullptr);
    VQDataTypeInteractableInfo* kept = Cafe()->StockEtc().StockOf(2);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetPlateCount(), 1);
    EXPECT_EQ(kept->GetPlateSelfType(0), T::Plate_BeanShelf);
    // Saved: a fresh read of the record holds it too.
    ArchiveCityDataStocks fresh;
    // Loading from the file path into a new object proves the record was written out and not just
    // changed in memory.
    ASSERT_TRUE(fresh.Load(Cafe()->StockEtc().FilePath()));
    EXPECT_TRUE(fresh.HasStockItem(2));
}

TEST_F(DirectorCityTest, SavedDeliveryBagsComeBackOnlyWithTheDeliveryService) {
    // Registered before the level starts, so the bag can be created when the saved order is
    // restored.
    RegisterPoolDouble<VQPfDeliveryBag>(VQObjectPoolItemType::VQPfDeliveryBag);
    auto order = std::make_shared<VQDataTypeDeliveryOrderInfo>();
    order->OrderID = 9001;
    order->OrderedFrontRecipes = {VQInteractableType::VQRecipeType::CoffeeEspresso};
    Cafe()->DeliveryItems().AddItem(order, true);
    // The order is added once, before the loop, so only the service differs between the passes.
    // Closed has to come first, since nothing closes the service again; the second pass also shows
    // that the first didn't lose the order.
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened);
        if (opened)
            Cafe()->GlobalData().CafeService_SetOpened(DescriptorElement::VQCafeServiceType::Delivery, true);
        BuildLevel();
        StartLevel();
        EXPECT_EQ(Rig()->delivery->DeliveryWaitLine_GetDeliveryBagCount(), opened ? 1 : 0);
        eng::Object::Destroy(level->gameObject());
        Frame();
    }
}

// A cafe whose section table lists two sections: opening the cafe opens both.
class DirectorSectionsTest : public DirectorCityTest {
protected:
    void AdjustTables(VQStaticDataAssets& assets) override {
        // The city fixture's tables are kept and only the section table is replaced by these two
        // rows.
        DirectorCityTest::AdjustTables(assets);
        VQStaticDataCafeSection::Row first, second;
        first.SectionLevel = 1;
        second.SectionLevel = 2;
        second.UnlockCafeLevel = 4;
        assets.CafeSection->SetRows({first, second});
    }
};

TEST_F(DirectorSectionsTest, EveryOpenSectionIsWrittenToTheCafeRecordAndKeptOnReload) {
    // The record starts at 0, so the 2 found later was written while the level started.
    ASSERT_EQ(Cafe()->GlobalData().GetCurrentCafeSectionLevel(), 0);
    BuildLevel();
    StartLevel();
    ASSERT_TRUE(director->IsCafePrepared());
    EXPECT_EQ(Cafe()->GlobalData().GetCurrentCafeSectionLevel(), 2);
    // Saved: a fresh read of the record holds the level too.
    ArchiveCityDataGlobal fresh;
    ASSERT_TRUE(fresh.Load(Cafe()->GlobalData().FilePath()));
    EXPECT_EQ(fresh.GetCurrentCafeSectionLevel(), 2);

    // Loading again must leave the level at 2: sections that are already open aren't added on top.
    Reload();
    ASSERT_TRUE(director->IsCafePrepared());
    EXPECT_EQ(Cafe()->GlobalData().GetCurrentCafeSectionLevel(), 2);
}

}  // namespace
}  // namespace cafe::test
