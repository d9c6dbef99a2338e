/*
 * Checks a carryable stock box: its lid, the actions it offers while held or aimed at, the plates
 * it may be aimed at, and its behaviour as a physics body. The fixture makes boxes from the pool
 * and builds plates, trash cans and a floor by hand. Tests about movement switch tracking on, let
 * the physics run for some frames and then read the pose back from the cafe's box record, which
 * must already hold an entry with the box's ID.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/Physics.h"
#include "game/data/archive/types/VQDataTypeInteractableInfo.h"
#include "game/world/objects/ObjectsTestKit.h"
#include "game/world/trash/VQPfTrashCan.h"
#include "game/world/trash/VQPfTrashCanIndoor.h"

namespace cafe::test {
namespace {

using T = VQInteractableType::VQType;
using A = VQInteractableType::VQInteractionType;
using ActionList = VQPfInteractableObjectBase::ActionList;

class ContainerBoxTest : public ObjectsTest {
protected:
    // The default ID is the one the saving tests register with Record, so a box made without an
    // argument matches that entry. A second box gets an ID of its own.
    VQPfContainerBox* Box(uint64_t id = 1001) {
        auto* box = Popup<VQPfContainerBox>(VQObjectPoolItemType::VQPfContainerBoxItemSmall);
        box->SetID(id);
        return box;
    }
    VQPfPlateBase* Plate(T type) {
        auto* go = eng::GameObject::Create("Plate");
        // Kept inactive until the parts, the component and its type are all in place, so the plate
        // does not become active half set up.
        go->SetActive(false);
        AddInteractableParts(go, {0.5f, 0.1f, 0.5f}, true);
        auto* plate = go->AddComponent<VQPfPlateBase>();
        ObjectsTestDesigner::Stamp(*plate, VQObjectPoolItemType::None, type, true, false);
        go->SetActive(true);
        return plate;
    }
    // The same steps as for a plate, for a class chosen by the caller. Class and type are given
    // separately, so two different classes can carry one type.
    template <class TObject>
    TObject* Plain(T type) {
        auto* go = eng::GameObject::Create("Thing");
        go->SetActive(false);
        AddInteractableParts(go, {0.5f, 0.5f, 0.5f}, true);
        auto* o = go->AddComponent<TObject>();
        ObjectsTestDesigner::Stamp(*o, VQObjectPoolItemType::None, type, true, false);
        go->SetActive(true);
        return o;
    }
    // A floor to land on and the box's record in the cafe's box record.
    void Floor() {
        auto* floor = eng::GameObject::Create("Floor");
        // The collider is 1 high and centred at -0.5, so its top lies at y = 0 and a box at rest
        // reads a height near 0.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<eng::BoxCollider>()->SetSize({20, 1, 20});
    }
    void Record(uint64_t id) {
        auto info = std::make_shared<VQDataTypeInteractableInfo>();
        info->ItemID = id;
        info->SelfType = T::ContainerBox_BoxItemSmall;
        ASSERT_TRUE(Cafe()->StockContainerBox().AddNewStock(info, true));
    }
    // Reads the pose through the record and not from the box. The tests take a position of zero to
    // mean that nothing has been saved yet.
    eng::Vector3 SavedPosition(uint64_t id) {
        VQTransformValue tv;
        Cafe()->StockContainerBox().GetTransformValue(id, tv);
        return tv.OriginalPosition;
    }
};

TEST_F(ContainerBoxTest, EveryBoxStartsClosedWithItsSpaceHidden) {
    VQPfContainerBox* box = Box();
    EXPECT_FALSE(box->IsBoxOpened());
    EXPECT_FALSE(box->ContainerSpace()->gameObject()->activeSelf());
    box->OpenBox(false);
    EXPECT_TRUE(box->IsBoxOpened());
    EXPECT_TRUE(box->ContainerSpace()->gameObject()->activeSelf());
    // Animated closing hides the space only once the right flap is shut.
    box->CloseBox(true);
    EXPECT_FALSE(box->IsBoxOpened());
    // The lid already counts as closed while the space is still visible, so the two states differ
    // for as long as the flaps move.
    EXPECT_TRUE(box->ContainerSpace()->gameObject()->activeSelf());
    Frames(20);
    EXPECT_FALSE(box->ContainerSpace()->gameObject()->activeSelf());
}

TEST_F(ContainerBoxTest, HeldActionsFollowTheLidAndTheAimedObject) {
    VQPfContainerBox* box = Box();
    // The cake is what makes the pastry plate a valid target below; the fridge plate does not take
    // it and so gets no BoxPlaceItem.
    ASSERT_TRUE(box->ContainerSpace()->TryToPushInventoryItem(StockItem(T::FoodCake_Chocolate), false));
    VQPfPlateBase* pastry = Plate(T::Plate_Pastry);
    VQPfPlateBase* fridge = Plate(T::Plate_Fridge);
    auto* trash = Plain<VQPfTrashCan>(T::TrashCan_TrashCan);
    // Stamped with the same type as the other can, so the different actions it gets must come from
    // its class.
    auto* indoor = Plain<VQPfTrashCanIndoor>(T::TrashCan_TrashCan);
    struct Case {
        bool open;
        VQPfInteractableObjectBase* aimed;
        ActionList expected;
    };
    // The lists are compared in order. The lid decides between BoxOpen and BoxClose, the trash can
    // swaps CommonDrop for BoxThrowAway, and BoxPlaceItem comes first when an open box is aimed at
    // a plate that takes its stock.
    for (const Case& c :
         {Case{false, nullptr, {A::BoxOpen, A::CommonDrop}}, Case{false, pastry, {A::BoxOpen, A::CommonDrop}},
          Case{false, trash, {A::BoxOpen, A::BoxThrowAway}},
          Case{true, nullptr, {A::BoxClose, A::CommonDrop}},
          Case{true, pastry, {A::BoxPlaceItem, A::BoxClose, A::CommonDrop}},
          Case{true, fridge, {A::BoxClose, A::CommonDrop}},
          Case{true, trash, {A::BoxClose, A::BoxThrowAway}},
          // The indoor can has no lid and takes no box: the box is only dropped there.
          Case{false, indoor, {A::BoxOpen, A::CommonDrop}}, Case{true, indoor, {A::BoxClose, A::CommonDrop}}}) {
        SCOPED_TRACE(testing::Message() << c.open << " " << (c.aimed ? int(c.aimed->InteractableType()) : 0));
        // One box serves all the cases, so the lid is set anew for each, without animation so that
        // its state holds at once.
        if (c.open) {
            box->OpenBox(false);
        } else {
            box->CloseBox(false);
        }
        EXPECT_EQ(box->GetInteractableActionsForHolding(c.aimed), c.expected);
    }
}

TEST_F(ContainerBoxTest, AimedAtItOffersAPickUpToEmptyHandsOfAFreeBoxOnly) {
    VQPfContainerBox* box = Box();
    auto* other = Box(1002);
    EXPECT_EQ(box->GetInteractableActionsForTarget(nullptr), ActionList{A::CommonPickUp});
    // The argument is what the player holds: null stands for empty hands, and another box means
    // they are full.
    EXPECT_TRUE(box->GetInteractableActionsForTarget(other).empty());
    box->SetIsBoxReserved(true);
    box->OnPickUp();
    EXPECT_TRUE(box->IsBoxHeld());
    EXPECT_FALSE(box->IsBoxReserved());
    EXPECT_TRUE(box->GetInteractableActionsForTarget(nullptr).empty());
    // Reserved again after the pick-up cleared it, so that the drop is seen to clear it too.
    box->SetIsBoxReserved(true);
    box->OnDrop();
    EXPECT_FALSE(box->IsBoxHeld());
    EXPECT_FALSE(box->IsBoxReserved());
    box->DestroySelf(0, 0);
    EXPECT_FALSE(box->CanPickUp());
}

TEST_F(ContainerBoxTest, TheAimWhileHeldIsNarrowedToTagsTrashAndThePlatesOfItsStock) {
    VQPfContainerBox* box = Box();
    const std::vector<T> base{T::PriceTag_PriceTag, T::PriceTag_MenuTag, T::TrashCan_TrashCan};
    EXPECT_EQ(box->GetAvailableAimingTypesOnHolding(), base);
    ASSERT_TRUE(box->ContainerSpace()->TryToPushInventoryItem(StockItem(T::FoodCake_Chocolate), false));
    auto* root = eng::GameObject::Create("Hand")->transform();
    box->ContainerSpace()->PopupInventoryItem(root);
    // Emptied with the box's own pop, it still remembers its stock.
    std::vector<T> withPlates = base;
    withPlates.push_back(T::Plate_Pastry);
    EXPECT_EQ(box->GetAvailableAimingTypesOnHolding(), withPlates);
}

TEST_F(ContainerBoxTest, ADroppedBoxSavesItsPoseHalfASecondAfterComingToRest) {
    Floor();
    Record(1001);
    VQPfContainerBox* box = Box();
    box->transform()->SetPosition({1, 0.6f, 2});
    box->StartTrackingTransform();
    Frames(20);  // falling, then settling on the floor
    // 20 frames are about 0.33 s, less than the half second of rest a save needs, so the record
    // must still be untouched.
    EXPECT_EQ(SavedPosition(1001), eng::Vector3{0});
    Frames(60);
    EXPECT_FALSE(box->IsTrackingTransform());
    const eng::Vector3 saved = SavedPosition(1001);
    EXPECT_NEAR(saved.x, 1.f, 0.05f);
    EXPECT_NEAR(saved.y, 0.f, 0.05f);
    EXPECT_NEAR(saved.z, 2.f, 0.05f);
}

TEST_F(ContainerBoxTest, ABoxKeptSlidingIsNotSavedUntilItRests) {
    Floor();
    Record(1001);
    VQPfContainerBox* box = Box();
    box->StartTrackingTransform();
    auto* body = box->GetComponent<eng::Rigidbody>();
    // The speed is set again in every frame because friction would otherwise bring the box to
    // rest. 90 frames are 1.5 s, three times the waiting time, and at 3 m/s carry it about 4.5 m,
    // past the 3 that is checked at the end.
    for (int i = 0; i < 90; ++i) {
        body->SetVelocity({3, 0, 0});
        Frame();
    }
    EXPECT_TRUE(box->IsTrackingTransform());
    EXPECT_EQ(SavedPosition(1001), eng::Vector3{0});
    body->SetVelocity(eng::Vector3{0});
    Frames(60);
    EXPECT_FALSE(box->IsTrackingTransform());
    EXPECT_GT(SavedPosition(1001).x, 3.f);
}

TEST_F(ContainerBoxTest, ThePhysicsStepCapsAWatchedBoxAtSixMetresASecond) {
    // Without gravity the fall adds nothing to the speed that is measured. The setting is global,
    // so it is put back at the end of the test.
    eng::Physics::SetGravity(eng::Vector3{0});
    VQPfContainerBox* box = Box();
    auto* body = box->GetComponent<eng::Rigidbody>();
    box->StartTrackingTransform();
    body->SetVelocity({10, 0, 0});
    Frames(2);  // at least one physics step
    EXPECT_NEAR(eng::Math::Magnitude(body->velocity()), 6.f, 0.01f);
    // Not watched: not capped.
    box->StopTrackingTransform();
    body->SetVelocity({10, 0, 0});
    Frames(2);
    EXPECT_NEAR(eng::Math::Magnitude(body->velocity()), 10.f, 0.01f);
    eng::Physics::SetGravity({0, -9.81f, 0});
}

TEST_F(ContainerBoxTest, AnyContactEndsAThrow) {
    Floor();
    VQPfContainerBox* box = Box();
    box->transform()->SetPosition({0, 1, 0});
    box->SetIsFlying(true);
    // From a height of 1 the fall takes about 0.45 s, or 27 frames. After 10 the box is still in
    // the air, and after 50 it has landed.
    Frames(10);
    EXPECT_TRUE(box->IsFlying());
    Frames(40);
    EXPECT_FALSE(box->IsFlying());
    // A trigger counts too.
    auto* zone = eng::GameObject::Create("Zone");
    zone->transform()->SetPosition({5, 0.5f, 0});
    auto* trigger = zone->AddComponent<eng::BoxCollider>();
    trigger->SetSize({1, 1, 1});
    trigger->SetIsTrigger(true);
    // The flag is set again before the move, so the contact with the zone is what has to clear it.
    // The zone spans x 4.5 to 5.5 and y 0 to 1, and the target (5, 0.2, 0) lies inside.
    box->SetIsFlying(true);
    box->transform()->SetPosition({5, 0.2f, 0});
    // The body is moved along with the transform, so the physics side agrees on where the box is.
    box->GetComponent<eng::Rigidbody>()->MovePosition({5, 0.2f, 0});
    Frames(3);
    EXPECT_FALSE(box->IsFlying());
}

TEST_F(ContainerBoxTest, CleanupEmptiesClosesAndClearsTheFlags) {
    VQPfContainerBox* box = Box();
    // Everything that has to be reset is switched on first: lid, stock, held, flying and tracking.
    // DestroySelf must then undo it all, and the stock goes to the pool along with the box.
    box->OpenBox(false);
    auto* bean = StockItem(T::FoodIngredient_CoffeeBean);
    ASSERT_TRUE(box->ContainerSpace()->TryToPushInventoryItem(bean, false));
    box->SetIsBoxHeld(true);
    box->SetIsFlying(true);
    box->StartTrackingTransform();
    box->DestroySelf(0, 0);
    EXPECT_TRUE(box->IsObjectPooled());
    EXPECT_TRUE(bean->IsObjectPooled());
    EXPECT_TRUE(box->IsEmptyBox());
    EXPECT_FALSE(box->IsBoxOpened());
    EXPECT_FALSE(box->IsBoxHeld());
    EXPECT_FALSE(box->IsFlying());
    EXPECT_FALSE(box->IsTrackingTransform());
    // Unlike emptying the box with PopupInventoryItem, which keeps the stock type, a cleanup
    // forgets it.
    EXPECT_EQ(box->ContainerSpace()->CurrentInventoryItemType(), T::None);
}

}  // namespace
}  // namespace cafe::test
