/*
 * Builds small cities and cafes with a rig and checks what they do with their configured parts:
 * delivery points, trash cans, sections, services, default furniture, staff points and unlock
 * labels. Most tests pass Build a callback that adds, replaces or destroys parts, so that the city
 * and the cafe find them changed when they set themselves up. The tests then call the city or the
 * cafe directly and look at the scene objects or at the archive's global data. Several
 * expectations are about missing parts, which must lead to a quiet fallback.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/locale/Localization.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticDataCafeService.h"
#include "game/world/objects/VQPfInventoryItemBase.h"
#include "world/CityRig.h"
#include "world/WorldFixture.h"

namespace cafe::test {
namespace {

using Service = DescriptorElement::VQCafeServiceType;
using S = DescriptorElement::VQStaffType;
using D = eng::Designer<CityRigTag>;

class CityAndCafeTest : public WorldTest {
protected:
    // These levels are the numbers that the unlock label test expects to read at the end, so the
    // two must change together.
    void AdjustTables(VQStaticDataAssets& assets) override {
        VQStaticDataCafeService::Row driveThru, delivery;
        driveThru.CafeServiceType = Service::DriveThru;
        driveThru.UnlockCafeLevel = 5;
        delivery.CafeServiceType = Service::Delivery;
        delivery.UnlockCafeLevel = 8;
        assets.CafeService->SetRows({driveThru, delivery});
    }
};

// Counts calls without looking at its arguments, which lets a test invoke the handler with a null
// object.
class TrashReceiver : public eng::Component {
public:
    void OnTrashed(VQPfTrashCanBase* /*can*/, VQPfInteractableObjectBase* /*thrown*/) { ++calls; }
    int calls = 0;
};

TEST_F(CityAndCafeTest, DeliveredBoxesLandInsideTheAreaAtItsHeight) {
    struct Case {
        eng::Vector3 half;
    };
    // The half extents include zero, where the area shrinks to a single point and both the limits
    // and the spread must still hold.
    for (const Case c : {Case{{1, 0, 2}}, Case{{0, 0, 0}}, Case{{1.5f, 0, 0.8f}}}) {
        CityRig rig;
        rig.Build(2, c.half, 1, [](CityRig&) {});
        eng::Random::InitState(7);
        const eng::Vector3 centre = rig.deliveryPoint->position();
        float spreadX = 0, spreadZ = 0;
        for (int i = 0; i < 200; ++i) {
            const eng::Vector3 p = rig.city->GetDeliveryPoint();
            EXPECT_LE(std::abs(p.x - centre.x), c.half.x + 1e-4f);
            EXPECT_LE(std::abs(p.z - centre.z), c.half.z + 1e-4f);
            // No case gives the area any height, so the point must keep exactly the height of the
            // centre.
            EXPECT_FLOAT_EQ(p.y, centre.y);
            // Keeps the largest offset seen on each axis. With 200 even draws the chance that none
            // lands in the outer fifth is about 0.8 to the power of 200, so the spread check below
            // does not hang on a particular seed.
            spreadX = std::max(spreadX, std::abs(p.x - centre.x));
            spreadZ = std::max(spreadZ, std::abs(p.z - centre.z));
        }
        // The whole area is used, not one spot.
        EXPECT_GE(spreadX, c.half.x * 0.8f);
        EXPECT_GE(spreadZ, c.half.z * 0.8f);
        eng::Object::Destroy(rig.root);
        // A frame passes after the destruction before the next case builds its own rig.
        Frame();
    }
}

TEST_F(CityAndCafeTest, DeliveryPointDrawsXThenYThenZFromTheSharedGenerator) {
    CityRig rig;
    rig.Build(2, {1, 1, 1}, 1, [](CityRig&) {});
    // Made before seeding: its first use reseeds from the clock.
    RandomGenerator::Instance();
    // The generator is seeded twice with the same number: once to read the three values here and
    // once more so that GetDeliveryPoint draws the very same ones. An extra draw in between, or
    // another order of the axes, would break the match.
    eng::Random::InitState(11);
    const float rx = RandomGenerator::Instance().value();
    const float ry = RandomGenerator::Instance().value();
    const float rz = RandomGenerator::Instance().value();
    eng::Random::InitState(11);
    const eng::Vector3 p = rig.city->GetDeliveryPoint() - rig.deliveryPoint->position();
    // With half extents of 1 a draw r between 0 and 1 becomes the offset 2r - 1, so 0.25 would
    // give -0.5.
    EXPECT_NEAR(p.x, 2 * rx - 1, 1e-5f);
    EXPECT_NEAR(p.y, 2 * ry - 1, 1e-5f);
    EXPECT_NEAR(p.z, 2 * rz - 1, 1e-5f);
}

