/*
 * Fixes the numbers for interactables, recipes, interactions, container spaces, rotations and
 * attach areas, and declares the static queries over them. In the larger enumerations, groups are
 * fenced by _Begin and _End values, which are ordinary enumerators, so membership can be tested by
 * comparing against two bounds, and fences can nest. The queries take an enumerator and return an
 * answer or a shared list; there are no fields to set up first. The specialisations after the
 * class tie each enumeration to a table of names. Each enumeration is numbered separately, so a
 * raw integer means something only together with the enumeration it came from.
 */
#pragma once
// The numbered vocabulary of everything the player can aim at, carry, stock or sell. The numbers are
// stored in save records and tables as they are: a new member takes a free number inside its
// group's range, and no number ever changes.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/vocabulary/VQEnumNames.h"

namespace cafe {

// Serves purely as a scope: it has nested enumerations and static functions but no data members,
// so callers never need an object of it.
class VQInteractableType {
public:
    // With int32_t as the fixed underlying type, a value cast from a stored number is legal even
    // when no enumerator has it, for example 60105. A switch over this type therefore needs an
    // answer for unlisted values. The _Begin and _End values are real values too, so a loop over a
    // number range meets them as well.
    enum class VQType : int32_t {
        None = 0,
        NotUsed = 1,
        // The three desk groups have a fence each but no common outer one: 10 to 14, 30 to 32 and
        // 40 to 42. The numbers between the groups, such as 20 or 35, belong to no desk.
        CashierDesk_FrontDesk_Begin = 10,
        CashierDesk_FrontDesk1 = 11,
        CashierDesk_FrontDesk2 = 12,
        CashierDesk_FrontDesk3 = 13,
        CashierDesk_FrontDesk_End = 14,
        CashierDesk_DriveThru_Begin = 30,
        CashierDesk_DriveThru1 = 31,
        CashierDesk_DriveThru_End = 32,
        CashierDesk_Delivery_Begin = 40,
        CashierDesk_Delivery1 = 41,
        CashierDesk_Delivery_End = 42,
        // Stands alone without markers, so it can only be matched by equality, not by a range.
        SignBoard_Open = 51,
        PriceTag_Begin = 100,
        PriceTag_PriceTag = 101,
        PriceTag_MenuTag = 102,
        PriceTag_End = 103,
        TrashCan_Begin = 200,
        TrashCan_TrashCan = 201,
        TrashCan_End = 202,
        TipBox = 301,
        ADContainerBox = 401,
        // The widest fence, 4999 to 59999, holds machines, free ingredients, food, items, plate
        // containers, tables and decorations. Starting at 4999 keeps the nested marker
        // CoffeeMachine_Begin, 5000, strictly inside. Boxes from 60000 and plates from 70000 lie
        // outside.
        Inventory_Begin = 4999,
        CoffeeMachine_Begin = 5000,
        CoffeeMachine_CoffeeMachine = 5001,
        CoffeeMachine_End = 5002,
        Juicer_Begin = 5010,
        Juicer_Juicer = 5011,
        Juicer_End = 5012,
        Blender_Begin = 5020,
        Blender_Blender = 5021,
        Blender_End = 5022,
        // Water and ice lie inside the Inventory fence but below InventoryFood_Begin, 10001, so a
        // range test for food does not catch them.
        FreeFoodIngredient_Begin = 6000,
        FreeFoodIngredient_Water = 6001,
        FreeFoodIngredient_Ice = 6002,
        FreeFoodIngredient_End = 6003,
        // This fence encloses the food groups up to 19999, so one type can lie in several fences
        // at once: milk, 10102, is within Inventory, InventoryFood and FoodIngredient. Code that
        // branches on such ranges has to ask for the narrow one before the wide one.
        InventoryFood_Begin = 10001,
        FoodIngredient_Begin = 10100,
        FoodIngredient_CoffeeBean = 10101,
        FoodIngredient_Milk = 10102,
        FoodIngredient_CinnamonPowder = 10103,
        FoodIngredient_ChocorateSyrup = 10104,
        FoodIngredient_Orange = 10105,
        FoodIngredient_Apple = 10106,
        FoodIngredient_Strawberry = 10107,
        FoodIngredient_Mango = 10108,
        FoodIngredient_End = 10109,
        FoodBeverage_Begin = 10200,
        FoodBeverage_Soda = 10201,
        FoodBeverage_End = 10202,
        FoodCake_Begin = 10300,
        FoodCake_Chocolate = 10301,
        FoodCake_Cheese = 10302,
        FoodCake_Carrot = 10303,
        FoodCake_Bundt = 10304,
        FoodCake_CupCake1 = 10305,
        FoodCake_CupCake2 = 10306,
        FoodCake_End = 10307,
        FoodCroissant_Begin = 10400,
        FoodCroissant_Croissant = 10401,
        FoodCroissant_End = 10402,
        FoodDonut_Begin = 10500,
        FoodDonut_Choco = 10501,
        FoodDonut_End = 10502,
        FoodWaffle_Begin = 10600,
        FoodWaffle_Waffle = 10601,
        FoodWaffle_End = 10602,
        FoodMacaron_Begin = 10700,
        FoodMacaron_Macaron = 10701,
        FoodMacaron_End = 10702,
        FoodCookie_Begin = 10800,
        FoodCookie_ChocolateChip = 10801,
        // Closes the group opened by FoodCookie_Begin, despite the longer name; 10801 is the one
        // member between them.
        FoodCookie_Cookie_End = 10802,
        FoodPie_Begin = 10900,
        FoodPie_Apple = 10901,
        FoodPie_Cherry = 10902,
        FoodPie_End = 10903,
        FoodPudding_Begin = 11000,
        FoodPudding_Pudding1 = 11001,
        FoodPudding_Pudding2 = 11002,
        FoodPudding_End = 11003,
        FoodTart_Begin = 11100,
        FoodTart_Fruit = 11101,
        FoodTart_End = 11102,
        FoodSand_Begin = 11200,
        FoodSand_Choco = 11201,
        FoodSand_End = 11202,
        InventoryFood_End = 19999,
        InventoryItem_Begin = 20000,
        ItemTumbler_Begin = 20100,
        ItemTumbler_Tumbler = 20101,
        ItemTumbler_End = 20102,
        ItemMug_Begin = 20200,
        ItemMug_Mug = 20201,
        ItemMug_End = 20202,
        InventoryItem_End = 29999,
        InventoryPlateContainer_Begin = 30000,
        PlateContainerBeanShelf_Begin = 30100,
        PlateContainerBeanShelf_BeanShelf = 30101,
        PlateContainerBeanShelf_End = 30102,
        PlateContainerPastryCase_Begin = 30200,
        PlateContainerPastryCase_PastryCase = 30201,
        PlateContainerPastryCase_End = 30202,
        PlateContainerFridge_Begin = 30300,
        PlateContainerFridge_Small = 30301,
        PlateContainerFridge_Medium = 30302,
        PlateContainerFridge_End = 30303,
        PlateContainerProductShelf_Begin = 30400,
        PlateContainerProductShelf_Shelf = 30401,
        PlateContainerProductShelf_End = 30402,
        PlateContainerBasket_Begin = 30500,
        PlateContainerBasket_Basket = 30501,
        PlateContainerBasket_End = 30502,
        InventoryPlateContainer_End = 39999,
        InventoryTable_Begin = 40000,
        Table_Begin = 40100,
        Table_TableAnd2Chair = 40101,
        Table_TableAnd4Chair = 40102,
        Table_End = 40103,
        InventoryTable_End = 49999,
        InventoryDecoration_Begin = 50000,
        DecorationPicture_Begin = 50200,
        DecorationPicture_Small1 = 50201,
        DecorationPicture_Small2 = 50202,
        DecorationPicture_Small3 = 50203,
        DecorationPicture_Small4 = 50204,
        DecorationPicture_Small5 = 50205,
        DecorationPicture_Small6 = 50206,
        DecorationPicture_End = 50207,
        DecorationPlant_Begin = 50300,
        DecorationPlant_Small1 = 50301,
        DecorationPlant_Small2 = 50302,
        DecorationPlant_Small3 = 50303,
        DecorationPlant_Small4 = 50304,
        DecorationPlant_Small5 = 50305,
        DecorationPlant_Small6 = 50306,
        DecorationPlant_End = 50307,
        DecorationShelf_Begin = 50400,
        DecorationShelf_Book = 50401,
        DecorationShelf_Plant = 50402,
        DecorationShelf_End = 50403,
        // Ends at 59998 rather than 59999 because Inventory_End takes that number; the inner
        // closing marker thus stays strictly inside the outer fence.
        InventoryDecoration_End = 59998,
        Inventory_End = 59999,
        // The first box is 60101, well above the opening marker, and 60103 to 60107 have no
        // enumerator although they lie inside the fence. A range test accepts such a number, so
        // passing it does not prove that a named box exists.
        ContainerBox_Begin = 60000,
        ContainerBox_BoxItemSmall = 60101,
        ContainerBox_BoxFurnitureSmall = 60102,
        ContainerBox_End = 60108,
        // The five plate groups match the five plate container groups, but in a different order:
        // 30201 is the pastry case while 70201 is the basket plate. Adding 40000 to a container's
        // number therefore does not give its plate. The fridge also has two container sizes, 30301
        // and 30302, against a single plate type.
        Plate_Begin = 70000,
        Plate_BeanShelf_Begin = 70100,
        Plate_BeanShelf = 70101,
        Plate_BeanShelf_End = 70102,
        Plate_Basket_Begin = 70200,
        Plate_Basket = 70201,
        Plate_Basket_End = 70202,
        Plate_Fridge_Begin = 70300,
        Plate_Fridge = 70301,
        Plate_Fridge_End = 70302,
        Plate_Pastry_Begin = 70400,
        Plate_Pastry = 70401,
        Plate_Pastry_End = 70402,
        Plate_ProductShelf_Begin = 70500,
        Plate_ProductShelf = 70501,
        Plate_ProductShelf_End = 70502,
        Plate_End = 79999,
        // The levers have no markers, and their numbers run from 90001 to 90005 and then jump to
        // 90051 and 90052. They have to be matched one by one.
        Lever_Coffee_Coffee = 90001,
        Lever_Coffee_SteamMilk = 90002,
        Lever_Coffee_ChocorateSyrup = 90003,
        Lever_Coffee_CinnamonPowder = 90004,
        Lever_Coffee_Water = 90005,
        Lever_Juicer_Button = 90051,
        Lever_Blender_Button = 90052,
        CustomerCup_Begin = 90100,
        CustomerCupCoffee = 90101,
        CustomerCupJuice = 90102,
        CustomerCupBlender = 90103,
        CustomerCup_End = 90104,
        CustomerTrayTrash = 90201,
        CustomerPaymentType = 90301,
    };

