#pragma once
// A scene object: name, active flag, tag, layer, a transform and an ordered list of components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // Creates an active object under `parent` (the active scene's root when null).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Same, with a transform of a derived kind (a UI rect transform, say).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Transform* transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Setting the value it already has does nothing.
    void SetActive(bool value);

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = (layer >= 0 && layer < 32) ? layer : 0; }

    Scene* scene() const;
    // Bumped each time a pool takes the object back, so stale users can tell a recycled object.
    uint32_t visitStamp() const { return _visitStamp; }
    void BumpVisitStamp() { ++_visitStamp; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // First component that is a T (T may be a base class or an interface), in list order.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Pre-order over this object and its descendants.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    size_t componentCount() const { return _components.size(); }
    Component* componentAt(size_t i) const { return i < _components.size() ? _components[i].get() : nullptr; }

    // First active object with this name among the loaded scenes.
    static GameObject* Find(std::string_view name);

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    friend class ObjectCloner;
    friend class SceneManager;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    void DestroyNow() override;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
    uint32_t _visitStamp = 0;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;  // set on roots only; children use their root's
    int32_t _storeIndex = -1;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace eng

#include "engine/core/Transform.h"
#ifdef ENG_TRANSFORM_DEFINED
#include "engine/core/GameObjectInl.h"
#endif
