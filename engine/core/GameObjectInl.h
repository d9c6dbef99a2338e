/*
 * Holds the template bodies that add components to an object and search for them by type. Adding
 * constructs the component, attaches it and hands it to the engine's registration, which may run
 * its callbacks before the caller gets the pointer. Searches test each live component with
 * dynamic_cast, and the child and parent variants repeat that test along the transform hierarchy.
 * The functions declared in detail let these templates reach the engine's internals without
 * including their header.
 */
#pragma once
// Template members of GameObject and Component; included once both classes are complete.
#include <typeinfo>


namespace eng {

namespace detail {
void RegisterComponent(GameObject* go, Component* c, uint8_t hookMask);
GameObject* CreateObjectWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> t);
void RegisterCloner(const std::type_info& type, Component* (*clone)(const Component&));
}  // namespace detail

// Copies through T's copy constructor, so src must really be a T. The caller owns the result; a
// type that cannot be copied yields null.
template <class T>
Component* CloneComponent(const Component& src) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return new T(static_cast<const T&>(src));
    } else {
        return nullptr;
    }
}

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    detail::RegisterCloner(typeid(TTransform), &CloneComponent<TTransform>);
    return detail::CreateObjectWithTransform(std::move(name), parent, std::make_unique<TTransform>());
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
    if (IsDestroyed()) return nullptr;
    // The cloner is keyed by the exact type, since a copy has to be made later from a plain
    // Component reference.
    detail::RegisterCloner(typeid(T), &CloneComponent<T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    // Attach comes before registration because Awake may run inside it and needs _gameObject. T's
    // constructor runs earlier still and has no object yet.
    Attach(std::move(owned));
    detail::RegisterComponent(this, raw, 0xFF);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components) {
        // Destroyed components can stay in the list until their memory is freed, so searches step
        // over them.
        if (c->IsDestroyed()) continue;
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components) {
        if (c->IsDestroyed()) continue;
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    _transform->Walk(
        [&](Transform* t) {
            if (T* c = t->gameObject()->GetComponent<T>()) {
                found = c;
                // Pre-order makes a match on this object win over one on a child.
                return WalkResult::Stop;
            }
            return WalkResult::Continue;
        },
        WalkOptions{.order = WalkOrder::PreOrder, .includeInactive = includeInactive});
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    _transform->Walk(
        [&](Transform* t) {
            for (T* c : t->gameObject()->GetComponents<T>()) out.push_back(c);
            return WalkResult::Continue;
        },
        WalkOptions{.order = WalkOrder::PreOrder, .includeInactive = includeInactive});
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = _transform; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        // An inactive object is skipped but the climb goes on: from an inactive child under an
        // active parent, the parent's component is returned.
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    // A component not attached to an object finds nothing instead of failing.
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject ? _gameObject->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace eng