    // These numbers overlap those of VQType without meaning the same thing: 5001 is a croissant
    // here and a coffee machine there. Some do coincide, such as 11001 for the first pudding, so a
    // wrong cast can seem to work in one test and fail in the next.
    enum class VQRecipeType : int32_t {
        None = 0,
        Coffee_Begin = 1000,
        CoffeeEspresso = 1001,
        CoffeeAmericano = 1002,
        CoffeeCappuccino = 1003,
        CoffeeLatte = 1004,
        CoffeeMocha = 1005,
        Coffee_End = 1006,
        Juice_Begin = 2000,
        JuiceOrange = 2001,
        JuiceApple = 2002,
        Juice_End = 2003,
        // Smoothies share the 2000s with juices but have their own fence, 2100 to 2103. Dividing
        // by 1000 gives 2 for both JuiceOrange, 2001, and Smoothie_Strawberry, 2101, so the group
        // must be found from the markers.
        Smoothie_Begin = 2100,
        Smoothie_Strawberry = 2101,
        Smoothie_Mango = 2102,
        Smoothie_End = 2103,
        Soda_Begin = 3000,
        SodaSoda = 3001,
        Soda_End = 3002,
        Cake_Begin = 4000,
        CakeChocolate = 4001,
        CakeCheese = 4002,
        CakeCarrot = 4003,
        CakeBundt = 4004,
        CakeCupCake1 = 4005,
        CakeCupCake2 = 4006,
        Cake_End = 4007,
        Croissant_Begin = 5000,
        CroissantCroissant = 5001,
        Croissant_End = 5002,
        Donut_Begin = 6000,
        DonutChoco = 6001,
        Donut_End = 6002,
        Waffle_Begin = 7000,
        WaffleWaffle = 7001,
        Waffle_End = 7002,
        Macaron_Begin = 8000,
        MacaronMacaron = 8001,
        Macaron_End = 8002,
        Cookie_Begin = 9000,
        CookieChocolateChip = 9001,
        Cookie_End = 9002,
        Pie_Begin = 10000,
        PieApple = 10001,
        PieCherry = 10002,
        Pie_End = 10003,
        Pudding_Begin = 11000,
        PuddingPudding1 = 11001,
        PuddingPudding2 = 11002,
        Pudding_End = 11003,
        Tart_Begin = 12000,
        TartTart = 12001,
        Tart_End = 12002,
        Sand_Begin = 13000,
        SandChoco = 13001,
        Sand_End = 13002,
        // No fixed offset links these to the VQType numbers: the tumbler is 14001 here and 20101
        // there, a gap of 6100, while the mug's 15001 and 20201 are 5200 apart. A conversion needs
        // an explicit pairing.
        Tumbler_Begin = 14000,
        TumblerTumbler = 14001,
        Tumbler_End = 14002,
        Mug_Begin = 15000,
        MugMug = 15001,
        Mug_End = 15002,
    };

