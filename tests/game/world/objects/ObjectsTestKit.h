/*
 * Gives the object tests a scene they can populate through the real pool: builder functions
 * assemble boxes, a pastry case, a crate and stock items in code and are registered under the
 * paths of their pool types. The fixture's SetUp first runs the base set-up, then replaces the
 * static tables, then registers the builders, and tests pop objects by type afterwards. The
 * builders create child objects first and wire them into the components through a designer helper
 * that writes their fields directly. Free functions are inline so that several test files can
 * include the header.
 */
#pragma once
#include <memory>
// The world-object test context: the world fixture with small inventory and recipe tables of its
// own, and small test templates (stock items, a box, a pastry case, the crate) registered under
// their pool types, so the objects' code runs on objects shaped like the real ones.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/WorldText.h"
#include "game/data/archive/types/VQDataTypeInteractableInfo.h"
#include "game/world/mechanics/VQRotatingDoor.h"
#include "game/world/objects/VQPfADContainerBox.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/objects/VQPfInventoryItemBase.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/shelves/VQPfPriceTag.h"
#include "world/WorldFixture.h"

// Sets the fields that tests and builders need to author on an object. It stores the pointers it
// is given without checking them, so the caller decides which references stay null.
template <>
struct eng::Designer<struct ObjectsTestTag> {
    using IT = cafe::VQInteractableType;
    // Creation turns the two flags into the collider and gravity state, so the stamp has to come
    // before creation runs. A type of None leaves the object inert, without its awake hook.
    static void Stamp(cafe::VQPfInteractableObjectBase& o, cafe::VQObjectPoolItemType item, IT::VQType type,
                      bool interactable, bool gravity) {
        o._objectItemType = item;
        o._interactableType = type;
        o._setInteractableAtAwake = interactable;
        o._setEnableGravityAtAwake = gravity;
    }
    // Changes the type alone and keeps the pool item and creation flags from an earlier stamp.
    static void SetType(cafe::VQPfInteractableObjectBase& o, IT::VQType type) { o._interactableType = type; }
    static void SetShowOutlineAtAiming(cafe::VQPfInteractableObjectBase& o, bool v) {
        o._showOutlineAtAiming = v;
    }
    static void SetPooling(cafe::VQPfInteractableObjectBase& o, bool v) { o._poolingAtDestroy = v; }
    // Relocating switches the obstacles on this root and on its children.
    static void SetObstacles(cafe::VQPfInteractableObjectBase& o, eng::Transform* root) {
        o._rootNavMeshObstacles = root;
    }
    static void SetSpacePivot(cafe::VQPfContainerSpace& space, eng::Transform* pivot) {
        space._pivot = pivot;
    }
    static void SetBox(cafe::VQPfContainerBox& box, cafe::VQPfContainerSpace* space,
                       cafe::VQRotatingDoor* left, cafe::VQRotatingDoor* right) {
        box._containerSpace = space;
        box._leftDoor = left;
        box._doorRight = right;
    }
    // Opening and closing both take 0.2, so a test can wait for either with the same number of
    // frames.
    static void SetDoor(cafe::VQRotatingDoor& door, float opened) {
        door._angleOpened = opened;
        door._durationOpen = 0.2f;
        door._durationClose = 0.2f;
    }
    // The tag may be null: two of the three plates in the pastry case are wired without one.
    static void SetPlate(cafe::VQPfPlateBase& plate, cafe::VQPfContainerSpace* space,
                         cafe::VQPfPriceTag* tag) {
        plate._containerSpace = space;
        plate._priceTag = tag;
    }
    static void SetPlates(cafe::VQPfPlateContainer& c, std::vector<cafe::VQPfPlateBase*> plates) {
        // The range form replaces the previous list and converts each raw pointer to the element
        // type that the container declares.
        c._plates.assign(plates.begin(), plates.end());
    }
    static void SetTagTexts(cafe::VQPfPriceTag& tag, eng::WorldText* front, eng::WorldText* rear) {
        tag._textPriceFront = front;
        tag._textPriceRear = rear;
    }
    static void SetCrate(cafe::VQPfADContainerBox& crate, eng::Transform* pivot, eng::WorldText* text,
                         eng::Transform* frame) {
        crate._pivot = pivot;
        crate._textRemainedSecond = text;
        crate._frameAD = frame;
    }
};

