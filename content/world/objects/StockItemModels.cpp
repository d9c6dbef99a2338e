/*
 * Holds the table that gives each stock item its look: a pool item type, the interactable type it
 * goes with, and a list of primitive shapes with position, size, material name and, for some, a
 * rotation. Looks shared by two items come from small helper functions that take the material
 * names; the rest are written out in place. BuildModels assembles the table, and StockItemModels
 * keeps the single copy that callers read.
 */
#include "content/world/objects/StockItemModels.h"

namespace cafe::content {

namespace {

using P = eng::PrimitiveType;
using T = VQInteractableType::VQType;

// A cake slice: sponge layers with cream between them and an icing top.
std::vector<ShapePart> CakeSlice(std::string_view sponge, std::string_view cream, std::string_view top,
                                 std::string_view garnish) {
    // Each layer starts where the one below ends: sponge from 0 to 0.04, cream to 0.05, sponge to
    // 0.08. The icing runs from 0.079 to 0.091 and so bites 0.001 into the sponge. Cream and icing
    // are 0.002 and 0.004 wider than the sponge, which makes them show as a lip. The garnish,
    // centred at 0.1 with a diameter of 0.025, reaches down to 0.0875 and sits in the icing
    // instead of floating over it. A change to one thickness means moving the parts above it.
    return {
        {P::Cube, {0, 0.02f, 0}, {0.09f, 0.04f, 0.13f}, sponge},
        {P::Cube, {0, 0.045f, 0}, {0.092f, 0.01f, 0.132f}, cream},
        {P::Cube, {0, 0.065f, 0}, {0.09f, 0.03f, 0.13f}, sponge},
        {P::Cube, {0, 0.085f, 0}, {0.094f, 0.012f, 0.134f}, top},
        {P::Sphere, {0, 0.1f, 0.035f}, {0.025f, 0.025f, 0.025f}, garnish},
    };
}

std::vector<ShapePart> CupCake(std::string_view liner, std::string_view frosting) {
    // Each part sinks into the one below, because a ball resting on top would touch it at one
    // point only. The liner ends at 0.044 and the first frosting ball spans 0.0355 to 0.0805; the
    // second starts at 0.0675, and the cherry at 0.096, below the second ball's top of 0.1025.
    return {
        {P::Cylinder, {0, 0.022f, 0}, {0.06f, 0.044f, 0.06f}, liner},
        {P::Sphere, {0, 0.058f, 0}, {0.07f, 0.045f, 0.07f}, frosting},
        {P::Sphere, {0, 0.085f, 0}, {0.04f, 0.035f, 0.04f}, frosting},
        {P::Sphere, {0, 0.105f, 0}, {0.018f, 0.018f, 0.018f}, "Cherry"},
    };
}

std::vector<ShapePart> Pie(std::string_view filling) {
    // The filling is 0.02 narrower than the crust, which leaves a rim 0.01 wide, and it rises
    // 0.005 above the crust to 0.041. The second pair of lattice strips lies 0.003 higher than the
    // first, so that crossing strips do not share a top face. A strip's outer corner is 0.036 and
    // 0.065 from the middle, about 0.074 in a straight line, just inside the crust's radius of
    // 0.075; longer strips would stick out over the edge.
    return {
        {P::Cylinder, {0, 0.018f, 0}, {0.15f, 0.036f, 0.15f}, "Pastry"},
        {P::Cylinder, {0, 0.038f, 0}, {0.13f, 0.006f, 0.13f}, filling},
        {P::Cube, {-0.03f, 0.043f, 0}, {0.012f, 0.006f, 0.13f}, "Pastry"},
        {P::Cube, {0.03f, 0.043f, 0}, {0.012f, 0.006f, 0.13f}, "Pastry"},
        {P::Cube, {0, 0.046f, -0.03f}, {0.13f, 0.006f, 0.012f}, "Pastry"},
        {P::Cube, {0, 0.046f, 0.03f}, {0.13f, 0.006f, 0.012f}, "Pastry"},
    };
}

std::vector<ShapePart> Pudding(std::string_view body) {
    // The body spans 0.002 to 0.058 and is narrower than the glass, so it lies wholly inside and
    // shows only as far as the glass material lets it through. The 0.002 at the bottom keeps the
    // two base faces apart. The cream ends at 0.0775, still below the top of the glass at 0.08,
    // and the cherry goes on to 0.089.
    return {
        {P::Cylinder, {0, 0.04f, 0}, {0.085f, 0.08f, 0.085f}, "Glass"},
        {P::Cylinder, {0, 0.03f, 0}, {0.075f, 0.056f, 0.075f}, body},
        {P::Sphere, {0, 0.065f, 0}, {0.05f, 0.025f, 0.05f}, "Cream"},
        {P::Sphere, {0, 0.08f, 0}, {0.018f, 0.018f, 0.018f}, "Cherry"},
    };
}

// Both enum values are given for each item since their names do not always match: the soda is
// named an ingredient as a pool item but has the type FoodBeverage_Soda. Keep each pair in step,
// because nothing here compares them.
std::vector<StockItemModel> BuildModels() {
    // Labels and bands are separate parts slightly larger than the body they go round: the milk
    // carton is 0.07 wide and its blue band 0.072, so the band stands out by 0.001 on each side.
    // At the same size the two faces would coincide and flicker. The coffee label works by depth:
    // centred at z 0.0255 and 0.002 thick, it reaches 0.0265, past the bag's front at 0.025.
    return {
        {VQObjectPoolItemType::VQPfInventoryItemIngredientCoffeeBean,
         T::FoodIngredient_CoffeeBean,
         {{P::Cube, {0, 0.055f, 0}, {0.075f, 0.11f, 0.05f}, "Kraft"},
          {P::Cube, {0, 0.12f, 0}, {0.075f, 0.02f, 0.03f}, "KraftDark"},
          {P::Cube, {0, 0.06f, 0.0255f}, {0.05f, 0.045f, 0.002f}, "CoffeeBrown"},
          {P::Sphere, {0, 0.06f, 0.027f}, {0.018f, 0.026f, 0.004f}, "Cream"}}},
        {VQObjectPoolItemType::VQPfInventoryItemIngredientMilk,
         T::FoodIngredient_Milk,
         {{P::Cube, {0, 0.065f, 0}, {0.07f, 0.13f, 0.07f}, "Light"},
          {P::Cube, {0, 0.04f, 0}, {0.072f, 0.04f, 0.072f}, "MilkBlue"},
          {P::Cube, {0, 0.14f, 0}, {0.05f, 0.025f, 0.05f}, "Light", {0, 45, 0}},
          {P::Cylinder, {0.015f, 0.156f, 0}, {0.018f, 0.012f, 0.018f}, "MilkBlue"}}},
        {VQObjectPoolItemType::VQPfInventoryItemIngredientCinnamonPowder,
         T::FoodIngredient_CinnamonPowder,
         {{P::Cylinder, {0, 0.045f, 0}, {0.06f, 0.09f, 0.06f}, "Cinnamon"},
          {P::Cylinder, {0, 0.045f, 0}, {0.062f, 0.035f, 0.062f}, "Paper"},
          {P::Cylinder, {0, 0.1f, 0}, {0.063f, 0.02f, 0.063f}, "Red"}}},
        {VQObjectPoolItemType::VQPfInventoryItemIngredientChocorateSyrup,
         T::FoodIngredient_ChocorateSyrup,
         {{P::Cylinder, {0, 0.06f, 0}, {0.065f, 0.12f, 0.065f}, "Chocolate"},
          {P::Cylinder, {0, 0.06f, 0}, {0.067f, 0.045f, 0.067f}, "Cream"},
          {P::Cylinder, {0, 0.135f, 0}, {0.03f, 0.03f, 0.03f}, "Chocolate"},
          {P::Cylinder, {0, 0.158f, 0}, {0.034f, 0.016f, 0.034f}, "Light"}}},
        {VQObjectPoolItemType::VQPfInventoryItemIngredientOrange,
         T::FoodIngredient_Orange,
         {{P::Sphere, {0, 0.045f, 0}, {0.09f, 0.088f, 0.09f}, "Orange"},
          {P::Sphere, {0.01f, 0.09f, 0}, {0.025f, 0.006f, 0.014f}, "Plant", {0, 0, 20}}}},
        {VQObjectPoolItemType::VQPfInventoryItemIngredientApple,
         T::FoodIngredient_Apple,
         {{P::Sphere, {0, 0.042f, 0}, {0.088f, 0.084f, 0.088f}, "AppleRed"},
          {P::Cylinder, {0, 0.09f, 0}, {0.008f, 0.022f, 0.008f}, "WoodDark"},
          {P::Sphere, {0.012f, 0.092f, 0}, {0.022f, 0.005f, 0.012f}, "Plant", {0, 0, -25}}}},
        {VQObjectPoolItemType::VQPfInventoryItemIngredientStrawberry,
         T::FoodIngredient_Strawberry,
         {{P::Cube, {0, 0.025f, 0}, {0.12f, 0.05f, 0.12f}, "Paper"},
          {P::Sphere, {-0.03f, 0.055f, -0.03f}, {0.04f, 0.045f, 0.04f}, "Strawberry"},
          {P::Sphere, {0.03f, 0.055f, -0.03f}, {0.04f, 0.045f, 0.04f}, "Strawberry"},
          {P::Sphere, {-0.03f, 0.055f, 0.03f}, {0.04f, 0.045f, 0.04f}, "Strawberry"},
          {P::Sphere, {0.03f, 0.055f, 0.03f}, {0.04f, 0.045f, 0.04f}, "Strawberry"},
          {P::Sphere, {0, 0.075f, 0}, {0.04f, 0.045f, 0.04f}, "Strawberry"},
          {P::Sphere, {0, 0.098f, 0}, {0.02f, 0.006f, 0.02f}, "Plant"}}},
        {VQObjectPoolItemType::VQPfInventoryItemIngredientMango,
         T::FoodIngredient_Mango,
         {{P::Sphere, {0, 0.04f, 0}, {0.085f, 0.08f, 0.12f}, "Mango"},
          {P::Sphere, {0, 0.06f, 0.02f}, {0.05f, 0.05f, 0.06f}, "Orange"},
          {P::Cylinder, {0, 0.082f, -0.04f}, {0.007f, 0.015f, 0.007f}, "WoodDark"}}},
        {VQObjectPoolItemType::VQPfInventoryItemIngredientSoda,
         T::FoodBeverage_Soda,
         {{P::Cylinder, {0, 0.06f, 0}, {0.066f, 0.12f, 0.066f}, "SodaRed"},
          {P::Cylinder, {0, 0.06f, 0}, {0.067f, 0.03f, 0.067f}, "Light"},
          {P::Cylinder, {0, 0.123f, 0}, {0.058f, 0.006f, 0.058f}, "Metal"}}},
        {VQObjectPoolItemType::VQPfInventoryItemFoodCakeChocolate, T::FoodCake_Chocolate,
         CakeSlice("Chocolate", "Cream", "ChocolateDark", "Cherry")},
        {VQObjectPoolItemType::VQPfInventoryItemFoodCakeCheese,
         T::FoodCake_Cheese,
         {{P::Cube, {0, 0.008f, 0}, {0.09f, 0.016f, 0.13f}, "Caramel"},
          {P::Cube, {0, 0.045f, 0}, {0.09f, 0.058f, 0.13f}, "Cheese"},
          {P::Cube, {0, 0.079f, 0}, {0.092f, 0.01f, 0.132f}, "Strawberry"},
          {P::Sphere, {0, 0.09f, 0.03f}, {0.025f, 0.025f, 0.025f}, "Strawberry"}}},
        {VQObjectPoolItemType::VQPfInventoryItemFoodCakeCarrot, T::FoodCake_Carrot,
         CakeSlice("Carrot", "Cream", "Cream", "Orange")},
        {VQObjectPoolItemType::VQPfInventoryItemFoodCakeBundt,
         T::FoodCake_Bundt,
         {{P::Cylinder, {0, 0.035f, 0}, {0.14f, 0.07f, 0.14f}, "Caramel"},
          {P::Cylinder, {0, 0.071f, 0}, {0.12f, 0.006f, 0.12f}, "Light"},
          {P::Cylinder, {0, 0.072f, 0}, {0.04f, 0.01f, 0.04f}, "ChocolateDark"}}},
        {VQObjectPoolItemType::VQPfInventoryItemFoodCakeCupCake1, T::FoodCake_CupCake1,
         CupCake("Pink", "Cream")},
        {VQObjectPoolItemType::VQPfInventoryItemFoodCakeCupCake2, T::FoodCake_CupCake2,
         CupCake("Mint", "Chocolate")},
        {VQObjectPoolItemType::VQPfInventoryItemFoodCroissant,
         T::FoodCroissant_Croissant,
         {{P::Capsule, {0, 0.03f, 0}, {0.06f, 0.1f, 0.06f}, "Pastry", {0, 0, 90}},
          {P::Capsule, {-0.055f, 0.022f, 0.02f}, {0.04f, 0.07f, 0.04f}, "Pastry", {30, 0, 90}},
          {P::Capsule, {0.055f, 0.022f, 0.02f}, {0.04f, 0.07f, 0.04f}, "Pastry", {-30, 0, 90}},
          {P::Cube, {0, 0.058f, 0}, {0.012f, 0.006f, 0.05f}, "Caramel"}}},
        {VQObjectPoolItemType::VQPfInventoryItemFoodDonutChoco,
         T::FoodDonut_Choco,
         {{P::Cylinder, {0, 0.017f, 0}, {0.11f, 0.034f, 0.11f}, "Pastry"},
          {P::Cylinder, {0, 0.036f, 0}, {0.104f, 0.008f, 0.104f}, "Chocolate"},
          {P::Cylinder, {0, 0.02f, 0}, {0.032f, 0.044f, 0.032f}, "ChocolateDark"},
          {P::Cube, {0.025f, 0.041f, 0.01f}, {0.012f, 0.004f, 0.004f}, "Pink", {0, 30, 0}},
          {P::Cube, {-0.02f, 0.041f, -0.02f}, {0.012f, 0.004f, 0.004f}, "Mint", {0, -40, 0}}}},
        {VQObjectPoolItemType::VQPfInventoryItemFoodWaffle,
         T::FoodWaffle_Waffle,
         {{P::Cube, {0, 0.012f, 0}, {0.12f, 0.024f, 0.12f}, "Pastry"},
          {P::Cube, {-0.03f, 0.026f, 0}, {0.01f, 0.006f, 0.12f}, "Caramel"},
          {P::Cube, {0.03f, 0.026f, 0}, {0.01f, 0.006f, 0.12f}, "Caramel"},
          {P::Cube, {0, 0.026f, -0.03f}, {0.12f, 0.006f, 0.01f}, "Caramel"},
          {P::Cube, {0, 0.026f, 0.03f}, {0.12f, 0.006f, 0.01f}, "Caramel"},
          {P::Cube, {0, 0.032f, 0}, {0.03f, 0.008f, 0.03f}, "Cream"}}},
        {VQObjectPoolItemType::VQPfInventoryItemFoodMacaron,
         T::FoodMacaron_Macaron,
         {{P::Cylinder, {0, 0.008f, 0}, {0.045f, 0.016f, 0.045f}, "Pink"},
          {P::Cylinder, {0, 0.02f, 0}, {0.04f, 0.008f, 0.04f}, "Cream"},
          {P::Cylinder, {0, 0.032f, 0}, {0.045f, 0.016f, 0.045f}, "Pink"}}},
        {VQObjectPoolItemType::VQPfInventoryItemFoodCookieChocolateChip,
         T::FoodCookie_ChocolateChip,
         {{P::Cylinder, {0, 0.006f, 0}, {0.05f, 0.012f, 0.05f}, "Caramel"},
          {P::Sphere, {0.01f, 0.013f, 0.008f}, {0.008f, 0.006f, 0.008f}, "ChocolateDark"},
          {P::Sphere, {-0.012f, 0.013f, 0.004f}, {0.008f, 0.006f, 0.008f}, "ChocolateDark"},
          {P::Sphere, {0.002f, 0.013f, -0.013f}, {0.008f, 0.006f, 0.008f}, "ChocolateDark"}}},
        {VQObjectPoolItemType::VQPfInventoryItemFoodPieApple, T::FoodPie_Apple, Pie("AppleGreen")},
        {VQObjectPoolItemType::VQPfInventoryItemFoodPieCherry, T::FoodPie_Cherry, Pie("Cherry")},
        {VQObjectPoolItemType::VQPfInventoryItemFoodPudding1, T::FoodPudding_Pudding1, Pudding("Caramel")},
        {VQObjectPoolItemType::VQPfInventoryItemFoodPudding2, T::FoodPudding_Pudding2, Pudding("Chocolate")},
        {VQObjectPoolItemType::VQPfInventoryItemFoodTartFruit,
         T::FoodTart_Fruit,
         {{P::Cylinder, {0, 0.015f, 0}, {0.13f, 0.03f, 0.13f}, "Pastry"},
          {P::Cylinder, {0, 0.032f, 0}, {0.112f, 0.006f, 0.112f}, "Cream"},
          {P::Sphere, {0.03f, 0.04f, 0}, {0.03f, 0.02f, 0.03f}, "Strawberry"},
          {P::Sphere, {-0.03f, 0.04f, 0.01f}, {0.03f, 0.012f, 0.03f}, "Plant"},
          {P::Sphere, {0, 0.04f, -0.03f}, {0.03f, 0.012f, 0.03f}, "Orange"},
          {P::Sphere, {0, 0.042f, 0.03f}, {0.02f, 0.02f, 0.02f}, "Blueberry"}}},
        {VQObjectPoolItemType::VQPfInventoryItemFoodSandChoco,
         T::FoodSand_Choco,
         {{P::Cube, {0, 0.01f, 0}, {0.11f, 0.02f, 0.11f}, "Bread"},
          {P::Cube, {0, 0.026f, 0}, {0.104f, 0.012f, 0.104f}, "Chocolate"},
          {P::Cube, {0, 0.042f, 0}, {0.11f, 0.02f, 0.11f}, "Bread"},
          {P::Cube, {0, 0.046f, 0}, {0.112f, 0.004f, 0.03f}, "Paper"}}},
        {VQObjectPoolItemType::VQPfInventoryItemTumbler,
         T::ItemTumbler_Tumbler,
         {{P::Cylinder, {0, 0.08f, 0}, {0.075f, 0.16f, 0.075f}, "Metal"},
          {P::Cylinder, {0, 0.08f, 0}, {0.077f, 0.05f, 0.077f}, "CoffeeBrown"},
          {P::Cylinder, {0, 0.172f, 0}, {0.078f, 0.024f, 0.078f}, "Dark"}}},
        {VQObjectPoolItemType::VQPfInventoryItemMug,
         T::ItemMug_Mug,
         {{P::Cylinder, {0, 0.05f, 0}, {0.09f, 0.1f, 0.09f}, "Light"},
          {P::Cylinder, {0, 0.1f, 0}, {0.078f, 0.002f, 0.078f}, "CoffeeBrown"},
          {P::Cube, {0.055f, 0.05f, 0}, {0.02f, 0.06f, 0.014f}, "Light"},
          {P::Cylinder, {0, 0.05f, 0}, {0.092f, 0.02f, 0.092f}, "MilkBlue"}}},
    };
}

}  // namespace

// Returns a reference to the one shared table, so callers may hold on to it or to its entries
// without copying.
const std::vector<StockItemModel>& StockItemModels() {
    // Built on the first call and kept until the program ends; C++ runs this initialization once
    // even if several threads arrive together.
    static const std::vector<StockItemModel> models = BuildModels();
    return models;
}

}  // namespace cafe::content