    // Coarser than VQType and without markers: food shares a single value, while the five plate
    // containers and the three decoration groups have one each.
    enum class VQInteractableKind : int32_t {
        None = 0,
        CashierDesk = 101,
        InventoryFood = 201,
        InventoryItem = 202,
        InventoryPlateContainerBeanShelf = 301,
        InventoryPlateContainerPastryCase = 302,
        InventoryPlateContainerFridge = 303,
        InventoryPlateContainerProductShelf = 304,
        InventoryPlateContainerBasket = 305,
        InventoryTable = 401,
        InventoryDecoratorPicture = 501,
        InventoryDecoratorPlant = 502,
        InventoryDecoratorShelf = 503,
        InventoryBeverageMachine = 601,
        ContainerBox = 5001,
    };

    // The two checkout actions, 1 and 2, lie outside any fence; the other groups have their own
    // markers, which are not actions themselves.
    enum class VQInteractionType : int32_t {
        None = 0,
        CashierDesk_StartCheckout = 1,
        CashierDesk_StopCheckout = 2,
        Common_Begin = 1000,
        CommonPickUp = 1001,
        CommonDrop = 1002,
        Common_End = 1003,
        Box_Begin = 2000,
        BoxOpen = 2001,
        BoxClose = 2002,
        BoxPlaceItem = 2003,
        BoxThrowAway = 2004,
        Box_End = 2005,
        Price_Begin = 3000,
        Price_SetPrice = 3001,
        Price_End = 3002,
        PlaceFurniture_Begin = 4000,
        PlaceFurniture_Place = 4001,
        PlaceFurniture_Rotate = 4002,
        PlaceFurniture_Repack = 4003,
        PlaceFurniture_End = 4004,
        // This opening marker is 5001, not a round number as in the groups above, so the first
        // real order action is 5002.
        Order_Begin = 5001,
        Order_AcceptOrder = 5002,
        Order_End = 5003,
    };

