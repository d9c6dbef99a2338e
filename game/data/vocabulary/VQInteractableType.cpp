/*
 * Classifies numbered interactable types, recipes and interactions by where their number falls
 * between a pair of _Begin and _End markers, and converts them to names, kinds, capacities and
 * rotations. The constexpr tables serve both the name lookups and the member lists; the lists are
 * built once, on first request, by running the range predicates over the entries that are not
 * markers. Ranges nest, so one type can satisfy several predicates: 10101 is an ingredient,
 * inventory food and inventory at once. A new member therefore needs a number inside the right
 * markers and a row in its table.
 */
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

namespace {

using T = VQInteractableType::VQType;
using R = VQInteractableType::VQRecipeType;
using K = VQInteractableType::VQInteractableKind;
using A = VQInteractableType::VQInteractionType;
using S = VQInteractableType::VQContainerSpaceType;
using Rot = VQInteractableType::VQRotationType;

// Both ends are exclusive, so the bounding markers do not count as members: with
// CashierDesk_FrontDesk_Begin at 10 and its end at 14, the values 11 to 13 pass while 10 and 14
// fail. Only the number is compared, so an unnamed value inside the range passes too.
constexpr bool Between(T v, T begin, T end) {
    return static_cast<int32_t>(v) > static_cast<int32_t>(begin) &&
           static_cast<int32_t>(v) < static_cast<int32_t>(end);
}
// A separate overload for each enum keeps a recipe from being tested against the bounds of a type.
// The number spaces overlap: 10001 is PieApple as a recipe but InventoryFood_Begin as a type.
constexpr bool Between(R v, R begin, R end) {
    return static_cast<int32_t>(v) > static_cast<int32_t>(begin) &&
           static_cast<int32_t>(v) < static_cast<int32_t>(end);
}
constexpr bool Between(A v, A begin, A end) {
    return static_cast<int32_t>(v) > static_cast<int32_t>(begin) &&
           static_cast<int32_t>(v) < static_cast<int32_t>(end);
}

// Rows must stay in ascending order of value, because VQEnumNames::NameOf binary-searches them and
// a misplaced row could make a lookup miss. Markers are listed too, and are told apart only by
// "_Begin" or "_End" in the name, so an ordinary member must not contain either text. Broad ranges
// enclose narrower ones: Inventory_Begin (4999) to Inventory_End (59999) spans machines, food,
// items, plate containers, tables and decorations.
constexpr VQEnumNameEntry kTypeNames[] = {
    {0, "None"},
    {1, "NotUsed"},
    {10, "CashierDesk_FrontDesk_Begin"},
    {11, "CashierDesk_FrontDesk1"},
    {12, "CashierDesk_FrontDesk2"},
    {13, "CashierDesk_FrontDesk3"},
    {14, "CashierDesk_FrontDesk_End"},
    {30, "CashierDesk_DriveThru_Begin"},
    {31, "CashierDesk_DriveThru1"},
    {32, "CashierDesk_DriveThru_End"},
    {40, "CashierDesk_Delivery_Begin"},
    {41, "CashierDesk_Delivery1"},
    {42, "CashierDesk_Delivery_End"},
    {51, "SignBoard_Open"},
    {100, "PriceTag_Begin"},
    {101, "PriceTag_PriceTag"},
    {102, "PriceTag_MenuTag"},
    {103, "PriceTag_End"},
    {200, "TrashCan_Begin"},
    {201, "TrashCan_TrashCan"},
    {202, "TrashCan_End"},
    {301, "TipBox"},
    {401, "ADContainerBox"},
    {4999, "Inventory_Begin"},
    {5000, "CoffeeMachine_Begin"},
    {5001, "CoffeeMachine_CoffeeMachine"},
    {5002, "CoffeeMachine_End"},
    {5010, "Juicer_Begin"},
    {5011, "Juicer_Juicer"},
    {5012, "Juicer_End"},
    {5020, "Blender_Begin"},
    {5021, "Blender_Blender"},
    {5022, "Blender_End"},
    {6000, "FreeFoodIngredient_Begin"},
    {6001, "FreeFoodIngredient_Water"},
    {6002, "FreeFoodIngredient_Ice"},
    {6003, "FreeFoodIngredient_End"},
    {10001, "InventoryFood_Begin"},
    {10100, "FoodIngredient_Begin"},
    {10101, "FoodIngredient_CoffeeBean"},
    {10102, "FoodIngredient_Milk"},
    {10103, "FoodIngredient_CinnamonPowder"},
    {10104, "FoodIngredient_ChocorateSyrup"},
    {10105, "FoodIngredient_Orange"},
    {10106, "FoodIngredient_Apple"},
    {10107, "FoodIngredient_Strawberry"},
    {10108, "FoodIngredient_Mango"},
    {10109, "FoodIngredient_End"},
    {10200, "FoodBeverage_Begin"},
    {10201, "FoodBeverage_Soda"},
    {10202, "FoodBeverage_End"},
    {10300, "FoodCake_Begin"},
    {10301, "FoodCake_Chocolate"},
    {10302, "FoodCake_Cheese"},
    {10303, "FoodCake_Carrot"},
    {10304, "FoodCake_Bundt"},
    {10305, "FoodCake_CupCake1"},
    {10306, "FoodCake_CupCake2"},
    {10307, "FoodCake_End"},
    {10400, "FoodCroissant_Begin"},
    {10401, "FoodCroissant_Croissant"},
    {10402, "FoodCroissant_End"},
    {10500, "FoodDonut_Begin"},
    {10501, "FoodDonut_Choco"},
    {10502, "FoodDonut_End"},
    {10600, "FoodWaffle_Begin"},
    {10601, "FoodWaffle_Waffle"},
    {10602, "FoodWaffle_End"},
    {10700, "FoodMacaron_Begin"},
    {10701, "FoodMacaron_Macaron"},
    {10702, "FoodMacaron_End"},
    {10800, "FoodCookie_Begin"},
    {10801, "FoodCookie_ChocolateChip"},
    {10802, "FoodCookie_Cookie_End"},
    {10900, "FoodPie_Begin"},
    {10901, "FoodPie_Apple"},
    {10902, "FoodPie_Cherry"},
    {10903, "FoodPie_End"},
    {11000, "FoodPudding_Begin"},
    {11001, "FoodPudding_Pudding1"},
    {11002, "FoodPudding_Pudding2"},
    {11003, "FoodPudding_End"},
    {11100, "FoodTart_Begin"},
    {11101, "FoodTart_Fruit"},
    {11102, "FoodTart_End"},
    {11200, "FoodSand_Begin"},
    {11201, "FoodSand_Choco"},
    {11202, "FoodSand_End"},
    {19999, "InventoryFood_End"},
    {20000, "InventoryItem_Begin"},
    {20100, "ItemTumbler_Begin"},
    {20101, "ItemTumbler_Tumbler"},
    {20102, "ItemTumbler_End"},
    {20200, "ItemMug_Begin"},
    {20201, "ItemMug_Mug"},
    {20202, "ItemMug_End"},
    {29999, "InventoryItem_End"},
    {30000, "InventoryPlateContainer_Begin"},
    {30100, "PlateContainerBeanShelf_Begin"},
    {30101, "PlateContainerBeanShelf_BeanShelf"},
    {30102, "PlateContainerBeanShelf_End"},
    {30200, "PlateContainerPastryCase_Begin"},
    {30201, "PlateContainerPastryCase_PastryCase"},
    {30202, "PlateContainerPastryCase_End"},
    {30300, "PlateContainerFridge_Begin"},
    {30301, "PlateContainerFridge_Small"},
    {30302, "PlateContainerFridge_Medium"},
    {30303, "PlateContainerFridge_End"},
    {30400, "PlateContainerProductShelf_Begin"},
    {30401, "PlateContainerProductShelf_Shelf"},
    {30402, "PlateContainerProductShelf_End"},
    {30500, "PlateContainerBasket_Begin"},
    {30501, "PlateContainerBasket_Basket"},
    {30502, "PlateContainerBasket_End"},
    {39999, "InventoryPlateContainer_End"},
    {40000, "InventoryTable_Begin"},
    {40100, "Table_Begin"},
    {40101, "Table_TableAnd2Chair"},
    {40102, "Table_TableAnd4Chair"},
    {40103, "Table_End"},
    {49999, "InventoryTable_End"},
    {50000, "InventoryDecoration_Begin"},
    {50200, "DecorationPicture_Begin"},
    {50201, "DecorationPicture_Small1"},
    {50202, "DecorationPicture_Small2"},
    {50203, "DecorationPicture_Small3"},
    {50204, "DecorationPicture_Small4"},
    {50205, "DecorationPicture_Small5"},
    {50206, "DecorationPicture_Small6"},
    {50207, "DecorationPicture_End"},
    {50300, "DecorationPlant_Begin"},
    {50301, "DecorationPlant_Small1"},
    {50302, "DecorationPlant_Small2"},
    {50303, "DecorationPlant_Small3"},
    {50304, "DecorationPlant_Small4"},
    {50305, "DecorationPlant_Small5"},
    {50306, "DecorationPlant_Small6"},
    {50307, "DecorationPlant_End"},
    {50400, "DecorationShelf_Begin"},
    {50401, "DecorationShelf_Book"},
    {50402, "DecorationShelf_Plant"},
    {50403, "DecorationShelf_End"},
    {59998, "InventoryDecoration_End"},
    {59999, "Inventory_End"},
    {60000, "ContainerBox_Begin"},
    {60101, "ContainerBox_BoxItemSmall"},
    {60102, "ContainerBox_BoxFurnitureSmall"},
    {60108, "ContainerBox_End"},
    {70000, "Plate_Begin"},
    {70100, "Plate_BeanShelf_Begin"},
    {70101, "Plate_BeanShelf"},
    {70102, "Plate_BeanShelf_End"},
    {70200, "Plate_Basket_Begin"},
    {70201, "Plate_Basket"},
    {70202, "Plate_Basket_End"},
    {70300, "Plate_Fridge_Begin"},
    {70301, "Plate_Fridge"},
    {70302, "Plate_Fridge_End"},
    {70400, "Plate_Pastry_Begin"},
    {70401, "Plate_Pastry"},
    {70402, "Plate_Pastry_End"},
    {70500, "Plate_ProductShelf_Begin"},
    {70501, "Plate_ProductShelf"},
    {70502, "Plate_ProductShelf_End"},
    {79999, "Plate_End"},
    {90001, "Lever_Coffee_Coffee"},
    {90002, "Lever_Coffee_SteamMilk"},
    {90003, "Lever_Coffee_ChocorateSyrup"},
    {90004, "Lever_Coffee_CinnamonPowder"},
    {90005, "Lever_Coffee_Water"},
    {90051, "Lever_Juicer_Button"},
    {90052, "Lever_Blender_Button"},
    {90100, "CustomerCup_Begin"},
    {90101, "CustomerCupCoffee"},
    {90102, "CustomerCupJuice"},
    {90103, "CustomerCupBlender"},
    {90104, "CustomerCup_End"},
    {90201, "CustomerTrayTrash"},
    {90301, "CustomerPaymentType"},
};

// Recipe numbers form a space of their own and do not line up with the types: CakeChocolate is
// 4001 here, while FoodCake_Chocolate is 10301 above. Ascending order is required as well. Unlike
// the type ranges, no recipe range encloses another.
constexpr VQEnumNameEntry kRecipeTypeNames[] = {
    {0, "None"},
    {1000, "Coffee_Begin"},
    {1001, "CoffeeEspresso"},
    {1002, "CoffeeAmericano"},
    {1003, "CoffeeCappuccino"},
    {1004, "CoffeeLatte"},
    {1005, "CoffeeMocha"},
    {1006, "Coffee_End"},
    {2000, "Juice_Begin"},
    {2001, "JuiceOrange"},
    {2002, "JuiceApple"},
    {2003, "Juice_End"},
    {2100, "Smoothie_Begin"},
    {2101, "Smoothie_Strawberry"},
    {2102, "Smoothie_Mango"},
    {2103, "Smoothie_End"},
    {3000, "Soda_Begin"},
    {3001, "SodaSoda"},
    {3002, "Soda_End"},
    {4000, "Cake_Begin"},
    {4001, "CakeChocolate"},
    {4002, "CakeCheese"},
    {4003, "CakeCarrot"},
    {4004, "CakeBundt"},
    {4005, "CakeCupCake1"},
    {4006, "CakeCupCake2"},
    {4007, "Cake_End"},
    {5000, "Croissant_Begin"},
    {5001, "CroissantCroissant"},
    {5002, "Croissant_End"},
    {6000, "Donut_Begin"},
    {6001, "DonutChoco"},
    {6002, "Donut_End"},
    {7000, "Waffle_Begin"},
    {7001, "WaffleWaffle"},
    {7002, "Waffle_End"},
    {8000, "Macaron_Begin"},
    {8001, "MacaronMacaron"},
    {8002, "Macaron_End"},
    {9000, "Cookie_Begin"},
    {9001, "CookieChocolateChip"},
    {9002, "Cookie_End"},
    {10000, "Pie_Begin"},
    {10001, "PieApple"},
    {10002, "PieCherry"},
    {10003, "Pie_End"},
    {11000, "Pudding_Begin"},
    {11001, "PuddingPudding1"},
    {11002, "PuddingPudding2"},
    {11003, "Pudding_End"},
    {12000, "Tart_Begin"},
    {12001, "TartTart"},
    {12002, "Tart_End"},
    {13000, "Sand_Begin"},
    {13001, "SandChoco"},
    {13002, "Sand_End"},
    {14000, "Tumbler_Begin"},
    {14001, "TumblerTumbler"},
    {14002, "Tumbler_End"},
    {15000, "Mug_Begin"},
    {15001, "MugMug"},
    {15002, "Mug_End"},
};

// There are no marker rows here, so GetAllInteractableKinds can copy the table as it stands.
constexpr VQEnumNameEntry kInteractableKindNames[] = {
    {0, "None"},
    {101, "CashierDesk"},
    {201, "InventoryFood"},
    {202, "InventoryItem"},
    {301, "InventoryPlateContainerBeanShelf"},
    {302, "InventoryPlateContainerPastryCase"},
    {303, "InventoryPlateContainerFridge"},
    {304, "InventoryPlateContainerProductShelf"},
    {305, "InventoryPlateContainerBasket"},
    {401, "InventoryTable"},
    {501, "InventoryDecoratorPicture"},
    {502, "InventoryDecoratorPlant"},
    {503, "InventoryDecoratorShelf"},
    {601, "InventoryBeverageMachine"},
    {5001, "ContainerBox"},
};

// The two checkout actions, 1 and 2, sit outside every marker pair, so they reach the full action
// list but no range test accepts them.
constexpr VQEnumNameEntry kInteractionTypeNames[] = {
    {0, "None"},
    {1, "CashierDesk_StartCheckout"},
    {2, "CashierDesk_StopCheckout"},
    {1000, "Common_Begin"},
    {1001, "CommonPickUp"},
    {1002, "CommonDrop"},
    {1003, "Common_End"},
    {2000, "Box_Begin"},
    {2001, "BoxOpen"},
    {2002, "BoxClose"},
    {2003, "BoxPlaceItem"},
    {2004, "BoxThrowAway"},
    {2005, "Box_End"},
    {3000, "Price_Begin"},
    {3001, "Price_SetPrice"},
    {3002, "Price_End"},
    {4000, "PlaceFurniture_Begin"},
    {4001, "PlaceFurniture_Place"},
    {4002, "PlaceFurniture_Rotate"},
    {4003, "PlaceFurniture_Repack"},
    {4004, "PlaceFurniture_End"},
    {5001, "Order_Begin"},
    {5002, "Order_AcceptOrder"},
    {5003, "Order_End"},
};

// The Narrow, Medium and Wide variants differ in number only as far as capacity goes;
// ContainableCountOf gives all three the same count.
constexpr VQEnumNameEntry kContainerSpaceTypeNames[] = {
    {0, "None"},
    {101, "Space1x1"},
    {201, "Space2x2Narrow"},
    {202, "Space2x2Medium"},
    {203, "Space2x2Wide"},
    {301, "Space3x3Narrow"},
    {302, "Space3x3Medium"},
    {303, "Space3x3Wide"},
    {401, "Space4x2Narrow"},
    {402, "Space4x2Medium"},
    {403, "Space4x2Wide"},
    {501, "Space4x3Narrow"},
    {502, "Space4x3Medium"},
    {503, "Space4x3Wide"},
    {601, "SpaceCircle12Narrow"},
    {602, "SpaceCircle12Medium"},
    {603, "SpaceCircle12Wide"},
};

// The numbers are not angles: Rotation90 is 2001. RotationOf holds the mapping to angles.
constexpr VQEnumNameEntry kRotationTypeNames[] = {
    {0, "None"}, {1001, "Rotation0"}, {2001, "Rotation90"}, {3001, "Rotation180"}, {4001, "Rotation270"},
};

constexpr VQEnumNameEntry kAttachAreaTypeNames[] = {
    {0, "None"},
    {101, "Floor"},
    {201, "Wall"},
};

// One bucket for each public list of types. A type may sit in several of them: 40101 lands in all,
// inventory and tables.
struct TypeLists {
    std::vector<T> all, priceTags, trashCans, machines, inventory, food, items, tables, furniture,
        decorations, plates, boxes, desks;
};

// Derives every bucket from the name table and the public predicates, so a new row whose number
// lies inside an existing range joins the right lists with no edit here. Rows are visited in table
// order, which leaves each list ascending by value.
TypeLists BuildTypeLists() {
    TypeLists l;
    for (const auto& e : kTypeNames) {
        // Markers have to be dropped by name, because the range tests alone would let nested ones
        // through: FoodIngredient_Begin (10100) lies strictly between InventoryFood_Begin (10001)
        // and InventoryFood_End (19999).
        if (e.name.empty() || VQEnumNames::IsMarkerName(e.name)) continue;
        const auto t = static_cast<T>(e.value);
        l.all.push_back(t);
        if (VQInteractableType::IsInteractableKindPriceTag(t)) l.priceTags.push_back(t);
        if (VQInteractableType::IsInteractableKindTrashCan(t)) l.trashCans.push_back(t);
        if (VQInteractableType::IsInteractableKindBeverageMachine(t)) l.machines.push_back(t);
        // This is the widest range, so it also takes water (6001) and ice (6002), which none of
        // the narrower lists pick up.
        if (VQInteractableType::IsInteractableKindInventory(t)) l.inventory.push_back(t);
        if (VQInteractableType::IsInteractableKindInventoryFood(t)) l.food.push_back(t);
        if (VQInteractableType::IsInteractableKindInventoryItem(t)) l.items.push_back(t);
        if (VQInteractableType::IsInteractableKindInventoryTable(t)) l.tables.push_back(t);
        // Furniture means plate containers alone; tables and decorations go to their own lists.
        if (VQInteractableType::IsInteractableKindInventoryPlateContainer(t)) l.furniture.push_back(t);
        if (VQInteractableType::IsInteractableKindInventoryDecorator(t)) l.decorations.push_back(t);
        if (VQInteractableType::IsInteractableKindPlate(t)) l.plates.push_back(t);
        if (VQInteractableType::IsInteractableKindContainerBox(t)) l.boxes.push_back(t);
        // All three desk ranges count, which gives 11, 12, 13, 31 and 41.
        if (VQInteractableType::IsInteractableKindCashierDesk(t)) l.desks.push_back(t);
    }
    return l;
}

// The lists are built on the first call and stay unchanged afterwards. A function-local static is
// initialised once even when several threads arrive together, and returning a reference lets the
// getters hand out the vectors without copying them.
const TypeLists& Types() {
    static const TypeLists lists = BuildTypeLists();
    return lists;
}

struct ActionLists {
    std::vector<A> all, box;
};

const ActionLists& Actions() {
    // The lambda runs once, while the static is initialised, so the lists can be const from then
    // on.
    static const ActionLists lists = [] {
        ActionLists l;
        for (const auto& e : kInteractionTypeNames) {
            // None (0) carries no marker text, so it stays at the head of the full action list,
            // followed by the two checkout actions.
            if (e.name.empty() || VQEnumNames::IsMarkerName(e.name)) continue;
            const auto a = static_cast<A>(e.value);
            l.all.push_back(a);
            // With the bounds at 2000 and 2005, this admits open, close, place item and throw
            // away, numbered 2001 to 2004.
            if (Between(a, A::Box_Begin, A::Box_End)) l.box.push_back(a);
        }
        return l;
    }();
    return lists;
}

}  // namespace

