#pragma once
// Registry of shared-variable types by name. The runtime registers bool, int, float, Vector3,
// Transform and Object; the game adds its own (enums, component references, lists).
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/bt/VariableTraits.h"
#include "engine/bt/VariableType.h"

namespace eng::bt {

class VariableTypes {
public:
    // A second registration of a name keeps the first one.
    template <class T>
    static const VariableType& Register(std::string name,
                                        std::vector<std::pair<std::string, int>> enumNames = {}) {
        static_assert(VariableTraits<T>::kSupported, "no shared-variable storage for this type");
        VariableType t;
        t.name = std::move(name);
        t.kind = VariableTraits<T>::kKind;
        t.valueType = typeid(T);
        t.makeDefault = [] { return VariableTraits<T>::ToValue(VariableTraits<T>::Default()); };
        t.enumNames = std::move(enumNames);
        return Add(std::move(t));
    }

    // A list of int-like elements held as std::shared_ptr<std::vector<E>>; literals list the
    // elements by the element type's names or numbers.
    template <class E>
    static const VariableType& RegisterList(std::string name, std::string_view elementTypeName) {
        using List = std::shared_ptr<std::vector<E>>;
        VariableType t;
        t.name = std::move(name);
        t.kind = ValueKind::Boxed;
        t.valueType = typeid(List);
        t.makeDefault = [] { return VariableTraits<List>::ToValue(VariableTraits<List>::Default()); };
        const VariableType* element = Find(elementTypeName);
        t.parseBoxed = [element](std::string_view text, Value& out) {
            auto list = std::make_shared<std::vector<E>>();
            if (!ParseElements(element, text,
                               [&](const Value& v) { list->push_back(VariableTraits<E>::FromValue(v)); }))
                return false;
            out = VariableTraits<List>::ToValue(list);
            return true;
        };
        return Add(std::move(t));
    }

    static const VariableType* Find(std::string_view name);
    // The first type registered for this C++ value type.
    static const VariableType* FindByValueType(std::type_index type);
    static const VariableType& Add(VariableType type);
    static std::vector<std::string> Names();

private:
    static bool ParseElements(const VariableType* element, std::string_view text,
                              const std::function<void(const Value&)>& push);
    static void EnsureBuiltins();
};

}  // namespace eng::bt
