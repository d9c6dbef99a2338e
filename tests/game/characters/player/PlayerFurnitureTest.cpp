/*
 * Checks how furniture is lifted, turned, fitted, placed and packed back into a box. Most tests
 * build an object with floor edges, lift it into the player's hands as a ghost, point the player
 * at an install area and then place or repack it. Afterwards they compare the ghost, the stock
 * records, the toasts and the sounds, so that a refused action is shown to leave the ghost in
 * hand. Physics must be synced after objects are moved by hand and before a fit test, since the
 * fit works on colliders and edge points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "PlayerActionsKit.h"
#include "game/world/city/VQPfCafeSection.h"
#include "game/world/machines/VQPfJuiceMachine.h"

namespace cafe::test {
namespace {

using Entries = IVQPfUIInteractableActions::ActionEntries;

class PlayerFurnitureTest : public PlayerActionsTest {
protected:
    void SetUp() override {
        PlayerActionsTest::SetUp();
        // Repacking needs a furniture box from the pool, so a builder for one is registered before
        // any test runs.
        eng::Templates::Register(
            ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfContainerBoxFurnitureSmall),
            [](eng::Transform* parent) {
                return BuildTestBox(parent, VQObjectPoolItemType::VQPfContainerBoxFurnitureSmall,
                                    IT::VQType::ContainerBox_BoxFurnitureSmall);
            });
        // The area lists the types it takes, so only bean shelves and two-chair tables belong on
        // it. A test for another type lays its own area.
        area = FloorArea({IT::VQType::PlateContainerBeanShelf_BeanShelf, IT::VQType::Table_TableAnd2Chair});
    }
    // The bean shelf at `position`, its corners 0.6 x 0.45 m.
    VQPfPlateContainer* Shelf(eng::Vector3 position, uint64_t id = 3001) {
        // The helper hands back the plate, but the piece that gets lifted is the container the
        // plate belongs to, so the edges go on that one.
        VQPfPlateBase* plate = BeanShelfPlate(position, id);
        auto* shelf = plate->PlateContainerRef.Get();
        AddFloorEdges(shelf, {0.6f, 0.45f});
        eng::Physics::SyncTransforms();
        return shelf;
    }
    // Lifts the object with a finished hold while it is aimed.
    void Lift(VQPfInteractableObjectBase* object) {
        // Aim first: the finished hold is meant for the object the player is targeting.
        PlayerActions::Target(*player, object);
        PlayerActions::HoldEnd(*player, object);
    }
    VQPfFurnitureInstallableArea* area = nullptr;
};

TEST_F(PlayerFurnitureTest, FitTestNeedsEveryEdgeOnTheAreaAndNoForeignVolumeOrObject) {
    VQPfPlateContainer* shelf = Shelf({0, 0, 2});
    EXPECT_TRUE(PlayerActions::Fits(*player, shelf, area));
    // Parented to the shelf, this volume travels with the ghost and must not block it. The same
    // kind of volume without that parent, further down, does block.
    NoInstallVolume({0, 0.4f, 2}, {0.2f, 0.2f, 0.2f}, shelf->transform());
    EXPECT_TRUE(PlayerActions::Fits(*player, shelf, area)) << "the ghost's own volume";
    VQPfUnInstallableArea* foreign = NoInstallVolume({0.2f, 0.4f, 2}, {0.2f, 0.2f, 0.2f});
    EXPECT_FALSE(PlayerActions::Fits(*player, shelf, area)) << "another object's volume";
    eng::Object::Destroy(foreign->gameObject());
    // The destroyed volume is gone only after a frame has run, and physics must then be synced
    // before the shelf can fit again.
    Frame();
    eng::Physics::SyncTransforms();
    EXPECT_TRUE(PlayerActions::Fits(*player, shelf, area));
    // The shelf is 0.6 m wide, so its right side stands at 4.85 + 0.3 = 5.15 m, while a 10 m area
    // centred on the origin ends at 5 m. One edge point off the area is enough to fail the fit.
    shelf->transform()->SetPosition({4.85f, 0, 2});  // one corner off the 10 m area
    eng::Physics::SyncTransforms();
    EXPECT_FALSE(PlayerActions::Fits(*player, shelf, area)) << "an overhanging corner";
}

TEST_F(PlayerFurnitureTest, APlaceThatDoesNotFitFailsWithTheSoundAndKeepsTheGhost) {
    VQPfPlateContainer* shelf = Shelf({4.85f, 0, 2});
    Lift(shelf);
    ASSERT_EQ(player->CurrentInstallableFurniture(), shelf);
    PlayerActions::Area(*player, area);
    // Reads and drops the messages so far, so the next check sees only what the failed place says.
    Toasts();
    EXPECT_FALSE(PlayerActions::Place(*player));
    EXPECT_EQ(player->CurrentInstallableFurniture(), shelf);
    EXPECT_EQ(Audio()->log.back(), "place-failed");
    EXPECT_EQ(Toasts(), std::vector<std::string>{Text("MessageCantPlaceFurnitureHere")});
    // With no area under the aim the place fails as well, but with a message of its own.
    PlayerActions::Area(*player, nullptr);
    EXPECT_FALSE(PlayerActions::Place(*player));
    const std::vector<std::string> up = Toasts();  // the first may still be showing
    ASSERT_FALSE(up.empty());
    EXPECT_EQ(up.back(), Text("MessageCantPlaceFurnitureNoArea"));
}

TEST_F(PlayerFurnitureTest, OccupiedTablesAndSceneObjectsDoNotLift) {
    VQPfTableBase* seated = Table({-1, 0, 2}, 1501);
    int chair = -1;
    // The call writes the chair it picked into its second argument. The index is not used here;
    // what matters is that a customer now holds the table.
    ASSERT_TRUE(seated->TryOccupyTableForCustomer(
        eng::GameObject::Create("Customer")->AddComponent<RecordingNPCCustomer>(), chair));
    VQPfTableBase* bussed = Table({1, 0, 2}, 1502);
    ASSERT_TRUE(
        bussed->Staff_Occupy(eng::GameObject::Create("Busser")->AddComponent<RecordingNPCStaff>(), 0));
    // Built like the liftable table further down, but with the low id 12 instead of one in the
    // 1500s. It stands for an object that belongs to the scene.
    VQPfTableBase* authored = Table({0, 0, 3}, 12);
    Lift(seated);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Text("MessageCantReplaceTableDueToCustomer")});
    Lift(bussed);
    // Only the newest message is compared, since the customer's toast may still be up.
    EXPECT_EQ(Toasts().back(), Text("MessageCantReplaceTableDueToBusser"));
    Lift(authored);
    EXPECT_EQ(player->CurrentInstallableFurniture(), nullptr);
    // The control case: a free table lifts by the same steps, so the refusals above come from the
    // tables themselves and not from the way they were aimed or held.
    Lift(Table({0, 0, 4}, 1503));
    EXPECT_NE(player->CurrentInstallableFurniture(), nullptr);
    EXPECT_TRUE(player->CurrentInstallableFurniture()->IsRelocating());
}

TEST_F(PlayerFurnitureTest, FourRotatesBringTheGhostBack) {
    VQPfTableBase* table = Table({0, 0, 2}, 1503);
    Lift(table);
    const IT::VQRotationType start = table->RotationType();
    std::vector<IT::VQRotationType> seen;
    for (int i = 0; i < 4; ++i) {
        PlayerActions::Invoke(*player, Action::PlaceFurniture_Rotate);
        seen.push_back(table->RotationType());
    }
    // Four different values with the last equal to the start mean that each press moves one step
    // on a ring of four. A skipped or repeated rotation would make the set smaller than 4.
    EXPECT_EQ(seen.back(), start);
    EXPECT_EQ(std::set<IT::VQRotationType>(seen.begin(), seen.end()).size(), 4u);
}

TEST_F(PlayerFurnitureTest, PlacingOnASectionAreaSavesTheLocalPositionWithTheFlag) {
    auto* section = eng::GameObject::Create("Section")->AddComponent<VQPfCafeSection>();
    // Moving the area off the origin makes local and world positions differ. With the area at x =
    // 2 and not turned, a world x of 1 is -1 locally, so a record that kept the world position
    // would be caught.
    area->transform()->SetPosition({2, -0.05f, 0});
    area->ConnectedSection = section;
    eng::Physics::SyncTransforms();
    VQPfPlateContainer* shelf = Shelf({1, 0, 2});
    Lift(shelf);
    PlayerActions::Area(*player, area);
    ASSERT_TRUE(PlayerActions::Place(*player));
    const VQDataTypeInteractableInfo* saved = Cafe()->StockEtc().StockOf(3001);
    ASSERT_NE(saved, nullptr);
    // The flag tells a reader of the record that the stored position is relative to the section's
    // area and not to the world, so the two have to be saved together.
    EXPECT_TRUE(saved->IsPlacedOnExtensionWall);
    const eng::Vector3 local = area->WorldPositionToLocalPosition(shelf->transform()->position());
    EXPECT_NEAR(saved->Position().x, local.x, 1e-4f);
    EXPECT_NEAR(saved->Position().z, local.z, 1e-4f);
    EXPECT_FALSE(shelf->IsRelocating());
    EXPECT_EQ(director->Count(VQTaskType::VQTask::Task_PlaceFurniture), 1);
}

TEST_F(PlayerFurnitureTest, RepackMakesABoxWithFreshIdsForEverySlot) {
    VQPfPlateContainer* shelf = Shelf({0, 0, 2});
    Lift(shelf);
    // Counted after the lift and before the repack, so the difference of one is the repack's own
    // work. The shelf's record has to leave one stock as the box's record enters the other.
    const size_t boxesBefore = Cafe()->StockContainerBox().GetAllStocks().Count();
    ASSERT_TRUE(PlayerActions::Repack(*player));
    EXPECT_EQ(Cafe()->StockEtc().StockOf(3001), nullptr);
    ASSERT_EQ(Cafe()->StockContainerBox().GetAllStocks().Count(), boxesBefore + 1);
    const VQDataTypeInteractableInfo* box = nullptr;
    for (const auto& [id, info] : Cafe()->StockContainerBox().GetAllStocks())
        box = info.get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->SelfType, IT::VQType::ContainerBox_BoxFurnitureSmall);
    EXPECT_EQ(box->ChildType, IT::VQType::PlateContainerBeanShelf_BeanShelf);
    // A set drops repeats, so nine slot ids plus the box's own id give 10 only if all of them
    // differ. Two equal ids would make one stock entry hide another.
    std::set<uint64_t> ids(box->ChildIDs().begin(), box->ChildIDs().end());
    ids.insert(box->ItemID);
    EXPECT_EQ(box->ChildIDs().size(), 9u);
    EXPECT_EQ(ids.size(), 10u);
    EXPECT_EQ(player->CurrentInstallableFurniture(), nullptr);
}

TEST_F(PlayerFurnitureTest, RepackWithoutABoxToPackInKeepsTheFurnitureAndSaysSo) {
    VQPfPlateContainer* shelf = Shelf({0, 0, 2});
    Lift(shelf);
    // The pool has no furniture box to give.
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfContainerBoxFurnitureSmall),
                             nullptr);
    const size_t boxesBefore = Cafe()->StockContainerBox().GetAllStocks().Count();
    EXPECT_FALSE(PlayerActions::Repack(*player));
    EXPECT_NE(Cafe()->StockEtc().StockOf(3001), nullptr) << "the shelf is still on the books";
    EXPECT_EQ(Cafe()->StockContainerBox().GetAllStocks().Count(), boxesBefore) << "and no box is";
    EXPECT_EQ(player->CurrentInstallableFurniture(), shelf);
    EXPECT_TRUE(eng::IsAlive(shelf->gameObject()));
    EXPECT_EQ(Audio()->log.back(), "place-failed");
}

TEST_F(PlayerFurnitureTest, RepackWithoutTheGhostsEntryChangesNothing) {
    VQPfPlateContainer* shelf = Shelf({0, 0, 2});
    Lift(shelf);
    // The ghost is still in hand but has no record any more. Repacking must then stop before it
    // adds a box, or the stock would gain an item that was never on the books.
    ASSERT_TRUE(Cafe()->StockEtc().RemoveStockItem(3001, true));
    const size_t boxesBefore = Cafe()->StockContainerBox().GetAllStocks().Count();
    EXPECT_FALSE(PlayerActions::Repack(*player));
    EXPECT_EQ(Cafe()->StockContainerBox().GetAllStocks().Count(), boxesBefore);
    EXPECT_EQ(player->CurrentInstallableFurniture(), shelf);
    EXPECT_TRUE(eng::IsAlive(shelf->gameObject()));
}

}  // namespace
}  // namespace cafe::test

namespace cafe::test {
namespace {

// Adds a beverage machine to the furniture tests and reuses their area and lift helpers.
class PlayerMachinePlacementTest : public PlayerFurnitureTest {
protected:
    VQPfBeverageMachineBase* Machine(eng::Vector3 position, uint64_t id) {
        auto* go = eng::GameObject::Create("Juicer", world->Stock()->RootInteractableObject());
        // Collider, stamp and edges go on while the object is inactive, and the id follows once it
        // is active.
        go->SetActive(false);
        go->transform()->SetPosition(position);
        AddInteractableParts(go, {0.5f, 0.6f, 0.4f}, true);
        auto* machine = go->AddComponent<VQPfJuiceMachine>();
        ObjectsTestDesigner::Stamp(*machine, VQObjectPoolItemType::None, IT::VQType::Juicer_Juicer, true,
                                   false);
        AddFloorEdges(machine, {0.5f, 0.4f});
        go->SetActive(true);
        machine->SetID(id);
        // The machine gets a stock record under the same id, because placing it writes the desks
        // it serves into that record.
        auto entry = std::make_shared<VQDataTypeInteractableInfo>();
        entry->ItemID = id;
        entry->SelfType = IT::VQType::Juicer_Juicer;
        Cafe()->StockEtc().AddOrUpdateStock(entry, true);
        eng::Physics::SyncTransforms();
        return machine;
    }
};

TEST_F(PlayerMachinePlacementTest, AnOccupiedMachineRefusesToLift) {
    VQPfBeverageMachineBase* machine = Machine({0, 0, 2}, 4001);
    ASSERT_TRUE(machine->Occupy(static_cast<IVQPfNPCStaffBase*>(
        eng::GameObject::Create("Barista")->AddComponent<RecordingNPCStaff>())));
    // A member of staff holds the machine, so the hold must end with a message and empty hands.
    Lift(machine);
    EXPECT_EQ(player->CurrentInstallableFurniture(), nullptr);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Text("MessageCantReplaceBeverageMachine")});
}

TEST_F(PlayerMachinePlacementTest, AMachineOnAnAreaTiedToTheDriveThroughServesItAndTheRecordKeepsIt) {
    // The only surface under the machine: an edge ray keeps the first area it meets.
    eng::Object::Destroy(area->gameObject());
    // Lets the destroyed area go before the new one is laid in its place.
    Frame();
    VQPfFurnitureInstallableArea* tied = FloorArea({IT::VQType::Juicer_Juicer});
    // The second type is no cashier desk. It is there to show that the record keeps desks only and
    // does not copy the area's list as it stands.
    PlayerActions::SetConnectedDesks(*tied, {IT::VQType::CashierDesk_DriveThru1, IT::VQType::SignBoard_Open});
    VQPfBeverageMachineBase* machine = Machine({0, 0, 2}, 4001);
    Lift(machine);
    PlayerActions::Area(*player, tied);
    ASSERT_TRUE(PlayerActions::Place(*player));
    EXPECT_TRUE(machine->CashierDesk_CanWork(IT::VQType::CashierDesk_DriveThru1));
    // Read from the file into a new archive, so the check does not depend on what is in memory.
    ArchiveCityDataStocks reloaded;
    ASSERT_TRUE(reloaded.Load(Cafe()->StockEtc().FilePath()));
    const auto* desks = reloaded.BeverageMachine_GetAllWorkingCashierDesk(4001);
    ASSERT_NE(desks, nullptr);
    EXPECT_TRUE(desks->Contains(IT::VQType::CashierDesk_DriveThru1));
    EXPECT_FALSE(desks->Contains(IT::VQType::SignBoard_Open));
}

// A wall piece hangs off its own +z, its edge points in its back plane. On a wall whose plane runs
// along z the area is turned to face the room (+x) and the piece turns with it; left unturned, the
// piece stands across the wall and its edge rays miss the area.
TEST_F(PlayerFurnitureTest, AWallPieceTurnsWithItsWallAreaToFaceOutOfTheWall) {
    for (const bool turned : {true, false}) {
        SCOPED_TRACE(turned ? "area turned to face the room" : "area left unturned");
        auto* wallObject = eng::GameObject::Create("WallArea");
        wallObject->SetActive(false);
        wallObject->SetLayer(kAreaLayer);
        wallObject->transform()->SetPosition({-3, 1.8f, 2});
        auto* box = wallObject->AddComponent<eng::BoxCollider>();
        box->SetIsTrigger(true);
        // Both cases fill the same space in the world: 4 m along z, 1.4 m high and 0.02 m thick.
        // Turned by 90 degrees, the area's local x runs along world z, so the long side goes on x;
        // unturned, it goes on z. Only the heading of the area differs, and with it the way the
        // piece will face.
        if (turned) {
            wallObject->transform()->SetEulerAngles({0, 90, 0});
            box->SetSize({4, 1.4f, 0.02f});
        } else {
            box->SetSize({0.02f, 1.4f, 4});
        }
        auto* wall = wallObject->AddComponent<VQPfFurnitureInstallableArea>();
        PlayerActions::SetArea(*wall, IT::VQAttachAreaType::Wall, {IT::VQType::DecorationPicture_Small1},
                               IT::VQRotationType::Rotation0);
        wallObject->SetActive(true);

        auto* go = eng::GameObject::Create("Picture", world->Stock()->RootInteractableObject());
        go->SetActive(false);
        AddInteractableParts(go, {0.5f, 0.4f, 0.04f}, true);
        auto* picture = go->AddComponent<VQPfInventoryItemBase>();
        ObjectsTestDesigner::Stamp(*picture, VQObjectPoolItemType::None, IT::VQType::DecorationPicture_Small1,
                                   true, false);
        auto* outline =
            eng::GameObject::Create("InstallArea", go->transform())->AddComponent<VQPfInstallArea>();
        std::vector<eng::Transform*> edges;
        for (eng::Vector2 c :
             {eng::Vector2{-1, -1}, eng::Vector2{-1, 1}, eng::Vector2{1, 1}, eng::Vector2{1, -1}}) {
            auto* edge = eng::GameObject::Create("Edge", outline->transform())->transform();
            // Corner points of a 0.5 x 0.4 m piece whose origin is at its bottom middle: x runs
            // from -0.25 to 0.25 and y from 0 to 0.4. They sit 0.01 m in front of the origin.
            edge->SetLocalPosition({c.x * 0.25f, 0.2f + c.y * 0.2f, 0.01f});
            edges.push_back(edge);
        }
        PlayerActions::SetEdges(*outline, edges);
        PlayerActions::SetPlacement(*picture, outline, nullptr);
        go->SetActive(true);
        // The first picture stays placed while the second is built, so the two need different ids.
        picture->SetID(turned ? 3101 : 3102);
        eng::Physics::SyncTransforms();

        Lift(picture);
        ASSERT_EQ(player->CurrentInstallableFurniture(), picture);
        // The crosshair on the wall's room-side face.
        wall->SetInstallableSpot({-2.99f, 1.6f, 2}, eng::Space::World);
        PlayerActions::Area(*player, wall);
        PlayerActions::Pose(*player);
        EXPECT_NEAR(eng::Math::Distance(picture->transform()->position(), {-2.99f, 1.6f, 2}), 0.f, 1e-4f);
        // Turned, the edges spread along the wall, over z from 1.75 to 2.25 and y from 1.6 to 2.0,
        // inside its 4 x 1.4 m face. Unturned, they spread over x from -3.24 to -2.74, which is to
        // either side of a wall only 0.02 m thick.
        if (turned) {
            EXPECT_GT(eng::Math::Dot(picture->transform()->forward(), {1, 0, 0}), 0.999f);
            EXPECT_TRUE(PlayerActions::Fits(*player, picture, wall));
            EXPECT_TRUE(PlayerActions::Place(*player));
        } else {
            EXPECT_FALSE(PlayerActions::Fits(*player, picture, wall));
            EXPECT_FALSE(PlayerActions::Place(*player));
            // The refused place leaves the picture in hand, so it is let go before its wall is
            // destroyed.
            PlayerActions::Ghost(*player, nullptr);
        }
        eng::Object::Destroy(wallObject);
        Frame();
    }
}

TEST_F(PlayerFurnitureTest, ARelocatedTableStopsCarvingUntilPlaced) {
    VQPfTableBase* table = Table({0, 0, 2}, 1503);
    // Without edge points on the floor area the place at the end could not be shown to fit.
    AddFloorEdges(table, {0.8f, 0.8f});
    auto* obstacle = table->GetComponentInChildren<eng::NavMeshObstacle>(true);
    ASSERT_NE(obstacle, nullptr);
    ASSERT_TRUE(obstacle->enabled());
    Lift(table);
    // While the table is carried it must not cut a hole in the navigation mesh wherever the ghost
    // passes. Placing it turns the obstacle back on.
    EXPECT_FALSE(obstacle->enabled());
    PlayerActions::Area(*player, area);
    ASSERT_TRUE(PlayerActions::Place(*player));
    EXPECT_TRUE(obstacle->enabled());
}

TEST_F(PlayerFurnitureTest, AnOpenedFurnitureBoxGhostFollowsTheAimAndPlacesItsTopItem) {
    // A box holding one table, carried open, the crosshair on the floor area 3 m ahead.
    eng::GameObject* go = nullptr;
    {
        eng::BuildScope scope;
        go = BuildTestBox(world->Stock()->RootInteractableObject(),
                          VQObjectPoolItemType::VQPfContainerBoxFurnitureSmall,
                          IT::VQType::ContainerBox_BoxFurnitureSmall);
    }
    auto* box = go->GetComponent<VQPfContainerBox>();
    box->SetID(2101);
    // One slot, holding one table, so placing that table must leave the box empty.
    box->ContainerSpace()->SetSpaceType(IT::VQContainerSpaceType::Space1x1);
    VQPfTableBase* table = Table({0, 0.3f, 0.5f}, 1600);
    AddFloorEdges(table, {0.8f, 0.8f});
    ASSERT_TRUE(box->ContainerSpace()->TryToPushInventoryItem(table, false));
    // The record repeats by hand what the box holds, with table 1600 as child of box 2101. The
    // later checks on the open flag and the child count read this record and not the box object.
    auto entry = std::make_shared<VQDataTypeInteractableInfo>();
    entry->ItemID = 2101;
    entry->SelfType = IT::VQType::ContainerBox_BoxFurnitureSmall;
    entry->ChildType = IT::VQType::Table_TableAnd2Chair;
    entry->PushChildID(1600);
    Cafe()->StockContainerBox().AddNewStock(entry, true);
    box->OpenBox(false);
    PlayerActions::Target(*player, box);
    ASSERT_TRUE(PlayerActions::PickUp(*player));
    // The player and the cameras look straight along +z, 30 degrees down, so the crosshair falls
    // at x = 0 on the floor area.
    player->SetHorizontalRotateAngle(0.f);
    for (auto* camera : eng::FindObjectsOfType<eng::Camera>())
        camera->transform()->SetEulerAngles({30, 0, 0});
    player->EnableInput(true);
    Frames(30);
    ASSERT_EQ(player->CurrentInstallableFurniture(), table);
    ASSERT_EQ(player->CurrentFurnitureInstallableArea(), area);
    // The ghost stands where the view ray meets the floor, 1.6 / tan(30) = 2.77 m ahead, and no
    // longer in the box.
    EXPECT_NEAR(table->transform()->position().z, 1.6f / std::tan(30.f * 3.14159265f / 180.f), 0.05f);
    // The whole list is compared, order included. A ghost from an open box offers closing the box
    // and has no entry for repacking.
    EXPECT_EQ(bar->shown, (Entries{{Action::PlaceFurniture_Place, 0},
                                   {Action::PlaceFurniture_Rotate, 0},
                                   {Action::BoxClose, 0}}));
    // Closing the box takes the ghost back into its slot; opening it again brings it back.
    PlayerActions::Invoke(*player, Action::BoxClose);
    EXPECT_EQ(player->CurrentInstallableFurniture(), nullptr);
    EXPECT_FALSE(table->IsRelocating());
    // A local position of zero means the table is back at the origin of its slot.
    EXPECT_NEAR(eng::Math::Magnitude(table->transform()->localPosition()), 0.f, 1e-4f);
    EXPECT_FALSE(Cafe()->StockContainerBox().GetIsOpened(2101));
    PlayerActions::Invoke(*player, Action::BoxOpen);
    Frames(5);
    ASSERT_EQ(player->CurrentInstallableFurniture(), table);
    PlayerActions::Invoke(*player, Action::PlaceFurniture_Place);
    EXPECT_EQ(player->CurrentInstallableFurniture(), nullptr);
    // Placing hands the table over completely: it leaves the slot and the box's record, and is
    // found by its id in the world under the common root. If one of these steps were left out, the
    // table would be counted twice or lost.
    EXPECT_TRUE(box->ContainerSpace()->IsEmpty());
    EXPECT_EQ(Cafe()->StockContainerBox().GetChildCount(2101), 0);
    ASSERT_NE(Cafe()->StockEtc().StockOf(1600), nullptr);
    EXPECT_EQ(world->Stock()->GetInteractableOf(1600), table);
    EXPECT_EQ(table->transform()->parent(), world->Stock()->RootInteractableObject());
}

}  // namespace
}  // namespace cafe::test
