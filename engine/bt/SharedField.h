#pragma once
// Untyped part of a task's shared-variable field. A field references a tree variable, holds a
// local constant (its own nameless variable), or is unset: an unset field reads as "no value"
// and ignores writes, and tasks test for it with IsSet().
#include <memory>
#include <string>

#include "engine/bt/SharedVariable.h"

namespace eng::bt {

class SharedField {
public:
    bool IsSet() const { return _var != nullptr; }
    SharedVariable* variable() const { return _var.get(); }
    // Empty for local constants and unset fields.
    const std::string& VariableName() const;

    void Unset() { _var.reset(); }
    void BindVariable(std::shared_ptr<SharedVariable> v) { _var = std::move(v); }
    // Replaces whatever the field referenced with a new local variable holding `v`.
    void SetLocal(Value v);
    // The stored value, or a None value when unset.
    Value RawValue() const { return _var ? _var->Get() : Value{}; }

protected:
    std::shared_ptr<SharedVariable> _var;
};

}  // namespace eng::bt
