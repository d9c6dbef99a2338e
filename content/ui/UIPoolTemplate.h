#pragma once
// Registers a pooled UI template by item type: the builder makes the root under the parent and
// returns the pool item component, which gets its item type stamped.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

template <>
struct eng::Designer<struct UIPoolStampTag> {
    static void Stamp(cafe::VQObjectPoolItemBase& item, cafe::VQObjectPoolItemType type) { item._objectItemType = type; }
};

namespace cafe::content {

inline void RegisterUIPoolTemplate(VQObjectPoolItemType type,
                                   std::function<VQObjectPoolItemBase*(eng::Transform* parent)> build) {
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(type), [type, build](eng::Transform* parent) {
        VQObjectPoolItemBase* item = build(parent);
        eng::Designer<UIPoolStampTag>::Stamp(*item, type);
        return item->gameObject();
    });
}

}  // namespace cafe::content
