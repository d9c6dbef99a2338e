/*
 * Converts typed C++ values to and from Value, with the VariableTraits specialisation picked at
 * compile time. A supported type supplies its storage kind, a conversion in each direction and the
 * value a new variable starts with; VariableTypes builds its registrations from these members.
 * Reading a Value of another kind gives the type's zero or null instead of an error. Boxed
 * payloads also carry their type and two function pointers, because the static type is gone once
 * they are stored.
 */
#pragma once
// How a C++ value type maps onto a shared variable's storage: bool, int, float, Vector3, enums
// (stored as int), pointers to engine objects (a weak handle, read back with a checked cast) and
// shared payloads such as lists (boxed, so converting a list aliases it instead of copying).
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/bt/Value.h"

namespace eng::bt {

// Chosen when no specialisation matches. It still defines kSupported, so the static_assert in
// VariableTypes::Register can reject the type with a readable message.
template <class T, class Enable = void>
struct VariableTraits {
    static constexpr bool kSupported = false;
};

template <>
struct VariableTraits<bool> {
    static constexpr bool kSupported = true;
    static constexpr ValueKind kKind = ValueKind::Bool;
    static Value ToValue(bool v) { return Value::FromBool(v); }
    static bool FromValue(const Value& v) { return v.AsBool(); }
    static bool Default() { return false; }
};

template <>
struct VariableTraits<int> {
    static constexpr bool kSupported = true;
    static constexpr ValueKind kKind = ValueKind::Int;
    static Value ToValue(int v) { return Value::FromInt(v); }
    static int FromValue(const Value& v) { return v.AsInt(); }
    static int Default() { return 0; }
};

template <>
struct VariableTraits<float> {
    static constexpr bool kSupported = true;
    static constexpr ValueKind kKind = ValueKind::Float;
    static Value ToValue(float v) { return Value::FromFloat(v); }
    static float FromValue(const Value& v) { return v.AsFloat(); }
    static float Default() { return 0.f; }
};

template <>
struct VariableTraits<Vector3> {
    static constexpr bool kSupported = true;
    static constexpr ValueKind kKind = ValueKind::Vector3;
    static Value ToValue(Vector3 v) { return Value::FromVector3(v); }
    static Vector3 FromValue(const Value& v) { return v.AsVector3(); }
    static Vector3 Default() { return Vector3{0}; }
};

// The number read back is not checked against the enumerators, and the default is 0 even if no
// enumerator has that value.
template <class E>
struct VariableTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr bool kSupported = true;
    static constexpr ValueKind kKind = ValueKind::Int;
    static Value ToValue(E v) { return Value::FromInt(static_cast<int>(v)); }
    static E FromValue(const Value& v) { return static_cast<E>(v.AsInt()); }
    static E Default() { return static_cast<E>(0); }
};

// is_base_of needs U to be complete, so the class's full header must be included wherever its
// pointer is used as a variable type.
template <class U>
struct VariableTraits<U*, std::enable_if_t<std::is_base_of_v<Object, U>>> {
    static constexpr bool kSupported = true;
    static constexpr ValueKind kKind = ValueKind::Object;
    static Value ToValue(U* p) { return Value::FromObject(p); }
    static U* FromValue(const Value& v) {
        Object* o = v.AsObject();
        if constexpr (std::is_same_v<std::remove_cv_t<U>, Object>) {
            return o;
        } else {
            // The handle remembers only Object, so reading a Transform* from a variable that holds
            // another class gives null, not a wrongly typed pointer.
            return dynamic_cast<U*>(o);
        }
    }
    static U* Default() { return nullptr; }
};

namespace detail {
template <class E>
std::string FormatElement(const E& e) {
    if constexpr (std::is_enum_v<E>) {
        return std::to_string(static_cast<long long>(e));
    } else if constexpr (std::is_arithmetic_v<E>) {
        return std::to_string(e);
    } else {
        return "?";
    }
}
template <class U>
std::string FormatPayload(const void* p) {
    // A payload with size() and begin() prints as a list: 1 and 2 give "[1, 2]", an empty one
    // "[]". The cast from void is unchecked, so p must really point to a U.
    if constexpr (requires(const U& u) {
                      u.size();
                      u.begin();
                  }) {
        const U& u = *static_cast<const U*>(p);
        std::string s = "[";
        bool first = true;
        for (const auto& e : u) {
            if (!first) s += ", ";
            first = false;
            s += FormatElement(e);
        }
        return s + "]";
    } else {
        return "<boxed>";
    }
}
}  // namespace detail

template <class U>
struct VariableTraits<std::shared_ptr<U>> {
    static constexpr bool kSupported = true;
    static constexpr ValueKind kKind = ValueKind::Boxed;
    static Value ToValue(const std::shared_ptr<U>& p) {
        BoxedValue b;
        // A shared_ptr<void> cannot take a pointer to const, hence the const cast. Ownership is
        // shared with p, so the payload lives as long as either does.
        b.ptr = std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_cv_t<U>>(p));
        b.type = &typeid(U);
        b.clone = &Clone;
        b.format = &detail::FormatPayload<U>;
        return Value::FromBoxed(std::move(b));
    }
    // Null when the variable holds another payload type.
    static std::shared_ptr<U> FromValue(const Value& v) {
        const BoxedValue* b = v.AsBoxed();
        // The type must match before the cast below, since casting from void checks nothing.
        if (!b || !b->ptr || !b->type || *b->type != typeid(U)) return nullptr;
        return std::static_pointer_cast<U>(b->ptr);
    }
    // A new variable starts with a new empty payload, never null.
    static std::shared_ptr<U> Default() { return std::make_shared<std::remove_cv_t<U>>(); }

private:
    // Copies through U's copy constructor, so U must be copyable; pointers inside the payload
    // still refer to the same objects.
    static std::shared_ptr<void> Clone(const void* p) {
        return std::make_shared<std::remove_cv_t<U>>(*static_cast<const U*>(p));
    }
};

}  // namespace eng::bt