TEST_F(CityAndCafeTest, TrashedHandlerReachesEveryOutdoorCanOfAConfiguredCity) {
    auto* receiver = eng::GameObject::Create("Director")->AddComponent<TrashReceiver>();
    const VQPfTrashCanBase::ThrowAwayHandler handler(receiver, &TrashReceiver::OnTrashed);
    CityRig rig;
    rig.Build(2, eng::Vector3{0}, 2, [](CityRig&) {});
    rig.city->RegisterEventTrashed(handler);
    for (VQPfTrashCanBase* can : rig.outdoorCans) {
        // Registering has to put the handler on the cans themselves. Calling it through each of
        // the two cans then gives the count of 2 below.
        ASSERT_TRUE(bool(can->OnHandleThrowAway()));
        can->OnHandleThrowAway()(can, nullptr);
    }
    EXPECT_EQ(receiver->calls, 2);

    // A city without cans takes the handler quietly.
    CityRig bare;
    bare.Build(2, eng::Vector3{0}, 0, [](CityRig&) {});
    bare.city->RegisterEventTrashed(handler);
    EXPECT_TRUE(bare.city->GetOutdoorTrashCans().empty());

    // A city lacking its start point never took its cans in.
    CityRig unconfigured;
    unconfigured.Build(2, eng::Vector3{0}, 1,
                       [](CityRig& r) { eng::Object::Destroy(r.start->gameObject()); });
    unconfigured.city->RegisterEventTrashed(handler);
    EXPECT_FALSE(bool(unconfigured.outdoorCans[0]->OnHandleThrowAway()));
    // Without a start point the position reads as zero, so a caller cannot tell it from a start at
    // the origin.
    EXPECT_EQ(unconfigured.city->GetStartingPosition(), eng::Vector3{0});
}

TEST_F(CityAndCafeTest, SectionLevelIsTheClampedIndexAndContentsShowFromTheirLevel) {
    CityRig rig;
    VQPfTrashCanIndoor* can2 = nullptr;
    VQPfFrontDesk* desk2 = nullptr;
    rig.Build(4, eng::Vector3{0}, 1, [&](CityRig& r) {
        desk2 = r.MakeDesk<VQPfFrontDesk>("Desk12", VQInteractableType::VQType::CashierDesk_FrontDesk2);
        can2 = eng::GameObject::Create("Can2", r.root->transform())->AddComponent<VQPfTrashCanIndoor>();
        // One entry ties the second desk and can to level 2. Unlike a section, which gives way to
        // the next one, they stay visible at higher levels.
        D::SetContents(*r.cafe, {{2, desk2, can2}});
    });
    struct Case {
        int level;
        int shown;
        bool contents;
    };
    // Four sections allow the indices 0 to 3, so level 9 shows section 3 and level -4 shows
    // section 0.
    for (const Case c : {Case{0, 0, false}, Case{1, 1, false}, Case{2, 2, true}, Case{3, 3, true},
                         Case{9, 3, true}, Case{-4, 0, false}}) {
        rig.cafe->SetSection(c.level);
        EXPECT_EQ(rig.cafe->CurrentSectionIndex(), c.shown) << c.level;
        EXPECT_EQ(rig.cafe->GetCurrentCafeSection(), rig.sections[size_t(c.shown)]);
        for (size_t i = 0; i < rig.sections.size(); ++i) {
            // Exactly one section may be active, so the old one has to be hidden whenever the
            // level moves, in either direction.
            EXPECT_EQ(rig.sections[i]->gameObject()->activeSelf(), int(i) == c.shown) << c.level << " " << i;
        }
        EXPECT_EQ(desk2->gameObject()->activeSelf(), c.contents) << c.level;
        EXPECT_EQ(can2->gameObject()->activeSelf(), c.contents) << c.level;
    }
    EXPECT_EQ(rig.cafe->GetCashierDeskOfSection(2), desk2);
    EXPECT_EQ(rig.cafe->GetIndoorTrashCanOfSection(2), can2);
    // A level without a contents entry has no desk of its own, and the caller gets null.
    EXPECT_EQ(rig.cafe->GetCashierDeskOfSection(1), nullptr);
}

