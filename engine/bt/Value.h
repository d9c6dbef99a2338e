#pragma once
// The one storage shape of every shared variable: nothing, a plain value, a weak object handle
// (all object-reference types share it, read back through a checked cast) or a boxed payload
// such as a list that several variables may alias.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng::bt {

enum class ValueKind { None = 0, Bool = 1, Int = 2, Float = 3, Vector3 = 4, Object = 5, Boxed = 6 };

std::string_view ValueKindName(ValueKind kind);

struct BoxedValue {
    std::shared_ptr<void> ptr;
    const std::type_info* type = nullptr;
    // Makes an independent copy of the payload; a graph's default list must not be shared by
    // every tree that starts from it.
    std::shared_ptr<void> (*clone)(const void* payload) = nullptr;
    std::string (*format)(const void* payload) = nullptr;
};

class Value {
public:
    Value() = default;
    static Value FromBool(bool v);
    static Value FromInt(int v);
    static Value FromFloat(float v);
    static Value FromVector3(Vector3 v);
    static Value FromObject(Object* o);
    static Value FromBoxed(BoxedValue b);

    ValueKind kind() const { return ValueKind(_v.index()); }
    bool IsNone() const { return _v.index() == 0; }

    // Each reads its own kind and answers the zero value for any other.
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    Vector3 AsVector3() const;
    Object* AsObject() const;
    const BoxedValue* AsBoxed() const;

    // Boxed payloads are cloned; everything else is copied as is.
    Value DeepCopy() const;
    // Short human text for debug views ("true", "3", "1.5", "(1, 2, 3)", "null", "<list>").
    std::string ToString() const;

private:
    std::variant<std::monostate, bool, int, float, Vector3, Ref<Object>, BoxedValue> _v;
};

}  // namespace eng::bt
