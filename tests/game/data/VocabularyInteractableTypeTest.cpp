/*
 * Holds the item vocabulary to its numbering. Groups are ranges between a begin and an end marker,
 * the fences, which lie outside the group they bound. Range tests are probed with raw integers
 * beside the fences, the list getters are checked to give named members without markers, and the
 * name tables are checked for order, unique names and a clean round trip. A number can thus pass a
 * range test and still be in no list. Adding or renumbering an enumerator usually means updating
 * the counts here.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQGameTipType.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/data/vocabulary/VQTaskType.h"

namespace cafe {
namespace {

using VT = VQInteractableType;
using T = VT::VQType;

// Lets the cases use numbers that no enumerator has, such as 10002, so ranges can be probed
// between the named members.
T Type(int v) {
    return static_cast<T>(v);
}

// The tests under check are static functions of one signature, so a plain function pointer lets a
// single table drive them all.
struct FenceCase {
    const char* test;
    bool (*fn)(T);
    int value;
    bool expected;
};

// Both comparisons are strict. Food has its fences at 10001 and 19999, so 10002 and 19998 pass and
// the fences themselves fail. Making either comparison inclusive would let a marker pass as an
// item.
TEST(VocabularyInteractableType, KindTestsAreStrictRangeTestsAtTheFences) {
    // Ranges nest, so a fence of an inner range is an ordinary number to the outer one: 5000 is no
    // beverage machine, but it lies between 4999 and 59999 and passes as inventory. The tray
    // trash, tip box and ad box cases are single values, matched by equality.
    const FenceCase cases[] = {
        {"food just inside", &VT::IsInteractableKindInventoryFood, 10002, true},
        {"food begin marker", &VT::IsInteractableKindInventoryFood, 10001, false},
        {"food end marker", &VT::IsInteractableKindInventoryFood, 19999, false},
        {"food last inside", &VT::IsInteractableKindInventoryFood, 19998, true},
        {"box unnamed inside", &VT::IsInteractableKindContainerBox, 60107, true},
        {"box begin marker", &VT::IsInteractableKindContainerBox, 60000, false},
        {"box end marker", &VT::IsInteractableKindContainerBox, 60108, false},
        {"inventory machine marker", &VT::IsInteractableKindInventory, 5000, true},
        {"inventory begin", &VT::IsInteractableKindInventory, 4999, false},
        {"inventory end", &VT::IsInteractableKindInventory, 59999, false},
        {"decorator end", &VT::IsInteractableKindInventoryDecorator, 59998, false},
        {"decorator last", &VT::IsInteractableKindInventoryDecorator, 59997, true},
        {"delivery desk is a desk", &VT::IsInteractableKindCashierDesk, 41, true},
        {"desk markers", &VT::IsInteractableKindCashierDesk, 14, false},
        {"drive-through", &VT::IsInteractableTypeDriveThruDesk, 31, true},
        {"front desk 3", &VT::IsInteractableTypeFrontDesk, 13, true},
        {"front desk end", &VT::IsInteractableTypeFrontDesk, 14, false},
        {"soda is the beverage", &VT::IsInteractableKindInventoryBeverage, 10201, true},
        {"cake is no beverage", &VT::IsInteractableKindInventoryBeverage, 10301, false},
        {"mango ingredient", &VT::IsInteractableKindFoodIngredient, 10108, true},
        {"ingredient end", &VT::IsInteractableKindFoodIngredient, 10109, false},
        {"plate last", &VT::IsInteractableKindPlate, 79998, true},
        {"plate end", &VT::IsInteractableKindPlate, 79999, false},
        {"cup blender", &VT::IsInteractableKindCustomerCup, 90103, true},
        {"cup end", &VT::IsInteractableKindCustomerCup, 90104, false},
        {"tray trash by equality", &VT::IsInteractableKindTrayTrash, 90201, true},
        {"tip box by equality", &VT::IsInteractableKindTipBox, 301, true},
        {"ad box by equality", &VT::IsInteractableKindADContainerBox, 401, true},
        {"coffee machine", &VT::IsInteractableKindBeverageMachine, 5001, true},
        {"coffee marker", &VT::IsInteractableKindBeverageMachine, 5000, false},
        {"blender", &VT::IsInteractableKindBlenderMachine, 5021, true},
        {"water is free", &VT::IsFreeFoodIngredient, 6001, true},
        {"ice is free", &VT::IsFreeFoodIngredient, 6002, true},
        {"beans are not free", &VT::IsFreeFoodIngredient, 10101, false},
        {"cinnamon after mix", &VT::IsIngredientHandledAfterMix, 10103, true},
        {"syrup after mix", &VT::IsIngredientHandledAfterMix, 10104, true},
        {"milk mixes", &VT::IsIngredientHandledAfterMix, 10102, false},
        {"mug changes recipes", &VT::DoesItemChangePurchasableRecipe, 20201, true},
        {"shelf changes nothing", &VT::DoesItemChangePurchasableRecipe, 30101, false},
        {"machines install", &VT::CanInstallInteractableTypeAtPlace, 5011, true},
        {"tables install", &VT::CanInstallInteractableTypeAtPlace, 40102, true},
        {"food does not install", &VT::CanInstallInteractableTypeAtPlace, 10301, false},
        {"boxes do not install", &VT::CanInstallInteractableTypeAtPlace, 60101, false},
    };
    // Many cases share a function, so the label and the number are both printed to tell which one
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(c.fn(Type(c.value)), c.expected) << c.test << " (" << c.value << ")";
}

TEST(VocabularyInteractableType, RecipeTestsSplitDrinksFromProducts) {
    using R = VT::VQRecipeType;
    EXPECT_TRUE(VT::IsRecipeTypeCoffee(R::CoffeeMocha));
    EXPECT_FALSE(VT::IsRecipeTypeCoffee(R::Coffee_End));
    EXPECT_TRUE(VT::IsRecipeTypeJuice(R::JuiceApple));
    EXPECT_TRUE(VT::IsRecipeTypeBlender(R::Smoothie_Mango));
    EXPECT_TRUE(VT::IsRecipeTypeDrink(R::Smoothie_Strawberry));
    // Soda the item, 10201, passes the beverage test, but its recipe counts as a product and not
    // as a drink.
    EXPECT_FALSE(VT::IsRecipeTypeDrink(R::SodaSoda));
    EXPECT_FALSE(VT::IsRecipeEatable(R::TumblerTumbler));
    EXPECT_FALSE(VT::IsRecipeEatable(R::MugMug));
    EXPECT_TRUE(VT::IsRecipeEatable(R::CakeBundt));
}

TEST(VocabularyInteractableType, InteractableKindOfMapsOnlyTheListedTypes) {
    using K = VT::VQInteractableKind;
    // This mapping is narrower than the range tests. The delivery desk, 41, passes as a cashier
    // desk there but has no kind here, and marker 5000 has none either. Numbers without a name can
    // still have a kind when they lie inside a mapped range, as 10002 and 60107 do.
    const std::pair<int, K> cases[] = {
        {11, K::CashierDesk},
        {31, K::CashierDesk},
        {41, K::None},
        {10002, K::InventoryFood},
        {20101, K::InventoryItem},
        {30101, K::InventoryPlateContainerBeanShelf},
        {30302, K::InventoryPlateContainerFridge},
        {30501, K::InventoryPlateContainerBasket},
        {40102, K::InventoryTable},
        {50206, K::InventoryDecoratorPicture},
        {50301, K::InventoryDecoratorPlant},
        {50402, K::InventoryDecoratorShelf},
        {5021, K::InventoryBeverageMachine},
        {60107, K::ContainerBox},
        {70101, K::None},
        {0, K::None},
        {5000, K::None},
    };
    for (const auto& [type, kind] : cases)
        EXPECT_EQ(VT::InteractableKindOf(Type(type)), kind) << type;
}

TEST(VocabularyInteractableType, SlotCountsFollowTheGridAndTwoByTwoHoldsFour) {
    using S = VT::VQContainerSpaceType;
    // The hundreds pick the grid and the last digits a variant of it, which leaves the count
    // alone: 301 and 303 both hold 9. 204 lies just past the last 2x2 variant and gives 0, as does
    // the unknown 999, so a caller must be ready for a box without slots.
    const std::pair<int, int> cases[] = {{0, 0},    {101, 1},  {201, 4}, {203, 4},  {301, 9},
                                         {303, 9},  {401, 8},  {403, 8}, {501, 12}, {503, 12},
                                         {601, 12}, {603, 12}, {204, 0}, {999, 0}};
    for (const auto& [space, slots] : cases)
        EXPECT_EQ(VT::ContainableCountOf(static_cast<S>(space)), slots) << space;
}

TEST(VocabularyInteractableType, RotationsTurnByQuartersAndUnknownGivesNone) {
    using Rot = VT::VQRotationType;
    // None is treated as no turn yet, so one step gives 90 degrees. A number outside the enum
    // gives None instead.
    EXPECT_EQ(VT::RotateTypeRotate(Rot::None), Rot::Rotation90);
    EXPECT_EQ(VT::RotateTypeRotate(static_cast<Rot>(12345)), Rot::None);
    Rot r = Rot::Rotation0;
    // Four quarter turns must close the circle on Rotation0, which also shows that the step after
    // 270 degrees does not end in None.
    for (int i = 0; i < 4; ++i)
        r = VT::RotateTypeRotate(r);
    EXPECT_EQ(r, Rot::Rotation0);
    // Going backwards, None again stands at zero, so the step wraps to 270.
    EXPECT_EQ(VT::RotateTypeInverseRotate(Rot::None), Rot::Rotation270);
    EXPECT_EQ(VT::RotateTypeInverseRotate(Rot::Rotation90), Rot::Rotation0);
    EXPECT_EQ(VT::RotateTypeInverseRotate(static_cast<Rot>(7)), Rot::None);
}

TEST(VocabularyInteractableType, RotationOfTurnsAboutTheSurfacesOwnVerticalAxis) {
    using Rot = VT::VQRotationType;
    // The tilt is what makes the test tell anything: on an upright surface the local and the world
    // vertical coincide, and both orders of multiplication agree.
    const eng::Quaternion base = eng::Math::Euler(90.f, 0.f, 0.f);  // a surface tipped over
    EXPECT_EQ(VT::RotationOf(Rot::None, base), base);
    EXPECT_EQ(VT::RotationOf(Rot::Rotation0, base), base);
    const eng::Quaternion turned = VT::RotationOf(Rot::Rotation90, base);
    // In a quaternion product the right factor acts first, so the quarter turn happens in the
    // surface's own frame before the tilt is applied.
    const eng::Quaternion expected = base * eng::Math::Euler(0.f, 90.f, 0.f);
    // A quaternion and its negative are the same rotation, hence the absolute value. For unit
    // quaternions a dot of 1 means equal.
    EXPECT_NEAR(std::abs(glm::dot(turned, expected)), 1.f, 1e-5f);
    // Turning about the surface's axis, not the world's: the result differs from world-first order.
    const eng::Quaternion worldFirst = eng::Math::Euler(0.f, 90.f, 0.f) * base;
    // For these angles the two orders give a dot of 0.5, a rotation 120 degrees apart, so 0.99
    // leaves plenty of room.
    EXPECT_LT(std::abs(glm::dot(turned, worldFirst)), 0.99f);
}

TEST(VocabularyInteractableType, TypeListsHoldMembersOnlyInAscendingOrder) {
    const auto& all = VT::GetAllInteractableTypes();
    // Fatal, because the next two lines index the list.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0], T::None);
    EXPECT_EQ(all[1], T::NotUsed);
    for (T t : all)
        EXPECT_FALSE(VQEnumNames::IsMarkerName(VQEnumNames::NameOf(t))) << static_cast<int>(t);

    const auto& inventory = VT::GetAllInventoryTypes();
    // The range test accepts 5000 as inventory, so a list built from that test alone would contain
    // it. Markers have to be dropped by name as well.
    EXPECT_EQ(std::count(inventory.begin(), inventory.end(), Type(5000)), 0)
        << "markers stay out of the list";
    // Free ingredients are still inventory: being free does not take ice off this list.
    EXPECT_NE(std::find(inventory.begin(), inventory.end(), T::FreeFoodIngredient_Ice), inventory.end());
    EXPECT_EQ(VT::GetAllInteractableBeverageMachineTypes(),
              (std::vector<T>{T::CoffeeMachine_CoffeeMachine, T::Juicer_Juicer, T::Blender_Blender}));
    // The delivery desk belongs here although InteractableKindOf gives it no kind.
    EXPECT_EQ(VT::GetAllCashierDeskTypes(),
              (std::vector<T>{T::CashierDesk_FrontDesk1, T::CashierDesk_FrontDesk2, T::CashierDesk_FrontDesk3,
                              T::CashierDesk_DriveThru1, T::CashierDesk_Delivery1}));
    EXPECT_EQ(VT::GetAllContainerBoxTypes(),
              (std::vector<T>{T::ContainerBox_BoxItemSmall, T::ContainerBox_BoxFurnitureSmall}));
    EXPECT_EQ(VT::GetAllInventoryTypeFood().size(), 26u);
    EXPECT_EQ(VT::GetAllInventoryTypeDecoration().size(), 14u);
    EXPECT_EQ(VT::GetAllPlateTypes().size(), 5u);
    EXPECT_EQ(VT::GetAllInteractablePriceTagTypes(),
              (std::vector<T>{T::PriceTag_PriceTag, T::PriceTag_MenuTag}));
}

TEST(VocabularyInteractableType, ActionAndRecipeListsSkipMarkers) {
    using A = VT::VQInteractionType;
    using R = VT::VQRecipeType;
    // 14 actions are expected where the name table has 24 entries; the rest must not show up. The
    // gaps in the numbers, such as the jump from 4003 to 5002, are part of the expectation.
    const std::vector<int> actions = {0,    1,    2,    1001, 1002, 2001, 2002,
                                      2003, 2004, 3001, 4001, 4002, 4003, 5002};
    std::vector<int> got;
    for (A a : VT::GetAllInteractableActions())
        got.push_back(static_cast<int>(a));
    EXPECT_EQ(got, actions);
    EXPECT_EQ(VT::GetAllInteractionForBox(),
              (std::vector<A>{A::BoxOpen, A::BoxClose, A::BoxPlaceItem, A::BoxThrowAway}));

    const auto& recipes = VT::GetAllRecipeTypes();
    // Fatal, since front and back on an empty vector are undefined. The table has 62 recipe names,
    // of which 29 are real recipes.
    ASSERT_EQ(recipes.size(), 29u);
    EXPECT_EQ(recipes.front(), R::CoffeeEspresso);
    EXPECT_EQ(recipes.back(), R::MugMug);
    EXPECT_EQ(VT::GetAllDefaultAcquiredMenus(), std::vector<R>{R::CoffeeEspresso});
    // Unlike the recipe list this one starts with None, and its 15 entries match the whole name
    // table.
    EXPECT_EQ(VT::GetAllInteractableKinds().front(), VT::VQInteractableKind::None);
    EXPECT_EQ(VT::GetAllInteractableKinds().size(), 15u);
}

TEST(VocabularyInteractableType, ListsAreBuiltOnceAndSharedBetweenCalls) {
    // Comparing addresses shows that each getter hands out a reference to one shared list. Callers
    // may hold on to that reference, and none of them gets a private copy to change.
    EXPECT_EQ(&VT::GetAllInteractableTypes(), &VT::GetAllInteractableTypes());
    EXPECT_EQ(&VT::GetAllInventoryTypeFood(), &VT::GetAllInventoryTypeFood());
    EXPECT_EQ(&VT::GetAllInteractableActions(), &VT::GetAllInteractableActions());
    EXPECT_EQ(&VT::GetAllRecipeTypes(), &VT::GetAllRecipeTypes());
    EXPECT_EQ(&DescriptorElement::GetAllSkinTypes(), &DescriptorElement::GetAllSkinTypes());
    EXPECT_EQ(&DescriptorElement::GetAllCashTypes(), &DescriptorElement::GetAllCashTypes());
}

// Every table lists members in ascending order with unique names, which the value lookup relies on.
template <class E>
void ExpectWellFormedTable(const char* what, size_t expectedCount) {
    const auto table = VQEnumNames::Table<E>();
    EXPECT_EQ(table.size(), expectedCount) << what;
    std::set<std::string_view> names;
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_TRUE(names.insert(table[i].name).second) << what << " repeats " << table[i].name;
        if (i > 0) {
            // Equal neighbours are allowed because aliases share a value, as RarityBegin and
            // Common do. A strict comparison would refuse them.
            EXPECT_LE(table[i - 1].value, table[i].value) << what << " out of order at " << table[i].name;
        }
        E parsed{};
        // A fatal failure returns from this helper only, so the tables after it are still checked.
        ASSERT_TRUE(VQEnumNames::TryParse(table[i].name, parsed)) << table[i].name;
        // Compares numbers and not names: for an alias, looking the name up from the value may
        // give the other name.
        EXPECT_EQ(static_cast<int32_t>(parsed), table[i].value) << table[i].name;
    }
}

TEST(VocabularyNames, EveryNameTableIsAscendingWithUniqueNames) {
    // The counts cover markers and aliases too. VQSkinType has 24 names while GetAllSkinTypes
    // lists 17, so a new member changes both figures but a new marker only this one.
    ExpectWellFormedTable<VT::VQType>("VQType", 179);
    ExpectWellFormedTable<VT::VQRecipeType>("VQRecipeType", 62);
    ExpectWellFormedTable<VT::VQInteractableKind>("VQInteractableKind", 15);
    ExpectWellFormedTable<VT::VQInteractionType>("VQInteractionType", 24);
    ExpectWellFormedTable<VT::VQContainerSpaceType>("VQContainerSpaceType", 17);
    ExpectWellFormedTable<VT::VQRotationType>("VQRotationType", 5);
    ExpectWellFormedTable<VT::VQAttachAreaType>("VQAttachAreaType", 3);
    ExpectWellFormedTable<DescriptorElement::VQSkinType>("VQSkinType", 24);
    ExpectWellFormedTable<DescriptorElement::VQStaffType>("VQStaffType", 18);
    ExpectWellFormedTable<DescriptorElement::VQCityChangeEventType>("VQCityChangeEventType", 19);
    ExpectWellFormedTable<DescriptorElement::VQRarityType>("VQRarityType", 7);
    ExpectWellFormedTable<DescriptorElement::VQMapType>("VQMapType", 2);
    ExpectWellFormedTable<VQTaskType::VQTask>("VQTask", 28);
    ExpectWellFormedTable<VQGameTipType::VQTipType>("VQTipType", 4);
}

TEST(VocabularyNames, ValueToNameAndBackIncludingAliasesAndTypos) {
    // The recipe JSON in the validator test spells this name the same way, so enumerator and data
    // have to change together.
    EXPECT_EQ(VQEnumNames::NameOf(T::FoodIngredient_ChocorateSyrup), "FoodIngredient_ChocorateSyrup");
    EXPECT_EQ(VQEnumNames::NameOf(T::FoodCookie_Cookie_End), "FoodCookie_Cookie_End");
    EXPECT_EQ(VQEnumNames::NameOf(Type(10002)), "") << "a number inside a fence names no member";
    T parsed = T::None;
    EXPECT_TRUE(VQEnumNames::TryParse("ContainerBox_BoxFurnitureSmall", parsed));
    EXPECT_EQ(parsed, T::ContainerBox_BoxFurnitureSmall);
    // Set to something other than None, so that a failed parse which reset its output would show
    // up below.
    parsed = T::TipBox;
    EXPECT_FALSE(VQEnumNames::TryParse("containerbox_boxfurnituresmall", parsed))
        << "names are case-sensitive";
    EXPECT_FALSE(VQEnumNames::TryParse("", parsed));
    EXPECT_EQ(parsed, T::TipBox) << "a failed parse leaves the value alone";

    using Rarity = DescriptorElement::VQRarityType;
    // Two names share this value, and the lookup must return the member's name and not the range
    // marker's. Parsing accepts either one.
    EXPECT_EQ(VQEnumNames::NameOf(Rarity::Common), "Common");
    EXPECT_EQ(VQEnumNames::NameOf(Rarity::Epic), "Epic");
    Rarity rarity = Rarity::None;
    EXPECT_TRUE(VQEnumNames::TryParse("RarityBegin", rarity));
    EXPECT_EQ(rarity, Rarity::Common);
    EXPECT_TRUE(VQEnumNames::TryParse("RarityEnd", rarity));
    EXPECT_EQ(rarity, Rarity::Epic);

    using Map = DescriptorElement::VQMapType;
    EXPECT_EQ(VQEnumNames::NameOf(Map::None), "None");
    // None is -1, so a map value that is merely zeroed is not None.
    EXPECT_EQ(static_cast<int>(Map::None), -1);
    EXPECT_EQ(VQEnumNames::NameOf(VQTaskType::VQTask::Task_HireStaffPermanantly),
              "Task_HireStaffPermanantly");
}

}  // namespace
}  // namespace cafe
