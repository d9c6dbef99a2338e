/*
 * Checks the storage area that boxes and plates use: a set of slots laid out as a grid or circle,
 * filled with one kind of stock at a time. The first item pushed fixes both the stock type and,
 * through the inventory table, the layout; later items of that type go into the next slots and
 * come out in reverse order. The tests either choose a layout directly to inspect the slots or
 * push stock and follow where it ends up, who its parent is and what the space remembers once
 * emptied.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "game/core/hub/AnimationCurveManager.h"
#include "game/core/hub/Managers.h"
#include "game/world/objects/ObjectsTestKit.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe::test {
namespace {

using T = VQInteractableType::VQType;
using S = VQInteractableType::VQContainerSpaceType;

class ContainerSpaceTest : public ObjectsTest {
protected:
    // The pivot is a child of the space and is assigned before a layout is chosen, because the
    // tests start setting layouts or pushing stock right after this.
    VQPfContainerSpace* Space() {
        auto* go = eng::GameObject::Create("Space");
        auto* pivot = eng::GameObject::Create("Pivot", go->transform());
        auto* space = go->AddComponent<VQPfContainerSpace>();
        ObjectsTestDesigner::SetSpacePivot(*space, pivot->transform());
        return space;
    }
    static std::vector<eng::Transform*> Slots(const VQPfContainerSpace& space) {
        std::vector<eng::Transform*> out;
        for (int i = 0; i < space.SlotCount(); ++i)
            out.push_back(space.SlotAt(i));
        return out;
    }
    // Local positions, so the expected values hold wherever the space stands.
    static std::vector<eng::Vector3> SlotPositions(const VQPfContainerSpace& space) {
        std::vector<eng::Vector3> out;
        for (eng::Transform* slot : Slots(space))
            out.push_back(slot->localPosition());
        return out;
    }
};

void ExpectNear(eng::Vector3 a, eng::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST_F(ContainerSpaceTest, GridLayoutsStartTopLeftAndAdvanceAlongXThenBack) {
    struct Case {
        S type;
        float spacing;
        int columns, rows;
    };
    // A grid is centred on the origin, with slot index row * columns + col. For 4x2 with spacing
    // 0.2, x runs from -0.3 to 0.3 and z is 0.1, then -0.1; slot 5 is row 1, column 1, at (-0.1,
    // 0, -0.1).
    for (const Case c : {Case{S::Space2x2Narrow, 0.19f, 2, 2}, Case{S::Space2x2Wide, 0.33f, 2, 2},
                         Case{S::Space3x3Medium, 0.175f, 3, 3}, Case{S::Space4x2Wide, 0.2f, 4, 2},
                         Case{S::Space4x3Narrow, 0.1f, 4, 3}, Case{S::Space1x1, 0.f, 1, 1}}) {
        SCOPED_TRACE(int(c.type));
        VQPfContainerSpace* space = Space();
        space->SetSpaceType(c.type);
        const auto slots = SlotPositions(*space);
        // An assertion and not an expectation, since the loops below index the vector by the
        // expected size.
        ASSERT_EQ(int(slots.size()), c.columns * c.rows);
        for (int row = 0; row < c.rows; ++row) {
            for (int col = 0; col < c.columns; ++col) {
                ExpectNear(slots[size_t(row * c.columns + col)],
                           {-(c.columns - 1) * c.spacing / 2 + col * c.spacing, 0,
                            (c.rows - 1) * c.spacing / 2 - row * c.spacing});
            }
        }
    }
    // The 2x2 corners, spelled out.
    VQPfContainerSpace* space = Space();
    space->SetSpaceType(S::Space2x2Medium);
    const float h = 0.26f / 2;
    const auto slots = SlotPositions(*space);
    ExpectNear(slots[0], {-h, 0, h});
    ExpectNear(slots[1], {h, 0, h});
    ExpectNear(slots[2], {-h, 0, -h});
    ExpectNear(slots[3], {h, 0, -h});
}

TEST_F(ContainerSpaceTest, CircleSlotsStartInFrontAndFaceTheCentre) {
    VQPfContainerSpace* space = Space();
    space->SetSpaceType(S::SpaceCircle12Medium);
    const auto slots = Slots(*space);
    ASSERT_EQ(slots.size(), 12u);
    for (size_t i = 0; i < slots.size(); ++i) {
        // Twelve slots are 30 degrees apart, starting at 90, which is straight ahead along z. Slot
        // 3 is at 180 degrees, so it lies at (-0.22, 0, 0).
        const float a = (90.f + 30.f * float(i)) * eng::Math::Deg2Rad;
        ExpectNear(slots[i]->localPosition(), {std::cos(a) * 0.22f, 0, std::sin(a) * 0.22f});
        // Turning the forward axis by the slot's rotation gives the way it faces, which must be
        // the opposite of its direction from the centre.
        const eng::Vector3 facing = slots[i]->localRotation() * eng::Vector3{0, 0, 1};
        ExpectNear(facing, {-std::cos(a), 0, -std::sin(a)});
        // Names count from 1 while indexes count from 0, so slot 0 is Space_1(Clone).
        EXPECT_EQ(slots[i]->gameObject()->name(), "Space_" + std::to_string(i + 1) + "(Clone)");
    }
    ExpectNear(slots[0]->localPosition(), {0, 0, 0.22f});
}

TEST_F(ContainerSpaceTest, SettingTheSameTypeKeepsTheSlotsAndANewTypeReusesThem) {
    VQPfContainerSpace* space = Space();
    space->SetSpaceType(S::Space3x3Narrow);
    const auto before = Slots(*space);
    space->SetSpaceType(S::Space3x3Narrow);
    // The vectors hold pointers, so equality means the very same slot objects and not just equal
    // positions.
    EXPECT_EQ(Slots(*space), before);
    space->SetSpaceType(S::Space2x2Narrow);
    const auto smaller = Slots(*space);
    ASSERT_EQ(smaller.size(), 4u);
    // The idle ones wait inactive for the next layout.
    EXPECT_EQ(smaller[0], before[0]);
    // Going from nine slots to four leaves index 8 unused; its object still exists but is switched
    // off.
    EXPECT_FALSE(before[8]->gameObject()->activeSelf());
    space->SetSpaceType(S::None);
    EXPECT_TRUE(Slots(*space).empty());
    // With no layout there are no slots, so an empty space can still have no room left.
    EXPECT_EQ(space->GetRemainedSpaceCount(), 0);
}

TEST_F(ContainerSpaceTest, TheFirstItemFixesTypeAndLayoutAndOthersAreRefused) {
    VQPfContainerSpace* space = Space();
    EXPECT_TRUE(space->CanPushItem(T::FoodIngredient_CoffeeBean));
    EXPECT_FALSE(space->CanPushItem(T::None));
    auto* bean = StockItem(T::FoodIngredient_CoffeeBean);
    ASSERT_TRUE(space->TryToPushInventoryItem(bean, false));
    EXPECT_EQ(space->SpaceType(), S::Space4x3Narrow);  // from the small inventory table
    EXPECT_EQ(space->CurrentInventoryItemType(), T::FoodIngredient_CoffeeBean);
    // A stored item becomes a child of its slot at local zero. It also stops being interactable
    // and becomes kinematic, so physics does not push it off its place.
    EXPECT_EQ(bean->transform()->parent(), Slots(*space)[0]);
    EXPECT_EQ(bean->transform()->localPosition(), eng::Vector3{0});
    EXPECT_FALSE(IsInteractable(*bean));
    EXPECT_TRUE(IsKinematic(*bean));

    auto* cake = StockItem(T::FoodCake_Chocolate);
    // Eleven slots are still free here, so the refusal comes from the stock type alone. The
    // rejected cake stays out of the slots and the count remains 1.
    EXPECT_FALSE(space->CanPushItem(T::FoodCake_Chocolate));
    EXPECT_FALSE(space->TryToPushInventoryItem(cake, false));
    EXPECT_NE(cake->transform()->parent(), Slots(*space)[0]);
    EXPECT_EQ(space->GetCurrentOccupyCount(), 1);

    // A stock without a layout in the table fixes nothing.
    VQPfContainerSpace* other = Space();
    EXPECT_FALSE(other->TryToPushInventoryItem(StockItem(T::FoodCake_Cheese), false));
    EXPECT_EQ(other->CurrentInventoryItemType(), T::None);

    // The 4x3 layout has 12 slots and one bean is already in, so eleven more fill it. After that
    // even the matching type is refused.
    for (int i = 1; i < 12; ++i)
        ASSERT_TRUE(space->TryToPushInventoryItem(StockItem(T::FoodIngredient_CoffeeBean), false));
    EXPECT_TRUE(space->IsFull());
    EXPECT_FALSE(space->CanPushItem(T::FoodIngredient_CoffeeBean));
    EXPECT_FALSE(space->TryToPushInventoryItem(StockItem(T::FoodIngredient_CoffeeBean), false));
    EXPECT_EQ(space->GetRemainedSpaceCount(), 0);
}

TEST_F(ContainerSpaceTest, PopsAreLastInFirstOutAndOnlyThePlatePopForgetsTheLayout) {
    // Both are built the same way; what sets them apart is the pop method used on them,
    // TryToPopupInventoryItem for the plate and PopupInventoryItem for the box.
    VQPfContainerSpace* plate = Space();
    VQPfContainerSpace* box = Space();
    auto* root = eng::GameObject::Create("Hand")->transform();
    std::vector<VQPfInteractableObjectBase*> items;
    for (int i = 0; i < 2; ++i) {
        items.push_back(StockItem(T::FoodIngredient_CoffeeBean));
        ASSERT_TRUE(plate->TryToPushInventoryItem(items.back(), false));
        ASSERT_TRUE(box->TryToPushInventoryItem(StockItem(T::FoodIngredient_CoffeeBean), false));
    }
    EXPECT_EQ(plate->PeekInventoryItem(), items[1]);
    EXPECT_EQ(plate->TryToPopupInventoryItem(root, false), items[1]);
    EXPECT_EQ(items[1]->transform()->parent(), root);
    // A null parent is accepted and the item is still handed over.
    EXPECT_EQ(plate->TryToPopupInventoryItem(nullptr, false), items[0]);
    // The space is empty by now, so the pop gives null. Taking the last item has also cleared the
    // layout and the type.
    EXPECT_EQ(plate->TryToPopupInventoryItem(root, false), nullptr);
    EXPECT_EQ(plate->SpaceType(), S::None);
    EXPECT_EQ(plate->CurrentInventoryItemType(), T::None);

    ASSERT_NE(box->PopupInventoryItem(root), nullptr);
    ASSERT_NE(box->PopupInventoryItem(root), nullptr);
    EXPECT_EQ(box->PopupInventoryItem(root), nullptr);
    EXPECT_TRUE(box->IsEmpty());
    // An emptied box still shows which stock it carried.
    EXPECT_EQ(box->SpaceType(), S::Space4x3Narrow);
    EXPECT_EQ(box->CurrentInventoryItemType(), T::FoodIngredient_CoffeeBean);
}

TEST_F(ContainerSpaceTest, StockMovedOntoItsSlotsEndsExactlyOnThemWhateverThePlacingCurve) {
    AnimationCurveManager* curves = Managers::Instance()->AnimCurves();
    ASSERT_NE(curves, nullptr);
    struct Case {
        const char* name;
        eng::AnimationCurve curve;
    };
    // The curves end at 0, end at 1, and pass 1.2 on the way to 1. An item that simply followed
    // the curve would stay behind with the first, so the final position must not depend on the
    // curve's last value.
    const Case cases[] = {
        {"flat default", eng::AnimationCurve::Linear(0, 0, 1, 0)},
        {"ease out to one", eng::AnimationCurve({eng::Keyframe{0, 0, 0, 2}, eng::Keyframe{1, 1, 0, 0}})},
        {"overshoot", eng::AnimationCurve({eng::Keyframe{0, 0}, eng::Keyframe{0.7f, 1.2f}, eng::Keyframe{1, 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The curve belongs to the shared manager, so it is set before the stock is pushed and
        // replaced for the next case.
        curves->PlaceStockInPlate = c.curve;
        VQPfContainerSpace* space = Space();
        // Away from the origin, so an item left at world zero could not pass for one at local zero
        // in its slot.
        space->transform()->SetPosition({3, 1, 0});
        std::vector<VQPfInteractableObjectBase*> beans;
        for (int i = 0; i < 4; ++i) {
            auto* bean = StockItem(T::FoodIngredient_CoffeeBean);
            bean->transform()->SetPosition({float(i), 2, -2});  // held over the plate
            ASSERT_TRUE(space->TryToPushInventoryItem(bean, true));
            beans.push_back(bean);
        }
        // 45 frames are 0.75 s, enough for the moves to end before positions are read.
        Frames(45);
        for (size_t i = 0; i < beans.size(); ++i) {
            EXPECT_EQ(beans[i]->transform()->parent(), space->SlotAt(int(i)));
            ExpectNear(beans[i]->transform()->localPosition(), eng::Vector3{0});
        }
        space->Cleanup();
    }
}

TEST_F(ContainerSpaceTest, CleanupSendsTheStockBackToThePool) {
    VQPfContainerSpace* space = Space();
    auto* bean = StockItem(T::FoodIngredient_CoffeeBean);
    ASSERT_TRUE(space->TryToPushInventoryItem(bean, false));
    // Unlike a pop, which hands the item to the caller, Cleanup returns the stock to the pool
    // itself and clears the type and layout.
    space->Cleanup();
    EXPECT_TRUE(space->IsEmpty());
    EXPECT_EQ(space->SpaceType(), S::None);
    EXPECT_EQ(space->CurrentInventoryItemType(), T::None);
    EXPECT_TRUE(bean->IsObjectPooled());
}

}  // namespace
}  // namespace cafe::test
