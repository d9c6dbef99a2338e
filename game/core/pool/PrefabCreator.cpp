/*
 * Instantiates a template under the given parent, treating a destroyed parent like none so that no
 * dead transform reaches the engine.
 */
#include "game/core/pool/PrefabCreator.h"

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace cafe {

eng::GameObject* PrefabCreator::CreatePrefab(const eng::Template* prefab, eng::Transform* parent) {
    if (!prefab) return nullptr;
    return eng::Templates::Instantiate(prefab, eng::IsAlive(parent) ? parent : nullptr);
}

}  // namespace cafe
