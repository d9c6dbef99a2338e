/*
 * Fills the template paths that are still empty: an item type gets a bare object with a
 * placeholder component stamped with that type, and the level path gets an object with only the
 * level component. A path that already has a template is left alone, which is why this runs after
 * the other registrations.
 */
#include "content/core/VQPfPoolPlaceholder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/core/flow/VQLevelMapBase.h"
#include "game/core/pool/ObjectPoolItemType.h"

template <>
struct eng::Designer<struct CorePoolTemplateTag> {
    static void Stamp(cafe::VQObjectPoolItemBase& item, cafe::VQObjectPoolItemType type) {
        item._objectItemType = type;
    }
};

namespace cafe::content {

void RegisterCorePrefabs() {
    for (VQObjectPoolItemType type : ObjectPoolItemTypes::All()) {
        if (eng::Templates::Exists(ObjectPoolItemTypes::PathOf(type))) continue;
        // Captures type by value, because the function is kept and called after the loop variable
        // is gone.
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), [type](eng::Transform* parent) {
            auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(type), parent);
            VQObjectPoolItemBase* item = go->AddComponent<VQPfPoolPlaceholder>();
            eng::Designer<CorePoolTemplateTag>::Stamp(*item, type);
            return go;
        });
    }
    if (!eng::Templates::Exists("Levels/Level1")) {
        eng::Templates::Register("Levels/Level1", [](eng::Transform* parent) {
            auto* go = eng::GameObject::Create("Level1", parent);
            go->AddComponent<VQLevelMapBase>();
            return go;
        });
    }
}

}  // namespace cafe::content
