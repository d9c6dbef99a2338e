#pragma once
// Instantiates object templates; the typed form destroys an instance that lacks the component.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class Template;
class Transform;
}  // namespace eng

namespace cafe {

class PrefabCreator {
public:
    static eng::GameObject* CreatePrefab(const eng::Template* prefab, eng::Transform* parent);

    template <class T>
    static T* CreatePrefab(const eng::Template* prefab, eng::Transform* parent) {
        if (!prefab) return nullptr;
        eng::GameObject* go = CreatePrefab(prefab, parent);
        if (!go) return nullptr;
        T* c = go->GetComponent<T>();
        if (!c) {
            eng::Object::Destroy(go);
            return nullptr;
        }
        return c;
    }
};

}  // namespace cafe
