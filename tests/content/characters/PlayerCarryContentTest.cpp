/*
 * Puts the real box and shelf templates in front of the player in the preview scene and tests
 * carrying, throwing and fitting. The tests set the player's target directly and call its pick-up
 * and drop handlers, so no aiming or input is involved. Frames between the calls let the body
 * settle, the held box reach the hand and a thrown box come to rest, and the positions are read
 * after that. The limits are in metres and depend on where the player stands and which way it
 * faces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PlayerTestScene.h"
#include "TestHub.h"
#include "content/characters/CharacterContent.h"
#include "content/core/CoreContent.h"
#include "content/world/WorldContent.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

// Opens the player's and the area's private members to these tests. Target stands in for the aim,
// so PickUp acts on the given object.
template <>
struct eng::Designer<struct PlayerCarryContentTag> {
    static void Target(cafe::VQPfCharacterPlayer& p, cafe::VQPfInteractableObjectBase* o) {
        p._currentTargetInteractable = o;
    }
    static bool PickUp(cafe::VQPfCharacterPlayer& p) { return p._HandleInteractableActionPickUp(); }
    static bool Drop(cafe::VQPfCharacterPlayer& p) { return p._HandleInteractableActionDrop(); }
    static bool Fits(const cafe::VQPfCharacterPlayer& p, cafe::VQPfInteractableObjectBase* o,
                     cafe::VQPfFurnitureInstallableArea* a) {
        return p._IsFurnitureInstallable(o, a);
    }
    // Limits the area to the floor and to a single type, replacing whatever list it had.
    static void Accept(cafe::VQPfFurnitureInstallableArea& a, cafe::VQInteractableType::VQType type) {
        a._attachAreaType = cafe::VQInteractableType::VQAttachAreaType::Floor;
        a._accetableTypes = {type};
    }
};

namespace cafe {
namespace {

using Access = eng::Designer<PlayerCarryContentTag>;

// The player preview (walled floor, camera rig, player at z = -8 facing +Z) with the service
// hub and the real box templates.
class PlayerCarryContentTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The archive root is global, so it is remembered here and put back in TearDown; the tests
        // write to a temporary folder meanwhile.
        _oldRoot = ArchivePaths::Root();
        ArchivePaths::SetRoot(dir.Path().string());
        content::RegisterCoreContent();
        content::RegisterWorldContent();
        // The scene comes before the hub, and the player is fetched when both exist.
        ASSERT_TRUE(test::PlayerTestScene::Load());
        test::BuildTestHub();
        player = test::PlayerTestScene::Player();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override {
        // The engine goes down while the temporary root is still set, so a save made on the way
        // out would not land in the old folder.
        EngineTest::TearDown();
        ArchivePaths::SetRoot(_oldRoot);
    }
    // Returns null when the template cannot be built or has no box component, so callers assert on
    // the result.
    VQPfContainerBox* Box(VQObjectPoolItemType type, eng::Vector3 at) {
        eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type), nullptr);
        if (!go) return nullptr;
        go->transform()->SetPosition(at);
        // Passes the new position on to the colliders now, without waiting for a physics step.
        eng::Physics::SyncTransforms();
        return go->GetComponent<VQPfContainerBox>();
    }
    // Carries the box for a moment from `stand`, then drops it.
    bool CarryAndDrop(VQPfContainerBox* box, eng::Vector3 stand) {
        player->SetPosition(stand);
        Frames(5);
        Access::Target(*player, box);
        // A refused pick-up gives the same false as a refused drop. A test that expects a refusal
        // therefore has to check what the player is holding as well.
        if (!Access::PickUp(*player)) return false;
        Frames(40);
        return Access::Drop(*player);
    }

    test::TempDir dir;
    VQPfCharacterPlayer* player = nullptr;

private:
    std::string _oldRoot;
};

TEST_F(PlayerCarryContentTest, ACarriedBoxStaysInTheLowerPartOfTheViewClearOfTheCrosshair) {
    eng::Transform* hand = player->ParentHand();
    ASSERT_NE(hand, nullptr);
    eng::Camera* camera = MyHelper::GetCamera();
    ASSERT_NE(camera, nullptr);
    // The hand hangs on the camera, so a held box keeps its place in the view when the player
    // looks around.
    EXPECT_EQ(hand->parent(), camera->transform());
    for (VQObjectPoolItemType type : {VQObjectPoolItemType::VQPfContainerBoxItemSmall,
                                      VQObjectPoolItemType::VQPfContainerBoxFurnitureSmall}) {
        SCOPED_TRACE(ObjectPoolItemTypes::NameOf(type));
        VQPfContainerBox* box = Box(type, {0, 0.1f, -7});
        ASSERT_NE(box, nullptr);
        player->SetPosition({0, 0, -8});
        Frames(5);
        Access::Target(*player, box);
        ASSERT_TRUE(Access::PickUp(*player));
        Frames(40);
        // The box's highest point on screen, over a 960 x 540 view: below the crosshair's
        // surroundings, and the box takes the lower part of the view only.
        const float h = float(camera->pixelHeight());
        const eng::Bounds b = box->GetComponent<eng::BoxCollider>()->bounds();
        float top = 0.f;
        // The three low bits of i choose the sign on each axis, which gives all eight corners. For
        // i = 5 (binary 101) that is +x, -y, +z.
        for (int i = 0; i < 8; ++i) {
            const eng::Vector3 corner = b.center + b.extents * eng::Vector3{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f,
                                                                            i & 4 ? 1.f : -1.f};
            // Divided by the view height, so the limit is a share of the screen: 0.36 of 540
            // pixels is about 194, counted from the bottom edge.
            top = std::max(top, camera->WorldToScreenPoint(corner).y / h);
        }
        EXPECT_LT(top, 0.36f);
        // Dropped, left to settle and destroyed, so the next box type starts with empty hands and
        // a clear floor.
        ASSERT_TRUE(Access::Drop(*player));
        Frames(120);
        eng::Object::Destroy(box->gameObject());
        Frame();
    }
}

TEST_F(PlayerCarryContentTest, EveryBoxThrownStraightAheadLandsOneAndAHalfToTwoAndAHalfMetresOut) {
    for (VQObjectPoolItemType type : {VQObjectPoolItemType::VQPfContainerBoxItemSmall,
                                      VQObjectPoolItemType::VQPfContainerBoxFurnitureSmall}) {
        VQPfContainerBox* box = Box(type, {0, 0.1f, -7});
        ASSERT_NE(box, nullptr);
        const eng::Vector3 stand{0, 0, -8};
        ASSERT_TRUE(CarryAndDrop(box, stand)) << ObjectPoolItemTypes::NameOf(type);
        // Time for the throw to end; a box still in the air or sliding would give a false
        // distance.
        Frames(180);
        const eng::Vector3 landed = box->transform()->position();
        EXPECT_NEAR(landed.y, 0.f, 0.05f) << ObjectPoolItemTypes::NameOf(type);
        // From z = -8 the box has to come to rest between z = -6.5 and z = -5.5.
        EXPECT_GE(landed.z - stand.z, 1.5f) << ObjectPoolItemTypes::NameOf(type);
        EXPECT_LE(landed.z - stand.z, 2.5f) << ObjectPoolItemTypes::NameOf(type);
        eng::Object::Destroy(box->gameObject());
        Frame();
    }
}

TEST_F(PlayerCarryContentTest, ABoxIntoTheNorthWallIsRefusedAndOneStepBackIsThrown) {
    VQPfContainerBox* box = Box(VQObjectPoolItemType::VQPfContainerBoxItemSmall, {0, 0.1f, 8.5f});
    ASSERT_NE(box, nullptr);
    // The wall's face is at z = 9.6; held, the box reaches 1.05 m ahead of the body.
    EXPECT_FALSE(CarryAndDrop(box, {0, 0, 8.8f}));
    // Proves that the drop was what failed: the box was picked up and is still in the hand after
    // the refusal.
    EXPECT_EQ(player->GetHoldingContainerBox(), box);
    // At z = 8.8 the box would reach 9.85, past the wall's face; at 7.8 it reaches 8.85 and has
    // room.
    player->SetPosition({0, 0, 7.8f});
    Frames(5);
    EXPECT_TRUE(Access::Drop(*player));
    Frames(180);
    EXPECT_NEAR(box->transform()->position().y, 0.f, 0.05f);
    // The box may slide up to the wall, but its origin must stay on the room's side of it.
    EXPECT_LT(box->transform()->position().z, 9.6f);
}

TEST_F(PlayerCarryContentTest, TheRealBeanShelfFitsOnAFloorAreaUntilACornerHangsOver) {
    auto* floor = eng::GameObject::Create("FloorArea");
    // Kept inactive while it is put together, so that the area becomes active with its collider
    // and accepted type already set.
    floor->SetActive(false);
    // The slab is 0.1 m thick, so its centre at -0.05 puts the top at floor height, where the
    // shelf stands.
    floor->transform()->SetPosition({0, -0.05f, 0});
    floor->AddComponent<eng::BoxCollider>()->SetSize({4, 0.1f, 4});
    auto* area = floor->AddComponent<VQPfFurnitureInstallableArea>();
    Access::Accept(*area, VQInteractableType::VQType::PlateContainerBeanShelf_BeanShelf);
    floor->SetActive(true);
    eng::GameObject* go = eng::Templates::Instantiate(
        ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfPlateContainerBeanShelf), nullptr);
    ASSERT_NE(go, nullptr);
    auto* shelf = go->GetComponent<VQPfInteractableObjectBase>();
    go->transform()->SetPosition({0, 0, 0});
    eng::Physics::SyncTransforms();
    EXPECT_TRUE(Access::Fits(*player, shelf, area));
    // The area ends at x = 2, which leaves 0.1 m beside the shelf's origin. The type is still
    // accepted, so the overhang alone has to turn the answer to false.
    go->transform()->SetPosition({1.9f, 0, 0});
    // Needed after each move, or the second answer could still be based on the collider's old
    // place.
    eng::Physics::SyncTransforms();
    EXPECT_FALSE(Access::Fits(*player, shelf, area));
}

}  // namespace
}  // namespace cafe
