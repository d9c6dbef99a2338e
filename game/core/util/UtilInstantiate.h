#pragma once
// Creates objects from their resource paths. Internal use only: never fed paths from the UI,
// debug windows or file content.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace cafe {

class UtilInstantiate {
public:
    enum class IntantiateType : int32_t { PfTest = 0 };

    static std::string _PathOf(IntantiateType type);
    // Null when the template is missing or could not be instantiated.
    static eng::GameObject* _CreateObject(std::string_view path, eng::Transform* parent);

    // The T of the new object; an instance without one is destroyed and null returned.
    template <class T>
    static T* _CreateObject(IntantiateType type, eng::Transform* parent) {
        eng::GameObject* go = _CreateObject(_PathOf(type), parent);
        if (!go) return nullptr;
        if (T* c = go->GetComponent<T>()) return c;
        eng::Object::Destroy(go);
        return nullptr;
    }
};

}  // namespace cafe
