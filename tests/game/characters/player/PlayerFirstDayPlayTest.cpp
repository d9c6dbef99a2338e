/*
 * Plays a run of cafe chores end to end as one scene. Each step turns the view, gives the aim a
 * few frames to settle, then acts through the bar's callback or a held touch, and most results are
 * checked in the world and again in the archive loaded back from disk. The steps lean on one
 * another: the box is emptied before it is thrown away, and the hands are free before the table is
 * lifted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerActionsKit.h"
#include "game/world/trash/VQPfTrashCan.h"

namespace cafe::test {
namespace {

class ThrowAwayLog : public eng::Component {
public:
    void OnThrownAway(VQPfTrashCanBase*, VQPfInteractableObjectBase*) { ++count; }
    int count = 0;
};

// The first day's chores played through the aim, the bar's buttons and a held finger: the bean
// box onto the bean shelf, the empty box into the outdoor can, a table lifted, turned and set
// down elsewhere. The view looks 30 degrees down; each object stands where the crosshair meets
// it at its own heading.
class PlayerFirstDayPlayTest : public PlayerActionsTest {
protected:
    static constexpr float kPitch = 30.f;

    // Turns a heading and a distance into a floor point seen from the origin, with heading 0 along
    // +z and positive yaw towards +x. Ahead(30, 1.9) gives x = 0.95 and z = 1.65.
    static eng::Vector3 Ahead(float yaw, float distance) {
        const float r = yaw * 3.14159265f / 180.f;
        return {distance * std::sin(r), 0.f, distance * std::cos(r)};
    }
    static void Look(float yaw) {
        eng::Camera* camera = MyHelper::GetCamera();
        camera->transform()->SetEulerAngles({kPitch, yaw, 0});
        Frames(6);  // a few aim checks
    }
    // Fires the callback directly and does not look at what the bar shows, so a test that cares
    // whether the button was there asks Offered first.
    void Press(Action action) { bar->OnInvokeInteractionType()(nullptr, action, 0); }
    bool Offered(Action action) const {
        for (const Entry& e : bar->shown)
            if (e.Type == action) return true;
        return false;
    }
    VQPfTrashCan* TrashCan(eng::Vector3 position) {
        auto* go = eng::GameObject::Create("TrashCan", world->Stock()->RootInteractableObject());
        // The can stays inactive until its collider parts and its stamp are on, so it never
        // becomes active half built. The sync at the end lets the next aim ray find it at its new
        // position.
        go->SetActive(false);
        go->transform()->SetPosition(position);
        AddInteractableParts(go, {1, 1, 1}, true);
        auto* can = go->AddComponent<VQPfTrashCan>();
        ObjectsTestDesigner::Stamp(*can, VQObjectPoolItemType::None, IT::VQType::TrashCan_TrashCan, true,
                                   false);
        go->SetActive(true);
        eng::Physics::SyncTransforms();
        return can;
    }
};

TEST_F(PlayerFirstDayPlayTest, BeansOnTheShelfBoxInTheCanTableMoved) {
    FloorArea({IT::VQType::Table_TableAnd2Chair});
    VQPfContainerBox* box =
        BeanBox(12, Ahead(-35, 2.6f), false, 2001, IT::VQContainerSpaceType::Space4x3Narrow);
    VQPfPlateBase* plate = BeanShelfPlate(Ahead(30, 1.9f));
    plate->ContainerSpace()->SetSpaceType(IT::VQContainerSpaceType::Space4x3Narrow);
    plate->transform()->SetLocalPosition({0, 0.45f, 0});
    VQPfTrashCan* can = TrashCan(Ahead(0, 2.0f));
    auto* thrownAway = eng::GameObject::Create("ThrowAwayLog")->AddComponent<ThrowAwayLog>();
    can->SetOnHandleThrowAway({thrownAway, &ThrowAwayLog::OnThrownAway});
    VQPfTableBase* table = Table(Ahead(60, 2.0f), 1500);
    AddFloorEdges(table, {0.8f, 0.8f});
    player->EnableInput(true);

    Look(-35);
    ASSERT_EQ(player->CurrentTargetInteractable(), box);
    Press(Action::CommonPickUp);
    Frames(40);
    ASSERT_EQ(player->GetHoldingContainerBox(), box);
    Press(Action::BoxOpen);

    Look(30);
    ASSERT_EQ(player->CurrentTargetInteractable(), plate);
    ASSERT_TRUE(Offered(Action::BoxPlaceItem));
    // One press moves one bean: twelve presses empty the box of 12 and leave 12 on the plate.
    for (int i = 0; i < 12; ++i)
        Press(Action::BoxPlaceItem);
    EXPECT_EQ(plate->GetContainingStockCount(), 12);
    EXPECT_TRUE(box->IsEmptyBox());
    // What the files say after a reload matches the world.
    ArchiveCityDataStocks boxes, placed;
    ASSERT_TRUE(boxes.Load(Cafe()->StockContainerBox().FilePath()));
    ASSERT_TRUE(placed.Load(Cafe()->StockEtc().FilePath()));
    EXPECT_EQ(boxes.GetChildCount(2001), 0);
    ASSERT_NE(placed.StockOf(3001), nullptr);
    EXPECT_EQ(placed.StockOf(3001)->GetPlateStockItemCount(0), 12);
    EXPECT_EQ(placed.StockOf(3001)->GetPlateStockType(0), IT::VQType::FoodIngredient_CoffeeBean);

    Look(0);
    ASSERT_EQ(player->CurrentTargetInteractable(), can);
    ASSERT_TRUE(Offered(Action::BoxThrowAway));
    Press(Action::BoxThrowAway);
    // The throw takes time to play out, so the hands and the log are read only after these frames.
    Frames(120);
    EXPECT_EQ(player->CurrentHoldingInteractable(), nullptr);
    EXPECT_EQ(thrownAway->count, 1);

    Look(60);
    ASSERT_EQ(player->CurrentTargetInteractable(), table);
    // The finger goes down and up on the same crosshair point, so this counts as a hold and not a
    // drag. It stays down for about 2.1 seconds, counted at 60 frames a second.
    const eng::Vector2 crosshair = player->Aim()->AimScreenPosition();
    TouchDown(3, crosshair);
    Frames(int(2.1f * 60));
    TouchUp(3, crosshair);
    Frame();
    ASSERT_EQ(player->CurrentInstallableFurniture(), table);
    EXPECT_TRUE(table->IsRelocating());

    Look(-80);
    ASSERT_NE(player->CurrentFurnitureInstallableArea(), nullptr);
    const IT::VQRotationType before = table->RotationType();
    Press(Action::PlaceFurniture_Rotate);
    EXPECT_NE(table->RotationType(), before);
    Frames(2);
    Press(Action::PlaceFurniture_Place);
    EXPECT_EQ(player->CurrentInstallableFurniture(), nullptr);
    EXPECT_FALSE(table->IsRelocating());
    // From 1.6 m up, a view 30 degrees down meets the floor 1.6 / tan(30) = 2.77 m away. At
    // heading -80 that is about x = -2.73, z = 0.48.
    const eng::Vector3 spot = Ahead(-80, 1.6f / std::tan(kPitch * 3.14159265f / 180.f));
    EXPECT_NEAR(table->transform()->position().x, spot.x, 0.1f);
    EXPECT_NEAR(table->transform()->position().z, spot.z, 0.1f);
    // Loaded a second time, because the first load was taken before the table moved.
    ASSERT_TRUE(placed.Load(Cafe()->StockEtc().FilePath()));
    ASSERT_NE(placed.StockOf(1500), nullptr);
    EXPECT_NEAR(placed.StockOf(1500)->Position().x, spot.x, 0.1f);
    EXPECT_EQ(placed.StockOf(1500)->RotationType, table->RotationType());
}

}  // namespace
}  // namespace cafe::test
