/*
 * Checks that a template exists before instantiating it, so an unknown path gives null without
 * reaching the instantiate call.
 */
#include "game/core/util/UtilInstantiate.h"

#include "engine/core/Templates.h"

namespace cafe {

std::string UtilInstantiate::_PathOf(IntantiateType) {
    return "Prefabs/";
}

eng::GameObject* UtilInstantiate::_CreateObject(std::string_view path, eng::Transform* parent) {
    if (!eng::Templates::Exists(path)) return nullptr;
    return eng::Templates::Instantiate(path, parent);
}

}  // namespace cafe
