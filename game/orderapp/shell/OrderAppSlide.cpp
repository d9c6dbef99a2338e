/*
 * Builds the two tweens from the same rest point and offset, so the way out ends where the way in
 * began.
 */
#include "game/orderapp/shell/OrderAppSlide.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

// With a rest y of 0 and an offset y of -2000, the move starts at -2000 and ends at 0.
eng::TweenHandle OrderAppSlide::In(eng::RectTransform* move, eng::Vector3 rest, eng::Vector3 hideOffset, float duration) {
    return eng::Tweens::LocalMove(move, rest, duration).From(rest + hideOffset).SetEase(eng::Ease::OutBack);
}

eng::TweenHandle OrderAppSlide::Out(VQObjectPoolItemBase* app, eng::RectTransform* move, eng::RectTransform* show,
                                    eng::Vector3 rest, eng::Vector3 hideOffset, float duration) {
    eng::Ref<VQObjectPoolItemBase> self(app);
    eng::Ref<eng::RectTransform> shown(show);
    return eng::Tweens::LocalMove(move, rest + hideOffset, duration)
        .SetEase(eng::Ease::InBack)
        .OnComplete([self, shown] {
            VQObjectPoolItemBase* target = self.Get();
            if (!target) return;
            // Off before the app is given back, since ShowDialog refuses to open while this root
            // is active.
            if (eng::RectTransform* s = shown.Get()) s->gameObject()->SetActive(false);
            target->DestroySelf(0, 0);
        });
}

}  // namespace cafe