TEST_F(CityAndCafeTest, ServicesSwitchTheirRootsAndRegisterTheirDesks) {
    CityRig rig;
    rig.Build();
    ArchiveCityDataGlobal& global = Cafe()->GlobalData();
    // Creation closes both.
    EXPECT_FALSE(rig.cafe->CafeService_IsOpened(Service::DriveThru));
    EXPECT_FALSE(rig.cafe->CafeService_IsOpened(Service::Delivery));
    // Roots 1 and 3 belong to the closed state of the drive-thru and of delivery: they show while
    // the service is closed and hide once it opens.
    EXPECT_TRUE(rig.roots[1]->activeSelf());
    EXPECT_TRUE(rig.roots[3]->activeSelf());

    ASSERT_TRUE(rig.cafe->CafeService_Open(Service::DriveThru, true));
    EXPECT_TRUE(rig.cafe->CafeService_IsOpened(Service::DriveThru));
    EXPECT_FALSE(rig.roots[1]->activeSelf());
    EXPECT_TRUE(global.CashierDesk_IsOpened(VQInteractableType::VQType::CashierDesk_DriveThru1));
    // The two services are independent, so opening one must leave the other closed.
    EXPECT_FALSE(rig.cafe->CafeService_IsOpened(Service::Delivery));

    ASSERT_TRUE(rig.cafe->CafeService_Open(Service::Delivery, true));
    EXPECT_TRUE(rig.cafe->CafeService_IsOpened(Service::Delivery));
    EXPECT_TRUE(global.CashierDesk_IsOpened(VQInteractableType::VQType::CashierDesk_Delivery1));
    // A value that is no known service reads as closed.
    EXPECT_FALSE(rig.cafe->CafeService_IsOpened(Service(999)));

    // The return value tells whether the switch worked, not the new state, so a successful closing
    // also returns true.
    ASSERT_TRUE(rig.cafe->CafeService_Open(Service::Delivery, false));
    EXPECT_FALSE(rig.cafe->CafeService_IsOpened(Service::Delivery));
    EXPECT_TRUE(rig.roots[3]->activeSelf());
}

TEST_F(CityAndCafeTest, DriveThruTipBoxShowsFromTheUnlockLevelEvenOnClosing) {
    CityRig rig;
    rig.Build();
    EXPECT_FALSE(rig.driveThruTipBox->gameObject()->activeSelf());
    // This changes the level in the record. The box is looked at again only after the service call
    // below, where even a closing call brings it in line with the level.
    Cafe()->GlobalData().CafeLevel_SetCurrentLevel(tables->TipBox()->TipBoxUnlockCafeLevel, false);
    ASSERT_TRUE(rig.cafe->CafeService_Open(Service::DriveThru, false));
    EXPECT_TRUE(rig.driveThruTipBox->gameObject()->activeSelf());
}

TEST_F(CityAndCafeTest, DeliveryIsMarkedOpenedEvenWhenItsRootsAreMissing) {
    CityRig rig;
    rig.Build();
    eng::Object::Destroy(rig.roots[2]);
    Frame();
    // The failure does not undo the registration: the desk is marked opened although the call
    // returns false. A caller must not take false to mean that nothing changed.
    EXPECT_FALSE(rig.cafe->CafeService_Open(Service::Delivery, true));
    EXPECT_TRUE(Cafe()->GlobalData().CashierDesk_IsOpened(VQInteractableType::VQType::CashierDesk_Delivery1));
}

TEST_F(CityAndCafeTest, ACafeMissingARequiredPartStaysUnconfigured) {
    CityRig rig;
    rig.Build(2, eng::Vector3{0}, 1, [](CityRig& r) {
        eng::GameObject* const roots[4] = {r.roots[0], r.roots[1], r.roots[2], r.roots[3]};
        // The null stands in the place of the sign, while the other parts are passed as the rig
        // made them.
        D::SetCafe(*r.cafe, {eng::Ref<VQPfCafeSection>(r.sections[0])}, nullptr, r.door, r.front, r.driveThru,
                   r.delivery, roots, r.lane);
        // A closing call would show this root again, so finding it still hidden afterwards proves
        // that none was made.
        r.roots[1]->SetActive(false);
    });
    // No sign: creation does not close the services.
    EXPECT_FALSE(rig.roots[1]->activeSelf());
}

