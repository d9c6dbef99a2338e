#pragma once
// One named variable of a running tree (or a task's local constant). When bound to a component
// property of the owner object it holds no value of its own: reads call the getter, writes the
// setter. A read-only binding ignores writes.
#include <string>

#include "engine/bt/PropertyRegistry.h"
#include "engine/bt/Value.h"
#include "engine/core/GameObject.h"

namespace eng::bt {

class SharedVariable {
public:
    SharedVariable(std::string name, ValueKind kind, Value initial)
        : _name(std::move(name)), _kind(kind), _value(std::move(initial)) {}

    const std::string& name() const { return _name; }
    ValueKind kind() const { return _kind; }
    // Local variables of task fields have no name.
    bool IsLocal() const { return _name.empty(); }

    Value Get() const;
    // Ignored when `v` is of another kind than the variable.
    void Set(const Value& v);

    // Until the property's component is found on the owner, the variable keeps its own value.
    void BindProperty(const PropertyRegistry::Property* property, GameObject* owner);
    const PropertyRegistry::Property* binding() const { return _property; }

private:
    Component* BoundComponent() const;

    std::string _name;
    ValueKind _kind;
    Value _value;
    const PropertyRegistry::Property* _property = nullptr;
    Ref<GameObject> _owner;
    mutable Ref<Component> _component;
};

}  // namespace eng::bt