// Joins three separate ranges instead of testing one span from 10 to 42, so a number in the gaps
// between them, such as 20, is not a desk.
bool VQInteractableType::IsInteractableKindCashierDesk(VQType type) {
    return IsInteractableTypeFrontDesk(type) || IsInteractableTypeDriveThruDesk(type) ||
           IsInteractableTypeDeliveryDesk(type);
}
bool VQInteractableType::IsInteractableTypeFrontDesk(VQType type) {
    return Between(type, T::CashierDesk_FrontDesk_Begin, T::CashierDesk_FrontDesk_End);
}
bool VQInteractableType::IsInteractableTypeDriveThruDesk(VQType type) {
    return Between(type, T::CashierDesk_DriveThru_Begin, T::CashierDesk_DriveThru_End);
}
bool VQInteractableType::IsInteractableTypeDeliveryDesk(VQType type) {
    return Between(type, T::CashierDesk_Delivery_Begin, T::CashierDesk_Delivery_End);
}
// This member has no markers around it, so the test is plain equality. At 90201 it is far from the
// trash can range, and IsInteractableKindTrashCan does not accept it.
bool VQInteractableType::IsInteractableKindTrayTrash(VQType type) {
    return type == T::CustomerTrayTrash;
}
bool VQInteractableType::IsInteractableKindCustomerCup(VQType type) {
    return Between(type, T::CustomerCup_Begin, T::CustomerCup_End);
}
// Accepts 5000 to 59998, so nested markers such as CoffeeMachine_Begin pass as well; filter by
// IsMarkerName when a value may be a marker. Boxes and plates are numbered from 60000 up and stay
// outside.
bool VQInteractableType::IsInteractableKindInventory(VQType type) {
    return Between(type, T::Inventory_Begin, T::Inventory_End);
}
// Covers ingredients, beverages and baked goods. Water and ice are inventory but not inventory
// food, since 6001 and 6002 lie below InventoryFood_Begin at 10001.
bool VQInteractableType::IsInteractableKindInventoryFood(VQType type) {
    return Between(type, T::InventoryFood_Begin, T::InventoryFood_End);
}
// A slice of the inventory food range, so whatever passes here also passes
// IsInteractableKindInventoryFood. FoodBeverage_Soda (10201) is the one member between these
// markers.
bool VQInteractableType::IsInteractableKindInventoryBeverage(VQType type) {
    return Between(type, T::FoodBeverage_Begin, T::FoodBeverage_End);
}
// Covers the ingredients numbered 10101 to 10108; water and ice answer to IsFreeFoodIngredient
// instead.
bool VQInteractableType::IsInteractableKindFoodIngredient(VQType type) {
    return Between(type, T::FoodIngredient_Begin, T::FoodIngredient_End);
}
bool VQInteractableType::IsInteractableKindInventoryItem(VQType type) {
    return Between(type, T::InventoryItem_Begin, T::InventoryItem_End);
}
// The end marker is 60108, not the number after the last box, so 60103 to 60107 pass although no
// member is listed there.
bool VQInteractableType::IsInteractableKindContainerBox(VQType type) {
    return Between(type, T::ContainerBox_Begin, T::ContainerBox_End);
}
// Plates are numbered apart from the containers they are named after: Plate_BeanShelf (70101)
// passes here, while PlateContainerBeanShelf_BeanShelf (30101) does not.
bool VQInteractableType::IsInteractableKindPlate(VQType type) {
    return Between(type, T::Plate_Begin, T::Plate_End);
}
bool VQInteractableType::IsInteractableKindTrashCan(VQType type) {
    return Between(type, T::TrashCan_Begin, T::TrashCan_End);
}
bool VQInteractableType::IsInteractableKindPriceTag(VQType type) {
    return Between(type, T::PriceTag_Begin, T::PriceTag_End);
}
// The outer range takes in all five container families, from bean shelf at 30101 to basket at
// 30501; InteractableKindOf tells them apart by the inner markers.
bool VQInteractableType::IsInteractableKindInventoryPlateContainer(VQType type) {
    return Between(type, T::InventoryPlateContainer_Begin, T::InventoryPlateContainer_End);
}
bool VQInteractableType::IsInteractableKindInventoryDecorator(VQType type) {
    return Between(type, T::InventoryDecoration_Begin, T::InventoryDecoration_End);
}
bool VQInteractableType::IsInteractableKindInventoryTable(VQType type) {
    return Between(type, T::InventoryTable_Begin, T::InventoryTable_End);
}
// Each machine family has its own markers, and numbers between the families, such as 5005, are
// rejected. A new family has to be added here; the machine list, InteractableKindOf and
// CanInstallInteractableTypeAtPlace then follow.
bool VQInteractableType::IsInteractableKindBeverageMachine(VQType type) {
    return IsInteractableKindCoffeeMachine(type) || IsInteractableKindJuiceMachine(type) ||
           IsInteractableKindBlenderMachine(type);
}
bool VQInteractableType::IsInteractableKindCoffeeMachine(VQType type) {
    return Between(type, T::CoffeeMachine_Begin, T::CoffeeMachine_End);
}
bool VQInteractableType::IsInteractableKindJuiceMachine(VQType type) {
    return Between(type, T::Juicer_Begin, T::Juicer_End);
}
bool VQInteractableType::IsInteractableKindBlenderMachine(VQType type) {
    return Between(type, T::Blender_Begin, T::Blender_End);
}
bool VQInteractableType::IsInteractableKindTipBox(VQType type) {
    return type == T::TipBox;
}
bool VQInteractableType::IsInteractableKindADContainerBox(VQType type) {
    return type == T::ADContainerBox;
}
// The two are named one by one because they sit in the middle of the ingredient range, at 10103
// and 10104, with milk just before and orange just after.
bool VQInteractableType::IsIngredientHandledAfterMix(VQType type) {
    return type == T::FoodIngredient_CinnamonPowder || type == T::FoodIngredient_ChocorateSyrup;
}
bool VQInteractableType::IsFreeFoodIngredient(VQType type) {
    return Between(type, T::FreeFoodIngredient_Begin, T::FreeFoodIngredient_End);
}
// Inventory food includes ingredients, so coffee beans count just as cakes do, and mugs and
// tumblers come in as items. Free ingredients, machines and plate containers answer false.
bool VQInteractableType::DoesItemChangePurchasableRecipe(VQType type) {
    return IsInteractableKindInventoryFood(type) || IsInteractableKindInventoryItem(type);
}
// Classifies by type alone and checks neither room nor attach area. Desks, boxes, plates, food and
// items answer false.
bool VQInteractableType::CanInstallInteractableTypeAtPlace(VQType type) {
    return IsInteractableKindInventoryPlateContainer(type) || IsInteractableKindInventoryDecorator(type) ||
           IsInteractableKindBeverageMachine(type) || IsInteractableKindInventoryTable(type);
}

