/*
 * Exercises the stock registry that turns saved records into objects, finds them by ID, takes
 * stock from plates and removes objects again. The tests hand it records built by Box or Case, or
 * objects popped from the pool, then check both the registry's answers and the state of the
 * objects themselves. The ID links the two sides: a pooled object gets one before it is added, and
 * lookups and removals go through it. Fades and countdowns only move on when a test runs frames,
 * so each check after Frames depends on how many have passed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "game/data/archive/types/VQDataTypeInteractableInfo.h"
#include "game/world/objects/ObjectsTestKit.h"

namespace cafe::test {
namespace {

using T = VQInteractableType::VQType;
using S = VQInteractableType::VQContainerSpaceType;
using Info = VQDataTypeInteractableInfo;

// Adds one plant template to the base set-up, along with builders that keep the records in the
// tests down to the values that matter.
class ObjectRegistryTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        // The stamp below ties this pool item to DecorationPlant_Small1, the type named by the
        // furniture box's child 5004 and by the stand-alone plant 3001.
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfDecoratorPlantSmall1),
                                 [](eng::Transform* parent) {
                                     // Declared inside the lambda, which captures nothing, so the
                                     // template can still be built after SetUp has returned.
                                     const auto item = VQObjectPoolItemType::VQPfDecoratorPlantSmall1;
                                     auto* go =
                                         eng::GameObject::Create(ObjectPoolItemTypes::NameOf(item), parent);
                                     AddInteractableParts(go, {0.4f, 0.8f, 0.4f}, true);
                                     ObjectsTestDesigner::Stamp(*go->AddComponent<VQPfInventoryItemBase>(),
                                                                item, T::DecorationPlant_Small1, true, false);
                                     return go;
                                 });
    }
    // Makes a container box record. The rotation type is the same for every box, and the first
    // test checks that it reaches the built object.
    static Info Box(uint64_t id, T box, T child, S space, std::vector<uint64_t> children, bool opened) {
        Info info;
        info.ItemID = id;
        info.SelfType = box;
        info.ChildType = child;
        info.ContainerBoxSpaceType = space;
        info.IsOpened = opened;
        info.RotationType = VQInteractableType::VQRotationType::Rotation90;
        // The order is kept: pushing 5001, 5002, 5003 is expected to give the items in that same
        // order when IDsOf reads them back.
        for (uint64_t c : children)
            info.PushChildID(c);
        return info;
    }
    // Each pair is a plate index and the IDs on that plate. Indices may skip: {0, {6001, 6002}}
    // and {2, {6003}} say nothing of plate 1, which then stays empty.
    static Info Case(uint64_t id, std::vector<std::pair<int, std::vector<uint64_t>>> plates) {
        return PastryCaseInfo(id, std::move(plates));
    }
    // Reads the IDs in the order of Items(), so comparing the result checks the order as well as
    // the contents. Each entry is dereferenced, so the space must hold no null items.
    static std::vector<uint64_t> IDsOf(const VQPfContainerSpace& space) {
        std::vector<uint64_t> out;
        for (VQPfInteractableObjectBase* item : space.Items())
            out.push_back(item->ID());
        return out;
    }
};

TEST_F(ObjectRegistryTest, ASavedCafeIsRebuiltFromItsRecords) {
    VQGameManagerStock* registry = Registry();
    // A quarter turn rather than identity, so a rotation lost on the way would show up as 90
    // degrees against the 0.01 allowed below.
    const eng::Quaternion turned = eng::Math::Euler(0, 90, 0);
    // A stock box saved open, a furniture box saved open, a box whose space refuses its children.
    VQPfContainerBox* open =
        registry->CreateNewContainerBoxAt(Box(1001, T::ContainerBox_BoxItemSmall, T::FoodCake_Chocolate,
                                              S::Space3x3Wide, {5001, 5002, 5003}, true),
                                          {1, 0, 2}, turned);
    VQPfContainerBox* furniture = registry->CreateNewContainerBoxAt(
        Box(1002, T::ContainerBox_BoxFurnitureSmall, T::DecorationPlant_Small1, S::Space1x1, {5004}, true),
        {3, 0, 0}, eng::Math::Identity());
    VQPfContainerBox* refused = registry->CreateNewContainerBoxAt(
        Box(1003, T::ContainerBox_BoxItemSmall, T::FoodCake_Cheese, S::Space3x3Wide, {5005, 5006}, false),
        {5, 0, 0}, eng::Math::Identity());
    // Stops the test here if a box is missing, since the checks below dereference all three.
    ASSERT_TRUE(open && furniture && refused);

    EXPECT_EQ(open->ID(), 1001u);
    EXPECT_TRUE(open->IsBoxOpened());
    EXPECT_EQ(open->transform()->position(), (eng::Vector3{1, 0, 2}));
    EXPECT_LT(eng::Math::Angle(open->transform()->rotation(), turned), 0.01f);
    EXPECT_EQ(open->RotationType(), VQInteractableType::VQRotationType::Rotation90);
    EXPECT_EQ(open->transform()->parent(), registry->RootInteractableObject());
    EXPECT_EQ(IDsOf(*open->ContainerSpace()), (std::vector<uint64_t>{5001, 5002, 5003}));
    EXPECT_TRUE(IsInteractable(*open));
    EXPECT_FALSE(IsKinematic(*open));
    // The record says open, but a furniture box comes back closed, while the stock box with the
    // same flag stays open. Its child is still inside.
    EXPECT_FALSE(furniture->IsBoxOpened());
    EXPECT_EQ(IDsOf(*furniture->ContainerSpace()), std::vector<uint64_t>{5004});
    // Refusing the children does not refuse the box: 5005 and 5006 are dropped, yet the box exists
    // and the loop below finds it under 1003.
    EXPECT_TRUE(refused->IsEmptyBox());
    for (VQPfInteractableObjectBase* o :
         {static_cast<VQPfInteractableObjectBase*>(open), static_cast<VQPfInteractableObjectBase*>(furniture),
          static_cast<VQPfInteractableObjectBase*>(refused)}) {
        EXPECT_EQ(registry->GetInteractableOf(o->ID()), o);
    }

    VQPfPlateContainer* pastry = registry->CreateOrAddPlateContainerAt(
        Case(2001, {{0, {6001, 6002}}, {2, {6003}}}), {0, 0, 4}, turned, false);
    ASSERT_NE(pastry, nullptr);
    EXPECT_TRUE(pastry->IsValid());
    EXPECT_EQ(registry->GetInteractableOf(2001), pastry);
    EXPECT_EQ(pastry->GetPlateOf(0)->GetContainingStockCount(), 2);
    EXPECT_EQ(pastry->GetPlateOf(1)->GetContainingStockCount(), 0);
    EXPECT_EQ(IDsOf(*pastry->GetPlateOf(2)->ContainerSpace()), std::vector<uint64_t>{6003});

    // Only the ID and the type are filled in; the rest of the record keeps its defaults, and the
    // position comes from the call.
    Info plant;
    plant.ItemID = 3001;
    plant.SelfType = T::DecorationPlant_Small1;
    EXPECT_TRUE(registry->CreateNewInventoryAt(plant, {2, 0, 6}, eng::Math::Identity()));
    // The call answers with a bool, not the object, so the object has to be fetched by its ID.
    VQPfInteractableObjectBase* placed = registry->GetInteractableOf(3001);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->IsValid());
    EXPECT_EQ(placed->transform()->position(), (eng::Vector3{2, 0, 6}));
    // Asked again for the same ID: no second object.
    EXPECT_TRUE(registry->CreateNewInventoryAt(plant, {9, 0, 9}, eng::Math::Identity()));
    EXPECT_EQ(registry->GetInteractableOf(3001), placed);
    // The repeated call reports success but its position is ignored: the plant stays at {2, 0, 6}
    // and does not jump to {9, 0, 9}.
    EXPECT_EQ(placed->transform()->position(), (eng::Vector3{2, 0, 6}));
}

// Unlike CreateNewInventoryAt, which keeps to the object it has, this call builds a second box for
// a known ID. The first keeps the ID, so the second can be reached only through the returned
// pointer.
TEST_F(ObjectRegistryTest, ABoxForARegisteredIdComesBackUnregistered) {
    VQGameManagerStock* registry = Registry();
    const Info info =
        Box(1001, T::ContainerBox_BoxItemSmall, T::FoodCake_Chocolate, S::Space3x3Wide, {5001}, false);
    VQPfContainerBox* first = registry->CreateNewContainerBoxAt(info, {}, eng::Math::Identity());
    VQPfContainerBox* second = registry->CreateNewContainerBoxAt(info, {}, eng::Math::Identity());
    // Checked before the comparison, because a null second would also differ from first and let it
    // pass.
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(registry->GetInteractableOf(1001), first);
}

TEST_F(ObjectRegistryTest, AContainerWhoseSavedPlateIsGoneIsRegisteredWithThePlatesItHas) {
    VQGameManagerStock* registry = Registry();
    // Plate 7 is not in the template; plates 0 and 2 are.
    VQPfPlateContainer* pastry = registry->CreateOrAddPlateContainerAt(
        Case(2001, {{0, {6001, 6002}}, {7, {6003}}, {2, {6004}}}), {1, 0, 1}, eng::Math::Identity(), false);
    ASSERT_NE(pastry, nullptr);
    EXPECT_TRUE(pastry->IsValid());
    EXPECT_EQ(registry->GetInteractableOf(2001), pastry) << "movable and sold from like any other";
    EXPECT_EQ(IDsOf(*pastry->GetPlateOf(0)->ContainerSpace()), (std::vector<uint64_t>{6001, 6002}));
    // Plate 2 follows the unknown plate 7 in the record, so finding 6004 here shows that one bad
    // entry does not cut the rest short. Only 6003 is lost.
    EXPECT_EQ(IDsOf(*pastry->GetPlateOf(2)->ContainerSpace()), std::vector<uint64_t>{6004});
    uint64_t containerID = 0;
    int plateIndex = -1;
    // The search must reach this container too, and name it in containerID, although one of its
    // saved plates was missing.
    EXPECT_TRUE(registry->RemoveStockInRandomPlate(T::FoodCake_Chocolate, containerID, plateIndex));
    EXPECT_EQ(containerID, 2001u);
    EXPECT_TRUE(registry->RemoveInteractableObject(2001, 0.f, true));
    EXPECT_EQ(registry->GetInteractableOf(2001), nullptr);
}

// The record lists 500 children, but a Space3x3Wide holds 3 x 3 = 9, so filling has to stop at the
// layout's limit and not follow the length of the list.
TEST_F(ObjectRegistryTest, AnOversizedRecordBuildsNoMoreItemsThanTheLayoutHolds) {
    std::vector<uint64_t> many;
    for (uint64_t i = 0; i < 500; ++i)
        many.push_back(10000 + i);
    VQPfContainerBox* box = Registry()->CreateNewContainerBoxAt(
        Box(1001, T::ContainerBox_BoxItemSmall, T::FoodCake_Chocolate, S::Space3x3Wide, many, true), {},
        eng::Math::Identity());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ContainerSpace()->GetCurrentOccupyCount(), 9);
}

TEST_F(ObjectRegistryTest, AnIngredientIsTakenFromTheFirstMatchingValidPlate) {
    VQGameManagerStock* registry = Registry();
    // Both start at 99 so that a failed search is seen to write 0 and -1, and not merely to leave
    // the values alone.
    uint64_t containerID = 99;
    int plateIndex = 99;
    EXPECT_FALSE(registry->RemoveStockInRandomPlate(T::None, containerID, plateIndex));
    EXPECT_EQ(containerID, 0u);
    EXPECT_EQ(plateIndex, -1);

    // Created first and also holding a chocolate cake, so a search that ignored the valid flag
    // would have a wrong container to choose.
    VQPfPlateContainer* skipped =
        registry->CreateOrAddPlateContainerAt(Case(2001, {{1, {6001}}}), {}, {}, false);
    VQPfPlateContainer* used = registry->CreateOrAddPlateContainerAt(Case(2002, {{2, {6002, 6003}}}), {},
                                                                     eng::Math::Identity(), false);
    ASSERT_TRUE(skipped && used);
    // A container built from a record comes back valid, so the flag has to be cleared by hand.
    skipped->SetIsValid(false);  // being moved, say
    // Peeked before the removal, since afterwards the top would be another item. The plate was
    // filled with 6002 and then 6003, so the last one in is the one taken.
    VQPfInteractableObjectBase* top = used->GetPlateOf(2)->ContainerSpace()->PeekInventoryItem();
    ASSERT_TRUE(registry->RemoveStockInRandomPlate(T::FoodCake_Chocolate, containerID, plateIndex));
    EXPECT_EQ(containerID, 2002u);
    EXPECT_EQ(plateIndex, 2);
    EXPECT_EQ(top->ID(), 6003u);
    // The item leaves the plate at once and hangs under the registry's root while it fades, so the
    // plate's count drops before the item is pooled.
    EXPECT_EQ(top->transform()->parent(), registry->RootInteractableObject());
    EXPECT_EQ(used->GetPlateOf(2)->GetContainingStockCount(), 1);
    EXPECT_EQ(skipped->GetPlateOf(1)->GetContainingStockCount(), 1);
    // It fades for half a second on its way back to the pool.
    EXPECT_FALSE(top->IsObjectPooled());
    // At 60 frames a second the fade takes 30 frames; running 40 leaves ten to spare.
    Frames(40);
    EXPECT_TRUE(top->IsObjectPooled());
    // No plate holds milk. The failed search resets plateIndex, which still held 2 from the
    // success above.
    EXPECT_FALSE(registry->RemoveStockInRandomPlate(T::FoodIngredient_Milk, containerID, plateIndex));
    EXPECT_EQ(plateIndex, -1);
}

TEST_F(ObjectRegistryTest, RegisteringAndRemovingPlacedObjects) {
    VQGameManagerStock* registry = Registry();
    auto* pastry = Popup<VQPfPlateContainer>(VQObjectPoolItemType::VQPfPlateContainerPastryCase);
    // Set before registering, because the registry files the object under the ID it carries at
    // that moment.
    pastry->SetID(2005);
    // Switched off first, so the later check proves that registering switches it on.
    pastry->SetInteractable(false);
    EXPECT_FALSE(registry->AddOrUpdateInstallableInventoryItem(nullptr, true, true));
    ASSERT_TRUE(registry->AddOrUpdateInstallableInventoryItem(pastry, true, true));
    EXPECT_EQ(pastry->transform()->parent(), registry->RootInteractableObject());
    EXPECT_TRUE(pastry->IsValid());
    EXPECT_TRUE(IsInteractable(*pastry));
    // Filed as a plate container: its plates are searched for stock.
    ASSERT_TRUE(pastry->GetPlateOf(0)->PushInventoryItemInContainerSpace(StockItem(T::FoodCake_Chocolate),
                                                                         false, false));
    uint64_t id = 0;
    int plate = 0;
    EXPECT_TRUE(registry->RemoveStockInRandomPlate(T::FoodCake_Chocolate, id, plate));

    // An ID that was never registered is reported as false.
    EXPECT_FALSE(registry->RemoveInteractableObject(42, 0.f, true));
    // The last argument decides what becomes of the object. With false the registry forgets the ID
    // but the object stays out of the pool; with true, further down, it is pooled as well.
    EXPECT_TRUE(registry->RemoveInteractableObject(2005, 0.f, false));
    EXPECT_EQ(registry->GetInteractableOf(2005), nullptr);
    EXPECT_FALSE(pastry->IsObjectPooled());
    // Works without another SetID: the object kept 2005, and the next removal finds it under that
    // number.
    ASSERT_TRUE(registry->AddOrUpdateInstallableInventoryItem(pastry, true, false));
    EXPECT_TRUE(registry->RemoveInteractableObject(2005, 0.f, true));
    EXPECT_TRUE(pastry->IsObjectPooled());
}

TEST_F(ObjectRegistryTest, TheBonusCrateCountsDownWhileStartedAndNotPaused) {
    VQGameManagerStock* registry = Registry();
    world->StartGame();
    auto* spawn = eng::GameObject::Create("Spawn")->transform();
    spawn->SetPosition({4, 0, 1});
    // Two requests that must build nothing: this one has no product type, the next has no place to
    // spawn. Each is followed by a check that no crate exists.
    registry->CreateNewADContainerBoxAt(T::None, 6, spawn, 120.f);
    EXPECT_FALSE(registry->HasADContainerBoxInMap());
    registry->CreateNewADContainerBoxAt(T::FoodCake_Chocolate, 6, nullptr, 120.f);
    EXPECT_FALSE(registry->HasADContainerBoxInMap());
    registry->CreateNewADContainerBoxAt(T::FoodCake_Chocolate, 6, spawn, 120.f);
    ASSERT_TRUE(registry->HasADContainerBoxInMap());
    // The create call's result is not used here, so the crate is looked up in the scene.
    auto* crate = eng::FindObjectOfType<VQPfADContainerBox>();
    ASSERT_NE(crate, nullptr);
    auto* label = crate->GetComponentInChildren<eng::WorldText>(true);
    EXPECT_EQ(crate->transform()->position(), (eng::Vector3{4, 0, 1}));
    EXPECT_EQ(crate->ADProductType(), T::FoodCake_Chocolate);
    EXPECT_EQ(crate->ADProductCount(), 6);
    EXPECT_EQ(label->text(), "02:00");
    // Sixty frames make one second, so 120 seconds, shown as 02:00, become 01:59.
    Frames(60);
    EXPECT_EQ(label->text(), "01:59");
    registry->TryToPauseADContainerBoxTime();
    // Ten seconds' worth of frames. Had the pause not held, the label would read 01:49.
    Frames(600);
    EXPECT_EQ(label->text(), "01:59");
    registry->TryToResumeADContainerBoxTime();
    // 119 * 60 - 30 is 7110 frames, or 118.5 seconds. With the second already counted, 119.5 of
    // the 120 have gone and the crate must still be there. The next 60 frames pass the end by half
    // a second, so neither check sits right on the limit.
    Frames(119 * 60 - 30);
    EXPECT_TRUE(registry->HasADContainerBoxInMap());
    Frames(60);
    EXPECT_FALSE(registry->HasADContainerBoxInMap());
    EXPECT_TRUE(crate->IsObjectPooled());
}

// Cleanup treats the objects differently: the scene's container stays active but is emptied and
// marked invalid, while the box built from a record goes back to the pool. Neither can be found by
// ID afterwards.
TEST_F(ObjectRegistryTest, CleanupKeepsTheSceneObjectsButForgetsEverything) {
    VQGameManagerStock* registry = Registry();
    auto* sceneCase = Popup<VQPfPlateContainer>(VQObjectPoolItemType::VQPfPlateContainerPastryCase);
    sceneCase->SetID(7);  // authored in the scene
    ASSERT_TRUE(registry->AddOrUpdateInstallableInventoryItem(sceneCase, true, true));
    // Puts a cake on the plate, so that finding it empty after Cleanup means something.
    ASSERT_TRUE(sceneCase->GetPlateOf(0)->PushInventoryItemInContainerSpace(StockItem(T::FoodCake_Chocolate),
                                                                            false, false));
    VQPfContainerBox* box = registry->CreateNewContainerBoxAt(
        Box(1001, T::ContainerBox_BoxItemSmall, T::FoodCake_Chocolate, S::Space3x3Wide, {5001}, true), {},
        {});
    auto* spawn = eng::GameObject::Create("Spawn")->transform();
    registry->CreateNewADContainerBoxAt(T::FoodCake_Chocolate, 6, spawn, 120.f);

    registry->Cleanup();
    EXPECT_FALSE(sceneCase->IsObjectPooled());
    EXPECT_TRUE(sceneCase->gameObject()->activeInHierarchy());
    EXPECT_TRUE(sceneCase->GetPlateOf(0)->IsContainerSpaceEmpty());
    EXPECT_FALSE(sceneCase->IsValid());
    EXPECT_EQ(registry->GetInteractableOf(7), nullptr);
    EXPECT_TRUE(box->IsObjectPooled());
    EXPECT_EQ(registry->GetInteractableOf(1001), nullptr);
    EXPECT_FALSE(registry->HasADContainerBoxInMap());
    // The scene's shelf is no longer searched.
    ASSERT_TRUE(sceneCase->GetPlateOf(0)->PushInventoryItemInContainerSpace(StockItem(T::FoodCake_Chocolate),
                                                                            false, false));
    uint64_t id = 0;
    int plate = 0;
    // A cake was just put back on the plate, so the search does not fail for want of stock.
    EXPECT_FALSE(registry->RemoveStockInRandomPlate(T::FoodCake_Chocolate, id, plate));
}

TEST_F(ObjectRegistryTest, StoppingTheGameDestroysEverythingAndForgetsItsCaches) {
    VQGameManagerStock* registry = Registry();
    VQPfPlateContainer* pastry =
        registry->CreateOrAddPlateContainerAt(Case(2001, {{0, {6001}}}), {}, eng::Math::Identity(), false);
    ASSERT_NE(pastry, nullptr);
    // Stopping, unlike the Cleanup case above, sends this plate container itself back to the pool.
    registry->_OnStopGame();
    EXPECT_TRUE(pastry->IsObjectPooled());
    EXPECT_EQ(registry->GetInteractableOf(2001), nullptr);
    // The pooled container is handed out again, unregistered: it must not be searched.
    auto* again = Popup<VQPfPlateContainer>(VQObjectPoolItemType::VQPfPlateContainerPastryCase);
    // The rest of the test relies on getting the very same object: only then would an entry left
    // behind in the registry still point at it.
    ASSERT_EQ(again, pastry);
    // Made valid and stocked by hand, so neither an invalid flag nor an empty plate can explain
    // the failed search below. What remains is that the registry no longer knows the container.
    again->SetIsValid(true);
    ASSERT_TRUE(again->GetPlateOf(0)->PushInventoryItemInContainerSpace(StockItem(T::FoodCake_Chocolate),
                                                                        false, false));
    uint64_t id = 0;
    int plate = 0;
    EXPECT_FALSE(registry->RemoveStockInRandomPlate(T::FoodCake_Chocolate, id, plate));
}

}  // namespace
}  // namespace cafe::test
