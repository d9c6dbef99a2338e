/*
 * Keeps one pooled bubble per owner: Place reuses the held one or pops a new one, and Hide returns
 * it and clears the reference.
 */
#include "game/characters/npc/NPCChatBubble.h"

#include "engine/core/Transform.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"

namespace cafe {

VQPfChatDialogRecipe* NPCChatBubble::Place(eng::Ref<VQPfChatDialogRecipe>& held, eng::Transform* owner,
                                           eng::Vector3 offset, Placement how) {
    if (!owner) return nullptr;
    // A bubble still held is reused, so a second showing before the first ends pops no duplicate.
    if (!held) {
        ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
        auto* bubble =
            pool ? pool->PopupObject<VQPfChatDialogRecipe>(VQObjectPoolItemType::VQPfChatDialogRecipe, owner)
                 : nullptr;
        if (!bubble) return nullptr;
        if (how == Placement::LocalOnPop) bubble->transform()->SetLocalPosition(offset);
        held = bubble;
    }
    // A world offset keeps the bubble over a driver's window however the car is turned.
    if (how == Placement::WorldEachShow) held->transform()->SetPosition(owner->position() + offset);
    return held.Get();
}

void NPCChatBubble::Hide(eng::Ref<VQPfChatDialogRecipe>& held) {
    if (VQPfChatDialogRecipe* bubble = held.Get()) bubble->DestroySelf(0, 0);
    // Cleared even when no live bubble was held, so the next Place pops a fresh one.
    held = nullptr;
}

}  // namespace cafe