namespace cafe::test {

using ObjectsTestDesigner = eng::Designer<ObjectsTestTag>;

// Inventory rows: beans in a 4x3 narrow layout on bean-shelf plates, chocolate cake 3x3 wide and
// macarons in a circle on pastry plates, milk 4x2 medium in fridges, a potted plant packed alone;
// cheese cake has no row.
// Recipes: espresso from beans, the chocolate cake and the macaron sold as themselves.
inline VQStaticDataAssets ObjectsTables() {
    using T = VQInteractableType::VQType;
    using S = VQInteractableType::VQContainerSpaceType;
    using R = VQInteractableType::VQRecipeType;
    // Starts from the world fixture's tables and replaces the rows of the food, decorator and
    // recipe tables; the others stay as the fixture supplies them.
    VQStaticDataAssets assets = WorldFixtureTables();
    // Builds one inventory row. Fields not set here keep their defaults, and the delivery box is
    // the small item box for all the stock, including the plant.
    auto row = [](T type, S space, T plate) {
        VQStaticDataInventoryItemInfo::Row r;
        r.Inventory = type;
        r.SpaceType = space;
        r.PlateTypes = plate;
        r.DeliveryBox = T::ContainerBox_BoxItemSmall;
        return r;
    };
    assets.InventoryFood->SetRows({row(T::FoodIngredient_CoffeeBean, S::Space4x3Narrow, T::Plate_BeanShelf),
                                   row(T::FoodIngredient_Milk, S::Space4x2Medium, T::Plate_Fridge),
                                   row(T::FoodCake_Chocolate, S::Space3x3Wide, T::Plate_Pastry),
                                   row(T::FoodMacaron_Macaron, S::SpaceCircle12Narrow, T::Plate_Pastry)});
    // A 1x1 space holds a single plant, and plate type None means that no plate is named for it.
    assets.InventoryDecorator->SetRows({row(T::DecorationPlant_Small1, S::Space1x1, T::None)});
    // A recipe here consumes one unit of one item, so one coffee bean item makes one espresso.
    auto recipe = [](R type, T item) {
        VQStaticDataRecipeInfo::Row r;
        r.RecipeType = type;
        r.Ingredients = {{item, 1}};
        return r;
    };
    assets.RecipeInfo->SetRows({recipe(R::CoffeeEspresso, T::FoodIngredient_CoffeeBean),
                                recipe(R::CakeChocolate, T::FoodCake_Chocolate),
                                recipe(R::MacaronMacaron, T::FoodMacaron_Macaron)});
    return assets;
}

// A collider, a kinematic body and an outline: what every interactable template carries.
inline void AddInteractableParts(eng::GameObject* go, eng::Vector3 size, bool kinematic) {
    auto* collider = go->AddComponent<eng::BoxCollider>();
    collider->SetSize(size);
    // Raising the centre by half the height puts the collider's bottom at the object's origin. A
    // height of 0.1 gives a centre of 0.05 and a span from 0 to 0.1.
    collider->SetCenter({0, size.y * 0.5f, 0});
    auto* body = go->AddComponent<eng::Rigidbody>();
    body->SetIsKinematic(kinematic);
    go->AddComponent<eng::OutlineHighlight>();
}

// Registers a builder for one kind of stock under the path of its pool item type, which is how a
// popup of that type gets an object.
inline void RegisterStockTemplate(VQObjectPoolItemType item, VQInteractableType::VQType type) {
    // The item and type are captured by value because the builder runs after this function has
    // returned.
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(item), [item, type](eng::Transform* parent) {
        auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(item), parent);
        AddInteractableParts(go, {0.08f, 0.1f, 0.08f}, true);
        // Stock is stamped with both flags false, so it starts with its collider disabled and its
        // body kinematic, ready to be placed by a container.
        ObjectsTestDesigner::Stamp(*go->AddComponent<VQPfInventoryItemBase>(), item, type, false, false);
        return go;
    });
}

// A box: two flaps, a space on a child (hidden while the lid is shut), a body that falls.
inline eng::GameObject* BuildTestBox(eng::Transform* parent, VQObjectPoolItemType item,
                                     VQInteractableType::VQType type) {
    auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(item), parent);
    // Both flaps are made the same way, each on its own child, so one can turn without moving the
    // other or the box.
    auto flap = [go](const char* name) {
        auto* door = eng::GameObject::Create(name, go->transform())->AddComponent<VQRotatingDoor>();
        ObjectsTestDesigner::SetDoor(*door, 200.f);
        return door;
    };
    VQRotatingDoor* left = flap("FlapLeft");
    VQRotatingDoor* right = flap("FlapRight");
    // The space has a child object of its own, so hiding the contents does not hide the box and
    // its flaps. Its pivot sits below it and is hidden along with it.
    auto* spaceObject = eng::GameObject::Create("ContainerSpace", go->transform());
    auto* pivot = eng::GameObject::Create("Pivot", spaceObject->transform());
    auto* space = spaceObject->AddComponent<VQPfContainerSpace>();
    ObjectsTestDesigner::SetSpacePivot(*space, pivot->transform());
    // The body is not kinematic, in agreement with the gravity flag stamped below; creation would
    // otherwise change it.
    AddInteractableParts(go, {0.8f, 0.35f, 0.6f}, false);
    auto* box = go->AddComponent<VQPfContainerBox>();
    ObjectsTestDesigner::Stamp(*box, item, type, true, true);
    ObjectsTestDesigner::SetBox(*box, space, left, right);
    return go;
}

