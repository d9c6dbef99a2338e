/*
 * Recycles objects through one idle list per item type and translates the game's own type numbers
 * into item types. _PopupObject takes from the front of a list and _ReturnObject appends to the
 * back, so the object idle longest is reused first. _CreateObjectForPool builds a new one, which
 * enters a list only when it is returned. The _inPoolList flag marks an object as idle and has to
 * change together with its place in the list.
 */
#include "game/core/pool/ObjectPoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace cafe {

using PT = VQObjectPoolItemType;

namespace {
// Fits only families whose members are numbered without gaps, in the order of the source type; the
// result is not checked against the enum.
PT Offset(PT base, int delta) {
    return PT(int(base) + delta);
}
bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}
}  // namespace

// Null means that no living idle object of the type was left. InitializeObjectPool runs last, on
// an object that already has its parent and stands at the world origin, so a position it sets is
// kept.
VQObjectPoolItemBase* ObjectPoolManager::_PopupObject(VQObjectPoolItemType type, eng::Transform* parent) {
    auto it = _objects.find(int32_t(type));
    if (it == _objects.end()) return nullptr;
    auto& list = it->second;
    while (!list.empty()) {
        VQObjectPoolItemBase* o = list.front().Get();
        list.pop_front();
        // An idle object someone destroyed is simply dropped.
        if (!o || !eng::IsAlive(o->gameObject())) continue;
        o->_inPoolList = false;
        o->gameObject()->SetActive(true);
        o->transform()->SetParent(eng::IsAlive(parent) ? parent : nullptr);
        o->transform()->SetPosition(eng::Vector3{0});
        o->InitializeObjectPool();
        return o;
    }
    return nullptr;
}

// Null when the template cannot be loaded, nothing can be created from it, or the object is
// destroyed during its own initialisation.
VQObjectPoolItemBase* ObjectPoolManager::_CreateObjectForPool(VQObjectPoolItemType type,
                                                              eng::Transform* parent) {
    const eng::Template* prefab = ResourceLoader::Instance().LoadPrefab(_PathOf(type));
    if (!prefab) return nullptr;
    auto* o = PrefabCreator::CreatePrefab<VQObjectPoolItemBase>(prefab, parent);
    if (!o) return nullptr;
    // Set before InitializeObjectPool so that the object has its type before that code runs;
    // _ReturnObject picks the list by it.
    o->_objectItemType = type;
    o->InitializeObjectPool();
    if (!eng::IsAlive(o)) return nullptr;
    // Here the parent and the origin follow InitializeObjectPool, so a position set there does not
    // last, unlike on reuse.
    o->transform()->SetParent(eng::IsAlive(parent) ? parent : nullptr);
    o->transform()->SetPosition(eng::Vector3{0});
    return o;
}

void ObjectPoolManager::ReturnObject(VQObjectPoolItemBase* o) {
    _ReturnObject(o);
}

void ObjectPoolManager::_ReturnObject(VQObjectPoolItemBase* o) {
    if (!eng::IsAlive(o) || !eng::IsAlive(o->gameObject())) return;
    // A second return is ignored; otherwise the object would be listed twice and could be handed
    // to two users.
    if (o->_inPoolList) return;
    // Comes before the tweens and routines are stopped, so anything it starts on this object is
    // stopped as well. It may also destroy the object, hence the check that follows.
    o->CleanupObjectPool();
    if (!eng::IsAlive(o)) return;
    // An idle object keeps nothing running: a move left over from its last use would drag it
    // away from wherever its next user puts it.
    o->transform()->Walk([](eng::Transform* t) {
        // Tweens are killed by target, so the transform, the game object and each component need a
        // call of their own, on children too.
        eng::Tweens::Kill(t);
        eng::Tweens::Kill(t->gameObject());
        for (eng::Component* c : t->gameObject()->GetComponents<eng::Component>()) {
            eng::Tweens::Kill(c);
            c->StopAllRoutines();
        }
        return eng::WalkResult::Continue;
    });
    o->gameObject()->SetActive(false);
    o->gameObject()->BumpVisitStamp();
    // Idle objects are parked under the pool, or without a parent when the pool itself is already
    // gone.
    o->transform()->SetParent(eng::IsAlive(this) ? transform() : nullptr);
    o->transform()->SetPosition(eng::Vector3{0});
    o->_inPoolList = true;
    _objects[int32_t(o->_objectItemType)].push_back(o);
}

size_t ObjectPoolManager::IdleCount(VQObjectPoolItemType type) const {
    auto it = _objects.find(int32_t(type));
    if (it == _objects.end()) return 0;
    size_t n = 0;
    // Destroyed objects stay listed until a pop drops them, so the references that still resolve
    // are counted instead of taking the list's size.
    for (const auto& r : it->second)
        n += r.Get() ? 1 : 0;
    return n;
}

PT ObjectPoolManager::ItemTypeOfCity(DescriptorElement::VQCityType type) {
    return int(type) == 101 ? PT::VQPfCity1 : PT::None;
}

PT ObjectPoolManager::ItemTypeOfPlayerCharacter(DescriptorElement::VQCharacterType type) {
    return int(type) == 10001 ? PT::VQPfMainCharacter1 : PT::None;
}

PT ObjectPoolManager::ItemTypeOfCustomer(DescriptorElement::VQCustomerType type) {
    int v = int(type);
    // 103 gives the number two above VQPfNPCCustomer1, while 107 lies between the two ranges and
    // ends as None.
    if (InRange(v, 101, 106)) return Offset(PT::VQPfNPCCustomer1, v - 101);
    if (InRange(v, 201, 204)) return Offset(PT::VQPfNPCCustomerCar1, v - 201);
    return PT::None;
}

