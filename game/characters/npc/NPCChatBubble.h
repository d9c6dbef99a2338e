#pragma once
// The pooled recipe or emotion bubble over a walk-in customer or a drive-through driver: popped
// once, shown for a few seconds, and forgotten by its owner when it goes back to the pool.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/characters/customer/VQPfChatDialogRecipe.h"

namespace eng {
class Transform;
}

namespace cafe {

class NPCChatBubble {
public:
    static constexpr float kSeconds = 3.f;

    enum class Placement {
        LocalOnPop,     // at the offset under the owner, set once when popped
        WorldEachShow,  // at the owner's position plus the offset in world axes, at every showing
    };

    // The owner's bubble, popped from the pool under `owner` when it has none; null without a pool.
    static VQPfChatDialogRecipe* Place(eng::Ref<VQPfChatDialogRecipe>& held, eng::Transform* owner,
                                       eng::Vector3 offset, Placement how);
    // Back to the pool at once, and forgotten.
    static void Hide(eng::Ref<VQPfChatDialogRecipe>& held);

    // Shows `what` (a recipe or an emotion) in `owner`'s bubble, kept in `owner->*held`, which is
    // cleared when the bubble's countdown ends.
    template <class Owner, class What>
    static void Show(Owner* owner, eng::Ref<VQPfChatDialogRecipe> Owner::*held, eng::Vector3 offset,
                     Placement how, What what) {
        VQPfChatDialogRecipe* bubble = Place(owner->*held, owner->transform(), offset, how);
        if (!bubble) return;
        eng::Ref<Owner> self(owner);
        bubble->ShowChatDialogWith(
            what,
            [self, held] {
                if (Owner* o = self.Get()) o->*held = nullptr;
            },
            kSeconds);
    }
};

}  // namespace cafe