TEST_F(CityAndCafeTest, DefaultFurnitureScanStopsAtTheFirstNonDefaultId) {
    struct Case {
        std::vector<uint64_t> ids;
        size_t found;
    };
    // IDs from 1 to 1000 count as default, and the scan ends at the first one outside. In {1, 2,
    // 1001, 3} it finds two items and never reaches the 3, and in {0, 4} it stops at once.
    for (const Case& c :
         {Case{{1, 2, 1001, 3}, 2}, Case{{5, 6, 7}, 3}, Case{{0, 4}, 0}, Case{{1000, 4}, 2}}) {
        CityRig rig;
        std::vector<VQPfInventoryItemBase*> items;
        rig.Build(2, eng::Vector3{0}, 1, [&](CityRig& r) {
            auto* parent = eng::GameObject::Create("Defaults", r.root->transform())->transform();
            // A child without an item and a hidden item are passed over.
            eng::GameObject::Create("Decoration", parent);
            auto* hidden = eng::GameObject::Create("Hidden", parent)->AddComponent<VQPfInventoryItemBase>();
            // This ID would end the scan before the first real item if the hidden object were
            // looked at.
            D::SetId(*hidden, 5000);
            hidden->gameObject()->SetActive(false);
            for (uint64_t id : c.ids) {
                auto* item = eng::GameObject::Create("Item", parent)->AddComponent<VQPfInventoryItemBase>();
                D::SetId(*item, id);
                items.push_back(item);
            }
            // The second parent is an empty reference, which the scan must pass over as well.
            D::SetDefaultParents(*r.cafe, {eng::Ref<eng::Transform>(parent), eng::Ref<eng::Transform>()});
        });
        const auto found = rig.cafe->GetAllDefaultInventories();
        ASSERT_EQ(found.size(), c.found);
        for (size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(found[i], items[i]);
        // Plain items share the parents with beverage machines but must not be reported as such.
        EXPECT_TRUE(rig.cafe->GetAllDefaultBeverageMachines().empty());
        eng::Object::Destroy(rig.root);
        Frame();
    }
}

TEST_F(CityAndCafeTest, StaffPointsFallBackToTheGlobalSpawnPoint) {
    CityRig rig;
    eng::Transform *global = nullptr, *clerkSpawn = nullptr, *clerkReady = nullptr, *later = nullptr;
    rig.Build(2, eng::Vector3{0}, 1, [&](CityRig& r) {
        global = r.Point("StaffGlobal", {0, 0, -9});
        clerkSpawn = r.Point("ClerkSpawn", {1, 0, -9});
        later = r.Point("ClerkSpawnLater", {2, 0, -9});
        clerkReady = r.Point("ClerkReady", {1, 0, 3});
        // The clerk is listed twice and the later entry wins. The busser has an entry with an
        // empty point, which counts the same as the barista's having no entry: both get the global
        // point.
        D::SetStaffPoints(*r.cafe, global,
                          {{S::StockClerk1, clerkSpawn},
                           {S::None, clerkSpawn},
                           {S::StockClerk1, later},
                           {S::Busser1, eng::Ref<eng::Transform>()}},
                          {{S::StockClerk1, clerkReady}});
    });
    EXPECT_EQ(rig.cafe->GetStaffSpawnPoint(S::StockClerk1), later);
    EXPECT_EQ(rig.cafe->GetStaffSpawnPoint(S::Busser1), global);
    EXPECT_EQ(rig.cafe->GetStaffSpawnPoint(S::Barista1), global);
    EXPECT_EQ(rig.cafe->GetStaffReadyPoint(S::StockClerk1), clerkReady);
    // Ready points have no global fallback, so callers must be prepared for null.
    EXPECT_EQ(rig.cafe->GetStaffReadyPoint(S::Barista1), nullptr);
}

TEST_F(CityAndCafeTest, UnlockLabelsShowEachServicesLevel) {
    VQLocaleHandler::Instance();
    // The placeholder {0} takes the unlock level from the service table.
    eng::Localization::SetData({{"English", "en", true}}, {{"en", {{"TextUnlockAt", "Unlocks at Lv. {0}"}}}});
    CityRig rig;
    eng::WorldText *driveThru = nullptr, *delivery = nullptr;
    rig.Build(2, eng::Vector3{0}, 1, [&](CityRig& r) {
        driveThru =
            eng::GameObject::Create("DriveThruLabel", r.root->transform())->AddComponent<eng::WorldText>();
        delivery =
            eng::GameObject::Create("DeliveryLabel", r.root->transform())->AddComponent<eng::WorldText>();
        D::SetLabels(*r.cafe, driveThru, delivery);
    });
    // The labels are read after a frame has run, not straight after the build.
    Frame();
    EXPECT_EQ(driveThru->text(), "Unlocks at Lv. 5");
    EXPECT_EQ(delivery->text(), "Unlocks at Lv. 8");
}

}  // namespace
}  // namespace cafe::test