    // The hundreds tell the layouts apart and the last digit the spacing, 1 narrow, 2 medium and 3
    // wide: 402 is 4x2 medium. The number does not hold the capacity, which ContainableCountOf
    // supplies.
    enum class VQContainerSpaceType : int32_t {
        None = 0,
        Space1x1 = 101,
        Space2x2Narrow = 201,
        Space2x2Medium = 202,
        Space2x2Wide = 203,
        Space3x3Narrow = 301,
        Space3x3Medium = 302,
        Space3x3Wide = 303,
        Space4x2Narrow = 401,
        Space4x2Medium = 402,
        Space4x2Wide = 403,
        Space4x3Narrow = 501,
        Space4x3Medium = 502,
        Space4x3Wide = 503,
        SpaceCircle12Narrow = 601,
        SpaceCircle12Medium = 602,
        SpaceCircle12Wide = 603,
    };

    // The values are identifiers, not degrees: a quarter turn is 2001. None is also distinct from
    // Rotation0, so a zeroed field means no rotation type rather than an unrotated object.
    enum class VQRotationType : int32_t {
        None = 0,
        Rotation0 = 1001,
        Rotation90 = 2001,
        Rotation180 = 3001,
        Rotation270 = 4001,
    };

    enum class VQAttachAreaType : int32_t {
        None = 0,
        Floor = 101,
        Wall = 201,
    };