// A pastry case: three pastry plates, the first with a two-faced price tag.
inline eng::GameObject* BuildTestPastryCase(eng::Transform* parent) {
    using T = VQInteractableType::VQType;
    const auto item = VQObjectPoolItemType::VQPfPlateContainerPastryCase;
    auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(item), parent);
    std::vector<VQPfPlateBase*> plates;
    // Plate centres fall at x = -0.6, 0 and 0.6. With colliders 0.55 wide they leave gaps of 0.05,
    // and the outer edges at 0.875 stay inside the case, which reaches 0.9 on either side.
    for (int i = 0; i < 3; ++i) {
        auto* plateObject = eng::GameObject::Create("Plate_" + std::to_string(i), go->transform());
        plateObject->transform()->SetLocalPosition({-0.6f + 0.6f * float(i), 0.5f, 0});
        auto* spaceObject = eng::GameObject::Create("ContainerSpace", plateObject->transform());
        auto* pivot = eng::GameObject::Create("Pivot", spaceObject->transform());
        auto* space = spaceObject->AddComponent<VQPfContainerSpace>();
        ObjectsTestDesigner::SetSpacePivot(*space, pivot->transform());
        AddInteractableParts(plateObject, {0.55f, 0.1f, 0.55f}, true);
        // Stays null for the second and third plates, so the same case offers plates with and
        // without a price tag.
        VQPfPriceTag* tag = nullptr;
        if (i == 0) {
            auto* tagObject = eng::GameObject::Create("PriceTag", plateObject->transform());
            AddInteractableParts(tagObject, {0.1f, 0.05f, 0.01f}, true);
            auto* front =
                eng::GameObject::Create("Front", tagObject->transform())->AddComponent<eng::WorldText>();
            auto* rear =
                eng::GameObject::Create("Rear", tagObject->transform())->AddComponent<eng::WorldText>();
            tag = tagObject->AddComponent<VQPfPriceTag>();
            ObjectsTestDesigner::Stamp(*tag, VQObjectPoolItemType::None, T::PriceTag_PriceTag, true, false);
            ObjectsTestDesigner::SetTagTexts(*tag, front, rear);
        }
        // The plate component is added after its space and tag exist, so both can be wired in
        // directly.
        auto* plate = plateObject->AddComponent<VQPfPlateBase>();
        ObjectsTestDesigner::Stamp(*plate, VQObjectPoolItemType::None, T::Plate_Pastry, true, false);
        ObjectsTestDesigner::SetPlate(*plate, space, tag);
        // Plates are appended in creation order, so a plate's position in the list equals the
        // number in its name.
        plates.push_back(plate);
    }
    // The case has a collider and body of its own in addition to those of the plates, and is
    // stamped as a separate interactable.
    AddInteractableParts(go, {1.8f, 1.1f, 0.7f}, true);
    auto* container = go->AddComponent<VQPfPlateContainer>();
    ObjectsTestDesigner::Stamp(*container, item, T::PlateContainerPastryCase_PastryCase, true, false);
    ObjectsTestDesigner::SetPlates(*container, plates);
    return go;
}

// Builds the crate with its frame under the pivot and the text under the frame, so a turn of the
// pivot carries both along. The frame sits at 0.8, clear of the collider, whose top is at 0.5.
inline eng::GameObject* BuildTestCrate(eng::Transform* parent) {
    const auto item = VQObjectPoolItemType::VQPfADContainerBoxItem;
    auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(item), parent);
    auto* pivot = eng::GameObject::Create("Pivot", go->transform());
    auto* frame = eng::GameObject::Create("Frame", pivot->transform());
    frame->transform()->SetLocalPosition({0, 0.8f, 0});
    auto* text = eng::GameObject::Create("Text", frame->transform())->AddComponent<eng::WorldText>();
    // The label holds text before the crate component is added, so it is not blank when the
    // crate's code first runs.
    text->SetText("02:00");
    AddInteractableParts(go, {0.7f, 0.5f, 0.5f}, true);
    auto* crate = go->AddComponent<VQPfADContainerBox>();
    ObjectsTestDesigner::Stamp(*crate, item, VQInteractableType::VQType::ADContainerBox, true, false);
    ObjectsTestDesigner::SetCrate(*crate, pivot->transform(), text, frame->transform());
    return go;
}

