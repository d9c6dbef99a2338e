#pragma once
// Registry of component properties that tree variables can be bound to: (component type name,
// property name) -> getter and optional setter on a Value. A bound variable reads through the
// getter and writes through the setter, so the setter's side effects run on every write.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/bt/VariableTraits.h"
#include "engine/core/Component.h"

namespace eng::bt {

class PropertyRegistry {
public:
    struct Property {
        std::string component;
        std::string name;
        ValueKind kind = ValueKind::None;
        std::type_index valueType = typeid(void);
        std::function<Component*(GameObject&)> find;
        std::function<Value(Component&)> get;
        std::function<void(Component&, const Value&)> set;  // empty for read-only properties
        bool CanWrite() const { return static_cast<bool>(set); }
    };

    // Getter: callable on const C& (a const member function works). Read-only.
    template <class C, class Getter>
    static const Property& Register(std::string component, std::string property, Getter getter) {
        return Add(Make<C>(std::move(component), std::move(property), std::move(getter)));
    }

    // Setter: callable on (C&, V) where V is the getter's value type.
    template <class C, class Getter, class Setter>
    static const Property& Register(std::string component, std::string property, Getter getter,
                                    Setter setter) {
        using V = std::decay_t<std::invoke_result_t<Getter&, const C&>>;
        Property p = Make<C>(std::move(component), std::move(property), std::move(getter));
        p.set = [setter = std::move(setter)](Component& c, const Value& v) mutable {
            std::invoke(setter, static_cast<C&>(c), VariableTraits<V>::FromValue(v));
        };
        return Add(std::move(p));
    }

    static const Property* Find(std::string_view component, std::string_view property);
    static bool HasComponent(std::string_view component);

private:
    template <class C, class Getter>
    static Property Make(std::string component, std::string property, Getter getter) {
        static_assert(std::is_base_of_v<Component, C>, "properties live on components");
        using V = std::decay_t<std::invoke_result_t<Getter&, const C&>>;
        static_assert(VariableTraits<V>::kSupported, "no shared-variable storage for this property type");
        Property p;
        p.component = std::move(component);
        p.name = std::move(property);
        p.kind = VariableTraits<V>::kKind;
        p.valueType = typeid(V);
        p.find = [](GameObject& go) -> Component* { return go.GetComponent<C>(); };
        p.get = [getter = std::move(getter)](Component& c) mutable {
            return VariableTraits<V>::ToValue(std::invoke(getter, static_cast<const C&>(c)));
        };
        return p;
    }
    // A second registration of the same pair replaces the first in place.
    static const Property& Add(Property p);
};

}  // namespace eng::bt
