#pragma once
// Takes a dialog of the player's from the pool by the interface the player talks to it through.
#include "engine/core/Object.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

// The dialog, remembered in `slot`; null (and nothing kept) when the pool has none of that type
// or the item does not speak the interface.
template <class Interface>
Interface* PopupPlayerDialog(VQObjectPoolItemType type, eng::Transform* parent,
                             eng::Ref<VQObjectPoolItemBase>& slot) {
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    VQObjectPoolItemBase* item = pool ? pool->PopupObject<VQObjectPoolItemBase>(type, parent) : nullptr;
    Interface* dialog = item ? item->GetComponent<Interface>() : nullptr;
    if (!dialog) {
        if (item) item->DestroySelf(0.f, 0.f);
        return nullptr;
    }
    slot = item;
    return dialog;
}

}  // namespace cafe