PT ObjectPoolManager::ItemTypeOfStaff(DescriptorElement::VQStaffType type) {
    int v = int(type);
    if (InRange(v, 101, 105)) return Offset(PT::VQPfNPCStaffBarista1, v - 101);
    if (InRange(v, 301, 303)) return Offset(PT::VQPfNPCStaffStockClerk1, v - 301);
    if (InRange(v, 401, 403)) return Offset(PT::VQPfNPCStaffBusser1, v - 401);
    return PT::None;
}

PT ObjectPoolManager::ItemTypeOfPaymentMethod(DescriptorElement::VQPaymentType type) {
    switch (int(type)) {
        case 101:
            return PT::VQPfUICheckoutCard;
        case 201:
            return PT::VQPfUICheckoutCash;
        default:
            return PT::None;
    }
}

PT ObjectPoolManager::ItemTypeOfCustomerCup(VQInteractableType::VQRecipeType recipe, bool isToGo) {
    // The recipe group picks the cup and isToGo its variant; a recipe in none of the three groups
    // gives None.
    if (VQInteractableType::IsRecipeTypeCoffee(recipe))
        return isToGo ? PT::VQPfCustomerCupCoffeeToGo : PT::VQPfCustomerCupCoffee;
    if (VQInteractableType::IsRecipeTypeJuice(recipe))
        return isToGo ? PT::VQPfCustomerCupJuiceToGo : PT::VQPfCustomerCupJuice;
    if (VQInteractableType::IsRecipeTypeBlender(recipe)) {
        return isToGo ? PT::VQPfCustomerCupSmoothieToGo : PT::VQPfCustomerCupSmoothie;
    }
    return PT::None;
}

PT ObjectPoolManager::ItemTypeOfBlenderIngredient(VQInteractableType::VQType type) {
    // 10107 is the blender's strawberry here, but ItemTypeOfInteractableItem maps the same number
    // to an inventory item, so the two lookups are not interchangeable.
    switch (int(type)) {
        case 6002:
            return PT::VQPfBlenderMachineIngredientIce;
        case 10107:
            return PT::VQPfBlenderMachineIngredientStrawberry;
        case 10108:
            return PT::VQPfBlenderMachineIngredientMango;
        default:
            return PT::None;
    }
}

PT ObjectPoolManager::ItemTypeOfInteractableItem(VQInteractableType::VQType type) {
    int v = int(type);
    // Numbers with a target of their own are settled in this switch; those that belong to a
    // numbered run pass through the default to the range checks.
    switch (v) {
        case 5001:
            return PT::VQPfCoffeeMachine;
        case 5011:
            return PT::VQPfJuiceMachine;
        case 5021:
            return PT::VQPfBlenderMachine;
        case 10201:
            return PT::VQPfInventoryItemIngredientSoda;
        case 10401:
            return PT::VQPfInventoryItemFoodCroissant;
        case 10501:
            return PT::VQPfInventoryItemFoodDonutChoco;
        case 10601:
            return PT::VQPfInventoryItemFoodWaffle;
        case 10701:
            return PT::VQPfInventoryItemFoodMacaron;
        case 10801:
            return PT::VQPfInventoryItemFoodCookieChocolateChip;
        case 10901:
            return PT::VQPfInventoryItemFoodPieApple;
        case 10902:
            return PT::VQPfInventoryItemFoodPieCherry;
        case 11001:
            return PT::VQPfInventoryItemFoodPudding1;
        case 11002:
            return PT::VQPfInventoryItemFoodPudding2;
        case 11101:
            return PT::VQPfInventoryItemFoodTartFruit;
        case 11201:
            return PT::VQPfInventoryItemFoodSandChoco;
        case 20101:
            return PT::VQPfInventoryItemTumbler;
        case 20201:
            return PT::VQPfInventoryItemMug;
        case 30101:
            return PT::VQPfPlateContainerBeanShelf;
        case 30201:
            return PT::VQPfPlateContainerPastryCase;
        case 30301:
            return PT::VQPfPlateContainerFridgeSmall;
        case 30302:
            return PT::VQPfPlateContainerFridgeMedium;
        case 30401:
            return PT::VQPfPlateContainerProductShelf;
        case 30501:
            return PT::VQPfPlateContainerBasket;
        case 40101:
            return PT::VQPfTableTableAnd2Chair;
        case 40102:
            return PT::VQPfTableTableAnd4Chair;
        case 50401:
            return PT::VQPfDecoratorShelfBook;
        case 50402:
            return PT::VQPfDecoratorShelfPlant;
        case 60101:
            return PT::VQPfContainerBoxItemSmall;
        case 60102:
            return PT::VQPfContainerBoxFurnitureSmall;
        default:
            break;
    }
    // 10105 lies 4 past the start of its run and gives the coffee bean's number plus 4; 10109 is
    // past the end and gives None. A type added to a run needs a pool number at the same distance
    // from the run's first member.
    if (InRange(v, 10101, 10108)) return Offset(PT::VQPfInventoryItemIngredientCoffeeBean, v - 10101);
    if (InRange(v, 10301, 10306)) return Offset(PT::VQPfInventoryItemFoodCakeChocolate, v - 10301);
    if (InRange(v, 50201, 50206)) return Offset(PT::VQPfDecoratorPictureSmall1, v - 50201);
    if (InRange(v, 50301, 50306)) return Offset(PT::VQPfDecoratorPlantSmall1, v - 50301);
    return PT::None;
}

}  // namespace cafe
