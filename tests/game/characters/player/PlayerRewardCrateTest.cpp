/*
 * Checks what a tap on a reward crate does, with and without an ad counted as watched. The fixture
 * registers builders for the crate and for the box it unpacks into, then has the world's stock
 * spawn a crate, so the builders must come first. A tap goes straight to the player's handler, and
 * the tests then look at the boxes in the scene and at the stock's own view of the crate.
 */
#include <gtest/gtest.h>

#include "PlayerActionsKit.h"
#include "game/world/objects/VQPfADContainerBox.h"

// Calls the crate's tap handler on the player directly, so no aiming is needed.
template <>
struct eng::Designer<struct PlayerRewardTag> {
    static void Tap(cafe::VQPfCharacterPlayer& p, cafe::VQPfInteractableObjectBase* o) {
        p._OnHandleTapObjectADContainerBox(o);
    }
};

namespace cafe::test {
namespace {

using Reward = eng::Designer<PlayerRewardTag>;
using P = VQObjectPoolItemType;

// A gift crate of 5 beans in the cafe; beans come in boxes of 12 in these tables.
class PlayerRewardCrateTest : public PlayerActionsTest {
protected:
    void SetUp() override {
        PlayerActionsTest::SetUp();
        eng::Templates::Register(
            ObjectPoolItemTypes::PathOf(P::VQPfContainerBoxItemSmall), [](eng::Transform* p) {
                return BuildTestBox(p, P::VQPfContainerBoxItemSmall, IT::VQType::ContainerBox_BoxItemSmall);
            });
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfADContainerBoxItem), BuildTestCrate);
        spawn = eng::GameObject::Create("CrateSpawn")->transform();
        spawn->SetPosition({1, 0, 2});
        world->Stock()->CreateNewADContainerBoxAt(IT::VQType::FoodIngredient_CoffeeBean, 5, spawn, 60.f);
        Frame();
    }
    void TearDown() override {
        // An empty builder withdraws the test crate, so it does not stay registered for the tests
        // that follow.
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfADContainerBoxItem), nullptr);
        PlayerActionsTest::TearDown();
    }
    VQPfADContainerBox* Crate() const { return eng::FindObjectOfType<VQPfADContainerBox>(); }
    std::vector<VQPfContainerBox*> Boxes() const {
        std::vector<VQPfContainerBox*> boxes;
        // Inactive boxes are left out, so one that exists but is not in use is not taken for an
        // unpacked reward.
        for (auto* b : eng::FindObjectsOfType<VQPfContainerBox>())
            if (b->gameObject()->activeSelf()) boxes.push_back(b);
        return boxes;
    }

    eng::Transform* spawn = nullptr;
};

TEST_F(PlayerRewardCrateTest, AWatchedAdUnpacksAFullBoxWhereTheCrateStood) {
    VQPfADContainerBox* crate = Crate();
    ASSERT_NE(crate, nullptr);
    // The position is noted before the tap, because the crate is gone from the map afterwards.
    const eng::Vector3 at = crate->transform()->position();
    Archive()->Items().SetVideoTicket(1);  // the ad counts as watched
    Reward::Tap(*player, crate);
    const std::vector<VQPfContainerBox*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    const VQPfContainerSpace* space = boxes[0]->ContainerSpace();
    ASSERT_NE(space, nullptr);
    // The crate was made with 5 beans, but the box comes out full at 12: the amount follows the
    // box size and not the crate's number.
    EXPECT_EQ(space->GetCurrentOccupyCount(), 12);
    EXPECT_EQ(space->CurrentInventoryItemType(), IT::VQType::FoodIngredient_CoffeeBean);
    EXPECT_NEAR(eng::Math::Distance(boxes[0]->transform()->position(), at), 0.f, 0.01f);
    EXPECT_FALSE(world->Stock()->HasADContainerBoxInMap());
}

TEST_F(PlayerRewardCrateTest, WithoutAnAdTheCrateKeepsCountingDown) {
    // No ticket, so the ad does not count as watched. The crate must stay, unpaused, and no box
    // may appear.
    Archive()->Items().SetVideoTicket(0);
    Reward::Tap(*player, Crate());
    EXPECT_FALSE(world->Stock()->IsADContainerBoxPaused());
    EXPECT_TRUE(world->Stock()->HasADContainerBoxInMap());
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace cafe::test
