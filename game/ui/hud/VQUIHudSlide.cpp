/*
 * Moves a rectangle between two local positions and switches its content on before showing and off
 * after hiding. Setup has to succeed first, since Show and Hide do nothing without both
 * references. isShow flips when a move starts, so it records the last direction asked for, not the
 * arrival.
 */
#include "game/ui/hud/VQUIHudSlide.h"

#include "engine/tween/Tween.h"

namespace cafe {

void VQUIHudSlide::SetWidth(float width) {
    posShow = {0, 0, 0};
    // A width of 512 puts the hidden panel at x = -512.
    posHide = {-width, 0, 0};
}

bool VQUIHudSlide::Setup(eng::Transform* panel, eng::Ref<eng::RectTransform>& rectTransform, eng::Transform* pivot,
                         float durationShowHide, float width) {
    if (!rectTransform) rectTransform = eng::RectTransform::Of(panel);
    if (!rectTransform || !pivot) return false;
    this->pivot = pivot->gameObject();
    rect = rectTransform;
    duration = durationShowHide;
    SetWidth(width);
    return true;
}

void VQUIHudSlide::Show(bool withEffect) {
    eng::RectTransform* rt = rect.Get();
    if (!pivot || !rt || isShow) return;
    pivot->SetActive(true);
    // Stops a hide still under way, whose completion would otherwise switch the content off again.
    eng::Tweens::Kill(rt);
    isShow = true;
    if (withEffect)
        eng::Tweens::LocalMove(rt, posShow, duration).SetEase(eng::Ease::OutBack);
    else
        rt->SetLocalPosition(posShow);
}

void VQUIHudSlide::Hide(bool withEffect, bool forceHide) {
    eng::RectTransform* rt = rect.Get();
    if (!pivot || !rt || (!isShow && !forceHide)) return;
    eng::Tweens::Kill(rt);
    isShow = false;
    if (withEffect) {
        // The callback holds its own reference, so it does not depend on this struct when the move
        // ends.
        eng::Ref<eng::GameObject> content = pivot;
        eng::Tweens::LocalMove(rt, posHide, duration).SetEase(eng::Ease::InBack).OnComplete([content] {
            if (eng::GameObject* go = content.Get()) go->SetActive(false);
        });
    } else {
        pivot->SetActive(false);
        rt->SetLocalPosition(posHide);
    }
}

void VQUIHudSlide::Kill() {
    if (eng::RectTransform* rt = rect.Get()) eng::Tweens::Kill(rt);
}

}  // namespace cafe
