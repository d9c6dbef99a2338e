/*
 * Exercises the plates of a pooled pastry case: the price tag a plate carries, the items it takes
 * and gives back, its number in the container, and how showing, interactability and cleanup reach
 * the plates through that container. Tests fetch a case with PastryCase(), pick plates by index
 * and push items made by StockItem. Two tests also build objects by hand, to get a plate list with
 * a gap and a plate without a container space. Those objects stay inactive until they are fully
 * stamped, then are switched on.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/world/objects/ObjectsTestKit.h"

namespace cafe::test {
namespace {

using T = VQInteractableType::VQType;
using R = VQInteractableType::VQRecipeType;

class PlatesTest : public ObjectsTest {
protected:
    // The ID is fixed, so a test should call this once: a second case in the same test would carry
    // the same ID.
    VQPfPlateContainer* PastryCase() {
        auto* c = Popup<VQPfPlateContainer>(VQObjectPoolItemType::VQPfPlateContainerPastryCase);
        c->SetID(2001);
        return c;
    }
    // Reads the first text found under the tag. That is enough for the tests below, because
    // SetPrice is checked separately to write the same text on both faces.
    static std::string Front(VQPfPriceTag* tag) {
        return tag->GetComponentInChildren<eng::WorldText>(true)->text();
    }
};

TEST_F(PlatesTest, PriceTextIsFreeAtZeroOrBelowAndOnBothFaces) {
    VQPfPriceTag* tag = PastryCase()->GetPlateOf(0)->PriceTag_GetTag();
    ASSERT_NE(tag, nullptr);
    // The expected word comes from the locale table, so the test holds in whatever language is
    // loaded.
    const std::string free = VQLocaleHandler::Instance()->GetLocalizedString("TextFree");
    struct Case {
        float price;
        std::string text;
    };
    // The cases sit on both sides of the boundary: 0 and -2.5 must read as free, while 0.01, just
    // above zero, must already read as a price.
    for (const Case& c :
         {Case{0.f, free}, Case{-2.5f, free}, Case{0.01f, AfxGlobal::PriceToString(0.01f, false, true, true)},
          Case{1234.5f, AfxGlobal::PriceToString(1234.5f, false, true, true)}}) {
        SCOPED_TRACE(c.price);
        tag->SetPrice(c.price);
        const auto texts = tag->gameObject()->GetComponentsInChildren<eng::WorldText>(true);
        // One text per face. Without this check a missing face would make the index below run past
        // the end.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->text(), c.text);
        EXPECT_EQ(texts[1]->text(), c.text);
    }
    // Keeps the 0.01 case meaningful: if the formatted price were the same string as the free
    // word, the loop could not tell the two results apart.
    EXPECT_NE(AfxGlobal::PriceToString(0.01f, false, true, true), free);
}

TEST_F(PlatesTest, TheTagShowsForTheFirstSellableItemAndHidesWithTheLast) {
    // The price is set before the first push because the tag takes its text at that moment; the
    // change to 9 further down shows that a later price does not reach it.
    Cafe()->MenuPrice().SetPriceOf(R::CakeChocolate, 4.5f, false);
    VQPfPlateContainer* container = PastryCase();
    VQPfPlateBase* plate = container->GetPlateOf(0);
    VQPfPriceTag* tag = plate->PriceTag_GetTag();
    EXPECT_FALSE(plate->PriceTag_IsVisible());

    // Drink ingredients never show a price.
    VQPfPlateBase* beans = container->GetPlateOf(0);
    ASSERT_TRUE(
        beans->PushInventoryItemInContainerSpace(StockItem(T::FoodIngredient_CoffeeBean), false, false));
    EXPECT_FALSE(beans->PriceTag_IsVisible());
    // This is plate 0 again, the same object as `plate`, so the coffee beans must go before a cake
    // can be pushed onto it.
    beans->Cleanup();

    auto* cake = StockItem(T::FoodCake_Chocolate);
    ASSERT_TRUE(plate->PushInventoryItemInContainerSpace(cake, false, false));
    EXPECT_TRUE(cake->IsValid());
    EXPECT_TRUE(plate->PriceTag_IsVisible());
    EXPECT_EQ(plate->PriceTag_GetCurrentSellingMenuType(), R::CakeChocolate);
    EXPECT_EQ(Front(tag), AfxGlobal::PriceToString(4.5f, false, true, true));

    // A second cake leaves the tag as it was.
    Cafe()->MenuPrice().SetPriceOf(R::CakeChocolate, 9.f, false);
    ASSERT_TRUE(plate->PushInventoryItemInContainerSpace(StockItem(T::FoodCake_Chocolate), false, false));
    // The menu now says 9, yet the tag still reads 4.5: its text is written when the first
    // sellable item arrives and is not refreshed by the second.
    EXPECT_EQ(Front(tag), AfxGlobal::PriceToString(4.5f, false, true, true));
    EXPECT_EQ(plate->GetContainingStockCount(), 2);
    EXPECT_EQ(plate->GetCurrentStockType(), T::FoodCake_Chocolate);

    auto* hand = eng::GameObject::Create("Hand")->transform();
    ASSERT_NE(plate->PopupInventoryItemInContainerSpace(hand, false, false), nullptr);
    EXPECT_TRUE(plate->PriceTag_IsVisible());
    ASSERT_NE(plate->PopupInventoryItemInContainerSpace(hand, false, false), nullptr);
    EXPECT_FALSE(plate->PriceTag_IsVisible());
    // Emptying the plate hides the tag but does not clear its recipe, while the stock type does
    // fall back to None. The recipe becomes None only after the tag's own Cleanup below.
    EXPECT_EQ(plate->PriceTag_GetCurrentSellingMenuType(), R::CakeChocolate);
    EXPECT_EQ(plate->GetCurrentStockType(), T::None);
    // Taking from an empty plate is an ordinary case and yields null.
    EXPECT_EQ(plate->PopupInventoryItemInContainerSpace(hand, false, false), nullptr);
    tag->Cleanup();
    EXPECT_EQ(tag->SellingMenuType(), R::None);
}

TEST_F(PlatesTest, ARefusedPushLeavesPlateAndItemUntouched) {
    VQPfPlateBase* plate = PastryCase()->GetPlateOf(1);
    ASSERT_TRUE(plate->PushInventoryItemInContainerSpace(StockItem(T::FoodCake_Chocolate), false, false));
    auto* macaron = StockItem(T::FoodMacaron_Macaron);
    EXPECT_FALSE(plate->CanPushItemInSpace(T::FoodMacaron_Macaron));
    EXPECT_FALSE(plate->PushInventoryItemInContainerSpace(macaron, false, false));
    // An item turns valid once a plate has accepted it, as the cake does in the test above. Still
    // false here, it shows that the refused push did not touch the macaron.
    EXPECT_FALSE(macaron->IsValid());
    EXPECT_EQ(plate->GetContainingStockCount(), 1);
}

TEST_F(PlatesTest, PlatesAreNumberedUpToTheFirstGap) {
    VQPfPlateContainer* container = PastryCase();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(container->GetPlateOf(i)->PlateIndex, i);
        EXPECT_EQ(container->GetPlateOf(i)->PlateContainerRef.Get(), container);
    }
    // Both ends of the range are covered: one below the first index and one past the last give
    // null.
    EXPECT_EQ(container->GetPlateOf(-1), nullptr);
    EXPECT_EQ(container->GetPlateOf(container->GetPlateCount()), nullptr);

    auto* go = eng::GameObject::Create("Gapped");
    // Held inactive while plates, stamps and list are put in place, since the numbering checked
    // below relies on the finished list.
    go->SetActive(false);
    AddInteractableParts(go, {1, 1, 1}, true);
    auto plateOn = [go](const char* name) {
        auto* p = eng::GameObject::Create(name, go->transform());
        AddInteractableParts(p, {0.5f, 0.1f, 0.5f}, true);
        auto* plate = p->AddComponent<VQPfPlateBase>();
        ObjectsTestDesigner::Stamp(*plate, VQObjectPoolItemType::None, T::Plate_Pastry, true, false);
        return plate;
    };
    VQPfPlateBase* first = plateOn("First");
    VQPfPlateBase* third = plateOn("Third");
    auto* gapped = go->AddComponent<VQPfPlateContainer>();
    ObjectsTestDesigner::Stamp(*gapped, VQObjectPoolItemType::None, T::PlateContainerPastryCase_PastryCase,
                               true, false);
    // Numbering walks the list from the start and stops at the null in slot 1. The plate in slot 2
    // is never reached, so it keeps index -1, has no container and therefore offers no wait line.
    ObjectsTestDesigner::SetPlates(*gapped, {first, nullptr, third});
    go->SetActive(true);
    EXPECT_EQ(first->PlateIndex, 0);
    EXPECT_EQ(third->PlateIndex, -1);
    EXPECT_FALSE(third->PlateContainerRef);
    EXPECT_EQ(third->WaitLine(), nullptr);
}

TEST_F(PlatesTest, ShowingPlatesTwiceIsOneChangeAndInteractabilityCascades) {
    VQPfPlateContainer* container = PastryCase();
    VQPfPlateBase* plate = container->GetPlateOf(2);
    container->ShowAllPlates(true);
    EXPECT_TRUE(plate->gameObject()->activeSelf());
    container->ShowAllPlates(false);
    EXPECT_FALSE(plate->gameObject()->activeSelf());
    // A hand-set state is not overridden by a repeated request.
    plate->gameObject()->SetActive(true);
    // The container already stands at hidden, so this request changes nothing and the plate
    // switched on by hand stays on.
    container->ShowAllPlates(false);
    EXPECT_TRUE(plate->gameObject()->activeSelf());
    container->ShowAllPlates(true);

    // The container passes the setting on to its plates in both directions, so a single plate can
    // differ only if it is set after the container.
    container->SetInteractable(false);
    EXPECT_FALSE(IsInteractable(*container));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(IsInteractable(*container->GetPlateOf(i)));
    container->SetInteractable(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(IsInteractable(*container->GetPlateOf(i)));
}

TEST_F(PlatesTest, PlatesAndTagsNeverFallAndAPlateWithoutSpaceTakesAnythingButIsNotEmpty) {
    VQPfPlateBase* plate = PastryCase()->GetPlateOf(0);
    // Asking for gravity must not release the body: a plate or tag that stopped being kinematic
    // would drop out of the case.
    plate->EnableGravity(true);
    EXPECT_TRUE(IsKinematic(*plate));
    plate->PriceTag_GetTag()->EnableGravity(true);
    EXPECT_TRUE(IsKinematic(*plate->PriceTag_GetTag()));

    auto* go = eng::GameObject::Create("Bare");
    go->SetActive(false);
    AddInteractableParts(go, {0.5f, 0.1f, 0.5f}, true);
    auto* bare = go->AddComponent<VQPfPlateBase>();
    ObjectsTestDesigner::Stamp(*bare, VQObjectPoolItemType::None, T::Plate_Pastry, true, false);
    go->SetActive(true);
    // Without a container space the questions do not add up to a usual state: the plate says it
    // can take the cake, is neither empty nor full, counts zero items, and then refuses the push.
    // The result of the push is what decides.
    EXPECT_TRUE(bare->CanPushItemInSpace(T::FoodCake_Chocolate));
    EXPECT_FALSE(bare->IsContainerSpaceEmpty());
    EXPECT_FALSE(bare->IsContainerSpaceFull());
    EXPECT_EQ(bare->GetContainingStockCount(), 0);
    EXPECT_FALSE(bare->PushInventoryItemInContainerSpace(StockItem(T::FoodCake_Chocolate), false, false));
    EXPECT_FALSE(bare->PriceTag_IsVisible());
}

TEST_F(PlatesTest, ARayFindsAPlateAlthoughItIsATrigger) {
    VQPfPlateContainer* container = PastryCase();
    VQPfPlateBase* plate = container->GetPlateOf(1);
    ASSERT_TRUE(plate->GetInteractableCollider()->isTrigger());
    container->SetInteractable(false);  // only the plate can be hit
    // Must follow the container's call, which switches its plates off as well.
    plate->SetInteractable(true);
    Frames(2);
    // The ray starts 2 above the plate and is 5 long, so it reaches the plate with 3 to spare.
    const eng::Vector3 above = plate->transform()->position() + eng::Vector3{0, 2, 0};
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast(above, {0, -1, 0}, hit, 5.f));
    EXPECT_EQ(hit.collider(), plate->GetInteractableCollider());
}

TEST_F(PlatesTest, ContainerCleanupEmptiesEveryPlate) {
    VQPfPlateContainer* container = PastryCase();
    auto* cake = StockItem(T::FoodCake_Chocolate);
    ASSERT_TRUE(container->GetPlateOf(2)->PushInventoryItemInContainerSpace(cake, false, false));
    container->Cleanup();
    EXPECT_TRUE(container->GetPlateOf(2)->IsContainerSpaceEmpty());
    // Cleanup does more than forget the cake: it sends it back to the object pool.
    EXPECT_TRUE(cake->IsObjectPooled());
}

}  // namespace
}  // namespace cafe::test