    // Kind tests. A fenced group's test is true strictly between its markers, member or not.
    static bool IsInteractableKindCashierDesk(VQType type);
    // By the fence rule above, 11, 12 and 13 pass, while the markers 10 and 14 do not.
    static bool IsInteractableTypeFrontDesk(VQType type);
    static bool IsInteractableTypeDriveThruDesk(VQType type);
    static bool IsInteractableTypeDeliveryDesk(VQType type);
    static bool IsInteractableKindTrayTrash(VQType type);
    static bool IsInteractableKindCustomerCup(VQType type);
    // Overlaps the narrower inventory tests below, since their groups are nested in the Inventory
    // fence; a true result does not rule out food, a table or a machine.
    static bool IsInteractableKindInventory(VQType type);
    static bool IsInteractableKindInventoryFood(VQType type);
    static bool IsInteractableKindInventoryBeverage(VQType type);
    // The FoodIngredient fence runs from 10100 to 10109 and so leaves out water and ice, which
    // IsFreeFoodIngredient covers.
    static bool IsInteractableKindFoodIngredient(VQType type);
    static bool IsInteractableKindInventoryItem(VQType type);
    static bool IsInteractableKindContainerBox(VQType type);
    static bool IsInteractableKindPlate(VQType type);
    static bool IsInteractableKindTrashCan(VQType type);
    static bool IsInteractableKindPriceTag(VQType type);
    static bool IsInteractableKindInventoryPlateContainer(VQType type);
    static bool IsInteractableKindInventoryDecorator(VQType type);
    static bool IsInteractableKindInventoryTable(VQType type);
    // The machines have three separate fences, 5000 to 5002, 5010 to 5012 and 5020 to 5022, with
    // no outer one around just them, so a new kind of machine needs attention here as well as in
    // the enumeration.
    static bool IsInteractableKindBeverageMachine(VQType type);
    static bool IsInteractableKindCoffeeMachine(VQType type);
    static bool IsInteractableKindJuiceMachine(VQType type);
    static bool IsInteractableKindBlenderMachine(VQType type);
    static bool IsInteractableKindTipBox(VQType type);
    static bool IsInteractableKindADContainerBox(VQType type);
    // Cinnamon and syrup are added after the mix.
    static bool IsIngredientHandledAfterMix(VQType type);
    // Water and ice: recipe stock checks and default prices ignore them.
    static bool IsFreeFoodIngredient(VQType type);
    // A plate gaining or losing such stock changes which recipes can be sold.
    static bool DoesItemChangePurchasableRecipe(VQType type);
    // The types the player places as furniture.
    static bool CanInstallInteractableTypeAtPlace(VQType type);