bool VQInteractableType::IsRecipeTypeCoffee(VQRecipeType recipe) {
    return Between(recipe, R::Coffee_Begin, R::Coffee_End);
}
bool VQInteractableType::IsRecipeTypeJuice(VQRecipeType recipe) {
    return Between(recipe, R::Juice_Begin, R::Juice_End);
}
// The blender recipes are those between the Smoothie markers, 2101 and 2102; no recipe name
// contains "Blender".
bool VQInteractableType::IsRecipeTypeBlender(VQRecipeType recipe) {
    return Between(recipe, R::Smoothie_Begin, R::Smoothie_End);
}
// Built from the three families above, so a recipe outside them answers false, including SodaSoda
// (3001), which has a range of its own.
bool VQInteractableType::IsRecipeTypeDrink(VQRecipeType recipe) {
    return IsRecipeTypeCoffee(recipe) || IsRecipeTypeJuice(recipe) || IsRecipeTypeBlender(recipe);
}
// Works by exclusion, so drinks count as eatable. None and the range markers also answer true;
// check for a real recipe first if the value may be one of those.
bool VQInteractableType::IsRecipeEatable(VQRecipeType recipe) {
    return recipe != R::TumblerTumbler && recipe != R::MugMug;
}

// Returns the kind of the first matching range. The tested ranges do not overlap, so their order
// does not affect the result. Types that have no kind of their own, such as price tags, plates
// (70101) and free ingredients (6001), fall through to None.
VQInteractableType::VQInteractableKind VQInteractableType::InteractableKindOf(VQType type) {
    if (IsInteractableTypeFrontDesk(type) || IsInteractableTypeDriveThruDesk(type)) return K::CashierDesk;
    if (IsInteractableKindInventoryFood(type)) return K::InventoryFood;
    if (IsInteractableKindInventoryItem(type)) return K::InventoryItem;
    // Plate containers are tested family by family, because each family has its own kind. Fridge
    // type 30301 fails the bean shelf and pastry case tests and then matches 30300 to 30303.
    if (Between(type, T::PlateContainerBeanShelf_Begin, T::PlateContainerBeanShelf_End)) {
        return K::InventoryPlateContainerBeanShelf;
    }
    if (Between(type, T::PlateContainerPastryCase_Begin, T::PlateContainerPastryCase_End)) {
        return K::InventoryPlateContainerPastryCase;
    }
    if (Between(type, T::PlateContainerFridge_Begin, T::PlateContainerFridge_End)) {
        return K::InventoryPlateContainerFridge;
    }
    if (Between(type, T::PlateContainerProductShelf_Begin, T::PlateContainerProductShelf_End)) {
        return K::InventoryPlateContainerProductShelf;
    }
    if (Between(type, T::PlateContainerBasket_Begin, T::PlateContainerBasket_End)) {
        return K::InventoryPlateContainerBasket;
    }
    // Tests the inner markers, 40100 to 40103, not the wider InventoryTable range. A number such
    // as 40200 passes IsInteractableKindInventoryTable yet gets no kind here.
    if (Between(type, T::Table_Begin, T::Table_End)) return K::InventoryTable;
    if (Between(type, T::DecorationPicture_Begin, T::DecorationPicture_End))
        return K::InventoryDecoratorPicture;
    if (Between(type, T::DecorationPlant_Begin, T::DecorationPlant_End)) return K::InventoryDecoratorPlant;
    if (Between(type, T::DecorationShelf_Begin, T::DecorationShelf_End)) return K::InventoryDecoratorShelf;
    if (IsInteractableKindBeverageMachine(type)) return K::InventoryBeverageMachine;
    if (IsInteractableKindContainerBox(type)) return K::ContainerBox;
    return K::None;
}

