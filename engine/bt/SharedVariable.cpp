#include "engine/bt/SharedVariable.h"

namespace eng::bt {

void SharedVariable::BindProperty(const PropertyRegistry::Property* property, GameObject* owner) {
    _property = property;
    _owner = owner;
    _component = nullptr;
}

Component* SharedVariable::BoundComponent() const {
    if (!_property) return nullptr;
    if (Component* c = _component.Get()) return c;
    GameObject* go = _owner.Get();
    if (!go) return nullptr;
    Component* c = _property->find(*go);
    _component = c;
    return c;
}

Value SharedVariable::Get() const {
    if (Component* c = BoundComponent()) return _property->get(*c);
    return _value;
}

void SharedVariable::Set(const Value& v) {
    // A value of another kind would read back as zero through every typed field; refuse it.
    if (_kind != ValueKind::None && v.kind() != _kind) return;
    if (Component* c = BoundComponent()) {
        if (_property->CanWrite()) _property->set(*c, v);
        return;
    }
    _value = v;
}

}  // namespace eng::bt