    static bool IsRecipeTypeCoffee(VQRecipeType recipe);
    static bool IsRecipeTypeJuice(VQRecipeType recipe);
    static bool IsRecipeTypeBlender(VQRecipeType recipe);
    static bool IsRecipeTypeDrink(VQRecipeType recipe);
    // Everything but the merchandise (tumbler and mug).
    static bool IsRecipeEatable(VQRecipeType recipe);

    // The mapping loses detail: there are six cake types but no cake kind, so a type cannot be
    // recovered from its kind.
    static VQInteractableKind InteractableKindOf(VQType type);
    static int ContainableCountOf(VQContainerSpaceType space);
    // The argument is passed by value, so the caller has to store the result for the turn to take
    // effect.
    static VQRotationType RotateTypeRotate(VQRotationType rotation);
    static VQRotationType RotateTypeInverseRotate(VQRotationType rotation);
    // World rotation of an object of that rotation type on a surface rotated by `baseRotation`.
    static eng::Quaternion RotationOf(VQRotationType rotation, const eng::Quaternion& baseRotation);

    // Shared lists, built once on first use; every call hands out the same list.
    static const std::vector<VQInteractableKind>& GetAllInteractableKinds();
    static const std::vector<VQType>& GetAllInteractableTypes();
    static const std::vector<VQType>& GetAllInteractablePriceTagTypes();
    static const std::vector<VQType>& GetAllInteractableTrashCanTypes();
    static const std::vector<VQType>& GetAllInteractableBeverageMachineTypes();
    static const std::vector<VQType>& GetAllInventoryTypes();
    static const std::vector<VQType>& GetAllInventoryTypeFood();
    static const std::vector<VQType>& GetAllInventoryTypeItem();
    static const std::vector<VQType>& GetAllInventoryTables();
    static const std::vector<VQType>& GetAllInventoryTypeFurniture();
    static const std::vector<VQType>& GetAllInventoryTypeDecoration();
    static const std::vector<VQType>& GetAllPlateTypes();
    static const std::vector<VQType>& GetAllContainerBoxTypes();
    // In this order: 11, 12, 13, 31, 41; baristas take the first opened desk nobody works at.
    static const std::vector<VQType>& GetAllCashierDeskTypes();
    static const std::vector<VQInteractionType>& GetAllInteractableActions();
    static const std::vector<VQInteractionType>& GetAllInteractionForBox();
    static const std::vector<VQRecipeType>& GetAllRecipeTypes();
    static const std::vector<VQRecipeType>& GetAllDefaultAcquiredMenus();
};

// An explicit specialisation must be declared before the first use that would instantiate the
// general template, so these stand beside the enumerations they serve. Names() hands out a span,
// which owns nothing; the entries behind it must outlive every user of the span.
template <>
struct VQEnumNameTable<VQInteractableType::VQType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<VQInteractableType::VQRecipeType> {
    static std::span<const VQEnumNameEntry> Names();
};
// Separate tables are needed because numbers repeat across enumerations: 5001 is ContainerBox
// here, but CoffeeMachine_CoffeeMachine in VQType.
template <>
struct VQEnumNameTable<VQInteractableType::VQInteractableKind> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<VQInteractableType::VQInteractionType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<VQInteractableType::VQContainerSpaceType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<VQInteractableType::VQRotationType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<VQInteractableType::VQAttachAreaType> {
    static std::span<const VQEnumNameEntry> Names();
};

}  // namespace cafe