// The count is the product of the two sides in the name, so 4x2 holds 8 and 3x3 holds 9, while the
// circle layouts hold 12. A new space type needs a case here, because None and unlisted numbers
// hold 0.
int VQInteractableType::ContainableCountOf(VQContainerSpaceType space) {
    switch (space) {
        case S::Space1x1:
            return 1;
        case S::Space2x2Narrow:
        case S::Space2x2Medium:
        case S::Space2x2Wide:
            return 4;
        case S::Space3x3Narrow:
        case S::Space3x3Medium:
        case S::Space3x3Wide:
            return 9;
        case S::Space4x2Narrow:
        case S::Space4x2Medium:
        case S::Space4x2Wide:
            return 8;
        case S::Space4x3Narrow:
        case S::Space4x3Medium:
        case S::Space4x3Wide:
        case S::SpaceCircle12Narrow:
        case S::SpaceCircle12Medium:
        case S::SpaceCircle12Wide:
            return 12;
        default:
            return 0;
    }
}

// Steps a quarter turn forward through a cycle of four, so four calls from Rotation0 lead back to
// Rotation0. None counts as unrotated and becomes Rotation90. An unlisted number falls back to
// None, from which the next call continues the cycle.
VQInteractableType::VQRotationType VQInteractableType::RotateTypeRotate(VQRotationType rotation) {
    switch (rotation) {
        case Rot::None:
        case Rot::Rotation0:
            return Rot::Rotation90;
        case Rot::Rotation90:
            return Rot::Rotation180;
        case Rot::Rotation180:
            return Rot::Rotation270;
        case Rot::Rotation270:
            return Rot::Rotation0;
        default:
            return Rot::None;
    }
}

