/*
 * Gives shared-variable fields their nameless local variables and lets unset fields report an
 * empty name by reference.
 */
#include "engine/bt/SharedField.h"

namespace eng::bt {

const std::string& SharedField::VariableName() const {
    static const std::string kEmpty;
    return _var ? _var->name() : kEmpty;
}

void SharedField::SetLocal(Value v) {
    const ValueKind kind = v.kind();
    _var = std::make_shared<SharedVariable>(std::string{}, kind, std::move(v));
}

}  // namespace eng::bt
