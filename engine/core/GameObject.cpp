/*
 * Creates scene objects, switches them on and off, finds them by name and destroys them. The
 * engine's store owns the objects, while transforms and scene root lists hold plain pointers to
 * them. Creation puts an object in the store, links it under a parent or a scene, and only then
 * registers its transform, because registering may run callbacks at once. Destruction runs the
 * callbacks first, then unlinks the subtree and moves ownership from the store to the graveyard,
 * so pointers still held by callers up the stack stay valid until the graveyard is emptied.
 */
#include "engine/core/GameObject.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/EngineImpl.h"
#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWith<Transform>(std::move(name), parent);
}

Scene* GameObject::scene() const {
    // Only a root carries _scene, so climb to the topmost transform and read it there.
    const Transform* t = _transform;
    while (t && t->parent()) t = t->parent();
    return t ? t->gameObject()->_scene : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->_gameObject = this;
    _components.push_back(std::move(c));
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value || IsDestroyed()) return;
    _activeSelf = value;
    const Transform* p = _transform->parent();
    const bool parentActive = p ? p->gameObject()->activeInHierarchy() : true;
    // Under an inactive parent only the own flag changes. The cascade reads that flag later, when
    // the parent itself is switched on.
    if (!parentActive) return;
    if (value) {
        detail::ActivateSubtree(this);
    } else {
        detail::DeactivateSubtree(this);
    }
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    detail::ForEachLoadedObject(
        [&](GameObject* go) {
            // Returning false ends the walk over the scenes, so the first match wins when names
            // repeat.
            if (go->name() == name) {
                found = go;
                return false;
            }
            return true;
        },
        false);
    return found;
}

void GameObject::DestroyNow() {
    if (IsDestroyed() || _destroying) return;
    auto& I = detail::Impl();
    std::vector<GameObject*> objs;
    _transform->Walk([&](Transform* t) {
        objs.push_back(t->gameObject());
        return WalkResult::Continue;
    });
    // Mark the whole subtree before any callback runs, so that an OnDisable or OnDestroy that
    // destroys one of these objects again returns at the top.
    for (GameObject* o : objs) o->_destroying = true;
    // Disable, then destroy, each in pre-order, inside this call.
    for (GameObject* o : objs) {
        // Callbacks may add components and reallocate _components, so iterate over a copy of the
        // pointers.
        std::vector<Component*> comps;
        for (auto& c : o->_components) comps.push_back(c.get());
        for (Component* c : comps) {
            if (c->IsDestroyed()) continue;
            if (c->_activeAndEnabled) detail::DisableComponent(c);
            c->StopAllRoutines();
        }
    }
    for (GameObject* o : objs) {
        std::vector<Component*> comps;
        for (auto& c : o->_components) comps.push_back(c.get());
        for (Component* c : comps) {
            if (c->IsDestroyed()) continue;
            // A component whose Awake never ran, on an object that was never active for instance,
            // gets no OnDestroy either.
            if (c->_awoken) c->OnDestroy();
            c->StopAllRoutines();
        }
    }
    // Detach the root of the dead subtree from the living hierarchy.
    if (Transform* p = _transform->_parent) {
        p->RemoveChild(_transform);
        _transform->_parent = nullptr;
    } else {
        I.RemoveRoot(this);
    }
    // The callbacks may have changed the hierarchy, so collect again what hangs under the root
    // now.
    objs.clear();
    _transform->Walk([&](Transform* t) {
        objs.push_back(t->gameObject());
        return WalkResult::Continue;
    });
    for (GameObject* o : objs) {
        o->_activeInHierarchy = false;
        for (auto& c : o->_components) {
            c->_activeAndEnabled = false;
            c->MarkDestroyed();
            // CompactLists uses this to take the component out of the update lists before its
            // memory goes.
            I.destroyedComponents.push_back(c.get());
        }
        o->MarkDestroyed();
        // Memory goes at the end of the frame.
        const int32_t idx = o->_storeIndex;
        if (idx >= 0 && idx < int32_t(I.store.size()) && I.store[idx].get() == o) {
            std::unique_ptr<GameObject> owned = std::move(I.store[idx]);
            // Fill the gap with the last entry instead of shifting the rest. With 5 objects and
            // idx 1, the object from slot 4 moves to slot 1 and its _storeIndex becomes 1.
            if (idx != int32_t(I.store.size()) - 1) {
                I.store[idx] = std::move(I.store.back());
                I.store[idx]->_storeIndex = idx;
            }
            I.store.pop_back();
            o->_storeIndex = -1;
            I.graveyard.push_back(std::move(owned));
        }
    }
}

namespace detail {

std::unordered_map<std::type_index, Component* (*)(const Component&)>& Cloners() {
    static std::unordered_map<std::type_index, Component* (*)(const Component&)> m;
    return m;
}

void RegisterCloner(const std::type_info& type, Component* (*clone)(const Component&)) {
    // The first registration for a type stays, so calling this on each AddComponent is harmless.
    Cloners().try_emplace(std::type_index(type), clone);
}

GameObject* CreateObjectWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> t) {
    return Engine::Impl::CreateObjectWithTransform(std::move(name), parent, std::move(t));
}

}  // namespace detail

GameObject* Engine::Impl::CreateObjectWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> t) {
    auto& I = detail::Impl();
    // A destroyed parent counts as none, and the object becomes a root of the active scene.
    if (parent && parent->IsDestroyed()) parent = nullptr;
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->_storeIndex = int32_t(I.store.size());
    I.store.push_back(std::move(owned));
    Transform* tr = t.get();
    go->Attach(std::move(t));
    go->_transform = tr;
    if (parent) {
        tr->_parent = parent;
        parent->_children.push_back(tr);
        // RegisterComponent reads this flag to decide whether Awake runs now, so it must be set
        // before that call.
        go->_activeInHierarchy = parent->gameObject()->activeInHierarchy();
    } else {
        I.AddRoot(go, I.EnsureActiveScene());
        go->_activeInHierarchy = true;
    }
    NoteCreated(go);
    RegisterComponent(go, tr, 0xFF);
    return go;
}

}  // namespace eng