// Runs the same cycle backwards and undoes RotateTypeRotate for the four named rotations:
// Rotation90 goes forward to Rotation180 and back to Rotation90. None is not restored, since
// forward then back ends at Rotation0.
VQInteractableType::VQRotationType VQInteractableType::RotateTypeInverseRotate(VQRotationType rotation) {
    switch (rotation) {
        case Rot::None:
        case Rot::Rotation0:
            return Rot::Rotation270;
        case Rot::Rotation270:
            return Rot::Rotation180;
        case Rot::Rotation180:
            return Rot::Rotation90;
        case Rot::Rotation90:
            return Rot::Rotation0;
        default:
            return Rot::None;
    }
}

// Applies the named quarter turn on top of baseRotation. The angle is spelled out per case because
// the enum's numbers are not degrees: Rotation180 is 3001 and becomes 180.
eng::Quaternion VQInteractableType::RotationOf(VQRotationType rotation, const eng::Quaternion& baseRotation) {
    float angle = 0.f;
    switch (rotation) {
        case Rot::Rotation90:
            angle = 90.f;
            break;
        case Rot::Rotation180:
            angle = 180.f;
            break;
        case Rot::Rotation270:
            angle = 270.f;
            break;
        default:
            // None, Rotation0 and unlisted numbers add no turn, so the base comes back exactly as
            // given, with no multiplication to introduce rounding.
            return baseRotation;
    }
    // Base first, so the turn is about the surface's own vertical axis.
    return baseRotation * eng::Math::Euler(0.f, angle, 0.f);
}

