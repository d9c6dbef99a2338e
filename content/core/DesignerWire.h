#pragma once
// Sets the references and values a template wires into a component, the way a designer fills
// them in an editor, as (field, value) pairs:
//     Wire(item, &Item::_pivot, pivot, &Item::_textName, name);
// The member pointers are formed inside a Designer specialisation, which has the access. A field
// that holds a list of handles is filled from a list of plain pointers, replacing what it held.
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace cafe::content {

namespace wire_detail {

template <class T>
struct IsHandleList : std::false_type {};
template <class T>
struct IsHandleList<std::vector<eng::Ref<T>>> : std::true_type {};

template <class Field, class Value>
void WireOne(Field& field, Value&& value) {
    if constexpr (IsHandleList<Field>::value) {
        field.clear();
        field.reserve(value.size());
        for (auto* item : value)
            field.emplace_back(item);
    } else {
        field = std::forward<Value>(value);
    }
}

}  // namespace wire_detail

template <class Target>
void Wire(Target& /*target*/) {}

template <class Target, class Owner, class Field, class Value, class... Rest>
void Wire(Target& target, Field Owner::*field, Value&& value, Rest&&... rest) {
    static_assert(std::is_base_of_v<Owner, Target>, "the field belongs to another class");
    wire_detail::WireOne(target.*field, std::forward<Value>(value));
    Wire(target, std::forward<Rest>(rest)...);
}

}  // namespace cafe::content
