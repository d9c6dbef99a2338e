/*
 * Hands out game objects by item type along two routes. A popup first tries to reuse an idle
 * instance and builds one for the pool when none comes back, while a create instantiates the
 * template afresh on each call. The typed front doors turn a domain enum into an item type and
 * then join one of these routes: cities and player characters are created, the others are popped
 * up. Both routes end in a component lookup and yield null when the object or the component cannot
 * be had, so callers must check the result.
 */
#pragma once
// The factory and pool of every spawned object: templates found by item type, idle instances
// kept as inactive children of the pool's own object and handed out oldest first.
#include <deque>
#include <unordered_map>

#include "engine/core/Object.h"
#include "game/core/hub/IGameManager.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/core/pool/PrefabCreator.h"
#include "game/core/pool/ResourceLoader.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class Transform;
}

namespace cafe {

class ObjectPoolManager : public eng::Component, public IGameManager {
public:
    using VQObjectPoolItemType = cafe::VQObjectPoolItemType;

    ManagerStatus status() const override { return _status; }
    // Fills no idle list in advance; it only moves the status on from Shutdown.
    void Initialize() override { _status = ManagerStatus::Started; }
    void Initialize(eng::Transform* /*unused*/) {}

    template <class T>
    T* PopupObject(VQObjectPoolItemType type, eng::Transform* parent);
    void ReturnObject(VQObjectPoolItemBase* o);
    template <class T>
    T* CreateObject(VQObjectPoolItemType type, eng::Transform* parent);

    // A city skips the idle lists, so two calls with the same type build two separate instances.
    template <class T>
    T* CreateCity(DescriptorElement::VQCityType type, eng::Transform* parent) {
        return CreateObject<T>(ItemTypeOfCity(type), parent);
    }
    template <class T>
    T* CreatePlayerCharacter(DescriptorElement::VQCharacterType type, eng::Transform* parent) {
        return CreateObject<T>(ItemTypeOfPlayerCharacter(type), parent);
    }
    template <class T>
    T* PopupCustomer(DescriptorElement::VQCustomerType type, eng::Transform* parent) {
        return PopupObject<T>(ItemTypeOfCustomer(type), parent);
    }
    template <class T>
    T* PopupStaff(DescriptorElement::VQStaffType type, eng::Transform* parent) {
        return PopupObject<T>(ItemTypeOfStaff(type), parent);
    }
    template <class T>
    T* PopupUIPaymentMethod(DescriptorElement::VQPaymentType type, eng::Transform* parent) {
        return PopupObject<T>(ItemTypeOfPaymentMethod(type), parent);
    }
    // The recipe and the to-go flag are folded into a single item type, because the pool is keyed
    // by item type alone.
    template <class T>
    T* PopupCustomerCup(VQInteractableType::VQRecipeType recipe, bool isToGo, eng::Transform* parent) {
        return PopupObject<T>(ItemTypeOfCustomerCup(recipe, isToGo), parent);
    }
    template <class T>
    T* PopupBlenderIngredient(VQInteractableType::VQType type, eng::Transform* parent) {
        return PopupObject<T>(ItemTypeOfBlenderIngredient(type), parent);
    }
    template <class T>
    T* PopupInteractableItem(VQInteractableType::VQType type, eng::Transform* parent) {
        return PopupObject<T>(ItemTypeOfInteractableItem(type), parent);
    }

    // The mappings behind the typed front doors; None for a value they do not map.
    static VQObjectPoolItemType ItemTypeOfCity(DescriptorElement::VQCityType type);
    static VQObjectPoolItemType ItemTypeOfPlayerCharacter(DescriptorElement::VQCharacterType type);
    static VQObjectPoolItemType ItemTypeOfCustomer(DescriptorElement::VQCustomerType type);
    static VQObjectPoolItemType ItemTypeOfStaff(DescriptorElement::VQStaffType type);
    static VQObjectPoolItemType ItemTypeOfPaymentMethod(DescriptorElement::VQPaymentType type);
    static VQObjectPoolItemType ItemTypeOfCustomerCup(VQInteractableType::VQRecipeType recipe, bool isToGo);
    static VQObjectPoolItemType ItemTypeOfBlenderIngredient(VQInteractableType::VQType type);
    static VQObjectPoolItemType ItemTypeOfInteractableItem(VQInteractableType::VQType type);

    static std::string _PathOf(VQObjectPoolItemType type) { return ObjectPoolItemTypes::PathOf(type); }
    size_t IdleCount(VQObjectPoolItemType type) const;

private:
    VQObjectPoolItemBase* _PopupObject(VQObjectPoolItemType type, eng::Transform* parent);
    VQObjectPoolItemBase* _CreateObjectForPool(VQObjectPoolItemType type, eng::Transform* parent);
    void _ReturnObject(VQObjectPoolItemBase* o);

    // Stays at Shutdown until Initialize() runs; the popup and create templates below do not check
    // it.
    ManagerStatus _status = ManagerStatus::Shutdown;
    // Keyed by the item type as an integer. The entries are Refs, which read null once their
    // object is destroyed, so an entry must be resolved and checked before use.
    std::unordered_map<int32_t, std::deque<eng::Ref<VQObjectPoolItemBase>>> _objects;
};

// Reuse comes before creation, so a new instance is built only when the idle lookup gives null. A
// null after both steps means that neither could supply an object.
template <class T>
T* ObjectPoolManager::PopupObject(VQObjectPoolItemType type, eng::Transform* parent) {
    VQObjectPoolItemBase* o = _PopupObject(type, parent);
    if (!o) o = _CreateObjectForPool(type, parent);
    if (!o) return nullptr;
    // The component is looked up on the game object and not cast from the pool item, so T may be a
    // different component that sits beside it.
    T* c = o->gameObject()->template GetComponent<T>();
    // A stamped object without the wanted component goes back to its idle list.
    if (!c) _ReturnObject(o);
    return c;
}

// Works apart from the idle lists and does not stamp the item type on the new object. Unlike
// PopupObject, which keeps an object lacking T for reuse, this route destroys it inside
// CreatePrefab.
template <class T>
T* ObjectPoolManager::CreateObject(VQObjectPoolItemType type, eng::Transform* parent) {
    const eng::Template* prefab = ResourceLoader::Instance().LoadPrefab(_PathOf(type));
    if (!prefab) return nullptr;
    return PrefabCreator::CreatePrefab<T>(prefab, parent);
}

}  // namespace cafe