// Every row is copied, so None is the first element and callers that want real kinds must skip it.
const std::vector<VQInteractableType::VQInteractableKind>& VQInteractableType::GetAllInteractableKinds() {
    static const std::vector<K> list = [] {
        std::vector<K> l;
        for (const auto& e : kInteractableKindNames)
            l.push_back(static_cast<K>(e.value));
        return l;
    }();
    return list;
}
// None and NotUsed head this list, because only markers are filtered out; skip them where a real
// object is needed.
const std::vector<VQInteractableType::VQType>& VQInteractableType::GetAllInteractableTypes() {
    return Types().all;
}
const std::vector<VQInteractableType::VQType>& VQInteractableType::GetAllInteractablePriceTagTypes() {
    return Types().priceTags;
}
const std::vector<VQInteractableType::VQType>& VQInteractableType::GetAllInteractableTrashCanTypes() {
    return Types().trashCans;
}
const std::vector<VQInteractableType::VQType>& VQInteractableType::GetAllInteractableBeverageMachineTypes() {
    return Types().machines;
}
// A superset of the machine, food, item, table, furniture and decoration lists, with water and ice
// on top.
const std::vector<VQInteractableType::VQType>& VQInteractableType::GetAllInventoryTypes() {
    return Types().inventory;
}
const std::vector<VQInteractableType::VQType>& VQInteractableType::GetAllInventoryTypeFood() {
    return Types().food;
}
const std::vector<VQInteractableType::VQType>& VQInteractableType::GetAllInventoryTypeItem() {
    return Types().items;
}
const std::vector<VQInteractableType::VQType>& VQInteractableType::GetAllInventoryTables() {
    return Types().tables;
}
const std::vector<VQInteractableType::VQType>& VQInteractableType::GetAllInventoryTypeFurniture() {
    return Types().furniture;
}
const std::vector<VQInteractableType::VQType>& VQInteractableType::GetAllInventoryTypeDecoration() {
    return Types().decorations;
}
const std::vector<VQInteractableType::VQType>& VQInteractableType::GetAllPlateTypes() {
    return Types().plates;
}
const std::vector<VQInteractableType::VQType>& VQInteractableType::GetAllContainerBoxTypes() {
    return Types().boxes;
}
const std::vector<VQInteractableType::VQType>& VQInteractableType::GetAllCashierDeskTypes() {
    return Types().desks;
}
const std::vector<VQInteractableType::VQInteractionType>& VQInteractableType::GetAllInteractableActions() {
    return Actions().all;
}
const std::vector<VQInteractableType::VQInteractionType>& VQInteractableType::GetAllInteractionForBox() {
    return Actions().box;
}
// Has a loop of its own because it also leaves out None, which the full type and action lists
// keep. The result runs from CoffeeEspresso (1001) to MugMug (15001) in table order.
const std::vector<VQInteractableType::VQRecipeType>& VQInteractableType::GetAllRecipeTypes() {
    static const std::vector<R> list = [] {
        std::vector<R> l;
        for (const auto& e : kRecipeTypeNames) {
            // None has no marker text, so the name test below would let it through.
            if (e.value == 0) continue;
            if (e.name.empty() || VQEnumNames::IsMarkerName(e.name)) continue;
            l.push_back(static_cast<R>(e.value));
        }
        return l;
    }();
    return list;
}
// Written out by hand and not derived from the table, so a new default recipe has to be added
// here.
const std::vector<VQInteractableType::VQRecipeType>& VQInteractableType::GetAllDefaultAcquiredMenus() {
    static const std::vector<R> list{R::CoffeeEspresso};
    return list;
}

// The span views a constexpr table, so it and the names in it stay valid for the whole run.
// VQEnumNames reaches the tables through these specialisations. As markers have rows too, IsMember
// accepts their numbers and TryParse their names; callers that want real members must filter them.
std::span<const VQEnumNameEntry> VQEnumNameTable<VQInteractableType::VQType>::Names() {
    return kTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<VQInteractableType::VQRecipeType>::Names() {
    return kRecipeTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<VQInteractableType::VQInteractableKind>::Names() {
    return kInteractableKindNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<VQInteractableType::VQInteractionType>::Names() {
    return kInteractionTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<VQInteractableType::VQContainerSpaceType>::Names() {
    return kContainerSpaceTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<VQInteractableType::VQRotationType>::Names() {
    return kRotationTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<VQInteractableType::VQAttachAreaType>::Names() {
    return kAttachAreaTypeNames;
}

}  // namespace cafe