// The record of a pastry case holding chocolate cakes: per plate index, the IDs on it.
inline VQDataTypeInteractableInfo PastryCaseInfo(uint64_t id,
                                                 std::vector<std::pair<int, std::vector<uint64_t>>> plates) {
    using T = VQInteractableType::VQType;
    VQDataTypeInteractableInfo info;
    info.ItemID = id;
    info.SelfType = T::PlateContainerPastryCase_PastryCase;
    // Passing {{0, {11, 12}}, {2, {}}} gives plate 0 two child IDs and plate 2 an empty child
    // list, while plate 1 gets no record at all.
    for (const auto& [index, items] : plates) {
        // A new record is allocated for every entry, since the case's record takes a shared
        // pointer and reusing one would make plates share their items.
        auto plate = std::make_shared<VQDataTypeInteractableInfo>();
        plate->SelfType = T::Plate_Pastry;
        // The stock type is set even when the ID list is empty, so such a plate is recorded as
        // assigned to chocolate cake but holding none.
        plate->StockInPlate = T::FoodCake_Chocolate;
        for (uint64_t item : items)
            plate->PushChildID(item);
        info.AddNewPlateItemInfo(index, plate);
    }
    return info;
}

// Base fixture for the object tests. Derived tests can assume after SetUp that the stock tables
// are loaded and that the templates below can be popped from the pool.
class ObjectsTest : public WorldTest {
protected:
    void SetUp() override {
        // The base set-up must come first, because the lines below use the tables it created.
        WorldTest::SetUp();
        // The fixture's tables know no stock; these do.
        eng::Object::Destroy(tables->gameObject());
        // The pointer has to be reassigned, because the object it referred to has just been
        // destroyed and tests that read it would otherwise use a dead object.
        tables = BuildTestStaticData(ObjectsTables());
        using P = VQObjectPoolItemType;
        using T = VQInteractableType::VQType;
        RegisterStockTemplate(P::VQPfInventoryItemIngredientCoffeeBean, T::FoodIngredient_CoffeeBean);
        RegisterStockTemplate(P::VQPfInventoryItemIngredientMilk, T::FoodIngredient_Milk);
        RegisterStockTemplate(P::VQPfInventoryItemFoodCakeChocolate, T::FoodCake_Chocolate);
        // Cheese cake has a template but no inventory row, which lets a test pop an item that the
        // inventory table does not know.
        RegisterStockTemplate(P::VQPfInventoryItemFoodCakeCheese, T::FoodCake_Cheese);
        RegisterStockTemplate(P::VQPfInventoryItemFoodMacaron, T::FoodMacaron_Macaron);
        // The builder needs no capture: P and T are type aliases, not variables. It and the
        // furniture box below differ only in pool item and interactable type.
        eng::Templates::Register(
            ObjectPoolItemTypes::PathOf(P::VQPfContainerBoxItemSmall), [](eng::Transform* p) {
                return BuildTestBox(p, P::VQPfContainerBoxItemSmall, T::ContainerBox_BoxItemSmall);
            });
        eng::Templates::Register(
            ObjectPoolItemTypes::PathOf(P::VQPfContainerBoxFurnitureSmall), [](eng::Transform* p) {
                return BuildTestBox(p, P::VQPfContainerBoxFurnitureSmall, T::ContainerBox_BoxFurnitureSmall);
            });
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfPlateContainerPastryCase),
                                 BuildTestPastryCase);
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfADContainerBoxItem), BuildTestCrate);
    }

    ObjectPoolManager* Pool() const { return services->ObjectPool(); }
    VQGameManagerStock* Registry() const { return world->Stock(); }
    // Looks an item up by its interactable type, whereas Popup below goes by pool item type. The
    // null argument asks for no parent.
    VQPfInteractableObjectBase* StockItem(VQInteractableType::VQType type) {
        return Pool()->PopupInteractableItem<VQPfInteractableObjectBase>(type, nullptr);
    }
    // The caller names the component class, which has to be one that the registered template
    // carries.
    template <class T>
    T* Popup(VQObjectPoolItemType item) {
        return Pool()->PopupObject<T>(item, nullptr);
    }
    // A missing collider counts the same as a disabled one, so a false result alone does not show
    // which of the two applies.
    static bool IsInteractable(const VQPfInteractableObjectBase& o) {
        return o.GetInteractableCollider() && o.GetInteractableCollider()->enabled();
    }
    // An object without a body reports false here, so a test that expects a falling object should
    // be sure that the body exists.
    static bool IsKinematic(const VQPfInteractableObjectBase& o) {
        auto* body = o.GetComponent<eng::Rigidbody>();
        return body && body->isKinematic();
    }
};

}  // namespace cafe::test
