/*
 * Runs the player's pick-up, open, drop and place actions against a small physics scene and checks
 * that the world objects, the saved records, the hint counts and the messages agree afterwards.
 * The tests share one path: a box or plate is built, set as the player's target, acted on through
 * PlayerActions, and then the records are read back. Frames have to be stepped after a pick-up,
 * because the box eases into the hand over time and the wall check depends on where it ends up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayerActionsKit.h"
#include "game/data/vocabulary/VQTutorialID.h"

namespace cafe::test {
namespace {

class PlayerCarryTest : public PlayerActionsTest {
protected:
    int HintCount(VQTutorialID::TutorialID id) const {
        return Archive()->Tutorial().GetTutorialShowCountForTutorialID(int(id));
    }
    // A static wall tagged as one, `size` at `center`.
    static void Wall(eng::Vector3 center, eng::Vector3 size) {
        auto* go = eng::GameObject::Create("Wall");
        go->SetTag(TagName::TagWall);
        go->transform()->SetPosition(center);
        go->AddComponent<eng::BoxCollider>()->SetSize(size);
        // Hands the new pose to the physics scene at once, so a query made before the next physics
        // step already meets the wall there.
        eng::Physics::SyncTransforms();
    }
    static void Floor() {
        auto* go = eng::GameObject::Create("Floor");
        // The slab is 0.2 thick, so a centre at -0.1 puts its top at y = 0, the height a landed
        // box is compared with.
        go->transform()->SetPosition({0, -0.1f, 0});
        go->AddComponent<eng::BoxCollider>()->SetSize({40, 0.2f, 40});
        eng::Physics::SyncTransforms();
    }
    // Returns the box it was given, so a test can build and pick up in one expression. A refused
    // pick-up is recorded as a failure but does not stop the test, since a fatal assertion cannot
    // be used in a function that returns a value.
    VQPfContainerBox* PickUp(VQPfContainerBox* box) {
        PlayerActions::Target(*player, box);
        EXPECT_TRUE(PlayerActions::PickUp(*player));
        Frames(40);  // the ease into the hand
        eng::Physics::SyncTransforms();
        return box;
    }
};

TEST_F(PlayerCarryTest, HeldBoxIdIsSavedOnPickUpAndClearedOnDropAndHintsCountOnce) {
    Floor();
    VQPfContainerBox* first = BeanBox(2, {0, 0.2f, 2}, false, 2001);
    PickUp(first);
    EXPECT_EQ(Cafe()->GlobalData().GetHoldingContainerBox(), 2001u);
    EXPECT_EQ(director->Count(VQTaskType::VQTask::Task_PickUpContainerBox), 1);
    EXPECT_EQ(HintCount(VQTutorialID::TutorialID::PickUpContainerBox), 1);
    ASSERT_TRUE(PlayerActions::Open(*player));
    EXPECT_TRUE(Cafe()->StockContainerBox().GetIsOpened(2001));
    EXPECT_EQ(HintCount(VQTutorialID::TutorialID::OpenContainerBox), 1);
    ASSERT_TRUE(PlayerActions::Drop(*player));
    // An id of 0 in the record means that no box is held.
    EXPECT_EQ(Cafe()->GlobalData().GetHoldingContainerBox(), 0u);
    EXPECT_EQ(director->dropped, 1);

    // A box with a new id goes through the same steps, which shows that the hint counts stay at 1
    // for the player and do not start again per box.
    VQPfContainerBox* second = BeanBox(2, {1, 0.2f, 2}, false, 2002);
    PickUp(second);
    ASSERT_TRUE(PlayerActions::Open(*player));
    EXPECT_EQ(HintCount(VQTutorialID::TutorialID::PickUpContainerBox), 1);
    EXPECT_EQ(HintCount(VQTutorialID::TutorialID::OpenContainerBox), 1);
    EXPECT_EQ(Audio()->log.front(), "pick-up");
}

TEST_F(PlayerCarryTest, ThrowForceWithoutAimIsFortyFiveDegreesUpAndForward) {
    PlayerActions::SetAim(*player, nullptr);
    const eng::Vector3 force = PlayerActions::DropForce(*player);
    EXPECT_NEAR(force.x, 0.f, 1e-3f);
    // Equal parts up and forward give 45 degrees; 212.13 is 300 times the sine of 45 degrees, so
    // the whole force has length 300.
    EXPECT_NEAR(force.y, 212.13f, 0.01f);
    EXPECT_NEAR(force.z, 212.13f, 0.01f);
}

TEST_F(PlayerCarryTest, ABoxTouchingAWallIsRefusedOneAHandAwayIsThrownOntoTheFloor) {
    Floor();
    // The held box's front face sits at z = 0.75 + 0.3 = 1.05; the wall's face at 1.0.
    Wall({0, 1.5f, 1.15f}, {4, 3, 0.3f});
    VQPfContainerBox* box = PickUp(BeanBox(1, {0, 0.2f, 0.5f}, false));
    EXPECT_FALSE(PlayerActions::Drop(*player));
    EXPECT_EQ(player->CurrentHoldingInteractable(), box);
    const std::vector<std::string> toasts = Toasts();
    EXPECT_EQ(toasts, std::vector<std::string>{Text("MessageCantDropBoxCloseWall")});

    // The floor has a box collider as well, hence the name check. At z = 1.3 the wall's near face
    // is at 1.15, which leaves 0.10 in front of the box.
    for (auto* wall : eng::FindObjectsOfType<eng::BoxCollider>())
        if (wall->gameObject()->name() == "Wall") wall->transform()->SetPosition({0, 1.5f, 1.3f});
    eng::Physics::SyncTransforms();
    ASSERT_TRUE(PlayerActions::Drop(*player));
    EXPECT_EQ(box->transform()->parent(), world->Stock()->RootInteractableObject());
    Frames(120);
    EXPECT_NEAR(box->transform()->position().y, 0.f, 0.05f);
}

TEST_F(PlayerCarryTest, PlacingItemsMovesRecordsAndWorldTogether) {
    VQPfPlateBase* plate = BeanShelfPlate({0, 1, 2});
    VQPfContainerBox* box = PickUp(BeanBox(2, {0, 0.2f, 1}, true));
    PlayerActions::Target(*player, plate);
    ASSERT_TRUE(PlayerActions::PlaceItem(*player));
    EXPECT_EQ(plate->GetContainingStockCount(), 1);
    EXPECT_EQ(box->ContainerSpace()->GetCurrentOccupyCount(), 1);
    EXPECT_EQ(Cafe()->StockContainerBox().GetChildCount(2001), 1);
    const VQDataTypeInteractableInfo* shelf = Cafe()->StockEtc().StockOf(3001);
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->GetPlateStockItemCount(0), 1);
    EXPECT_EQ(shelf->GetPlateStockItemIDOf(0, 0), 5002u);
    EXPECT_EQ(director->Count(VQTaskType::VQTask::Task_PlaceStockOnShelf), 1);
    // The box started with two items, so this second placement empties it and the third call has
    // nothing left to place.
    ASSERT_TRUE(PlayerActions::PlaceItem(*player));
    EXPECT_FALSE(PlayerActions::PlaceItem(*player));
    EXPECT_EQ(banner->texts, std::vector<std::string>{Text("MessageNoStockInBox")});
}

TEST_F(PlayerCarryTest, ARefusedPlateRecordLeavesBoxPlateAndRecordsAsTheyWere) {
    VQPfPlateBase* plate = BeanShelfPlate({0, 1, 2});
    // The saved plate holds milk, so the records refuse beans although the plate looks empty.
    ASSERT_TRUE(Cafe()->StockEtc().AddItemInPlate(3001, 0, IT::VQType::FoodIngredient_Milk, 9001, true));
    VQPfContainerBox* box = PickUp(BeanBox(2, {0, 0.2f, 1}, true));
    PlayerActions::Target(*player, plate);
    EXPECT_FALSE(PlayerActions::PlaceItem(*player));
    EXPECT_EQ(plate->GetContainingStockCount(), 0);
    EXPECT_EQ(box->ContainerSpace()->GetCurrentOccupyCount(), 2);
    // Reads the box records again from their file, so a change that was written to disk and undone
    // just in memory would show up here.
    ArchiveCityDataStocks reloaded;
    ASSERT_TRUE(reloaded.Load(Cafe()->StockContainerBox().FilePath()));
    EXPECT_EQ(reloaded.GetChildCount(2001), 2);
    EXPECT_EQ(Cafe()->StockContainerBox().GetChildCount(2001), 2);
    // The one item counted is the milk added above.
    EXPECT_EQ(Cafe()->StockEtc().StockOf(3001)->GetPlateStockItemCount(0), 1);
    EXPECT_TRUE(std::find(Audio()->log.begin(), Audio()->log.end(), "place-stock") == Audio()->log.end());
}

}  // namespace
}  // namespace cafe::test
