/*
 * Sets a hint text, places its frame by a height ratio and pops the frame in by scale.
 */
#include "game/director/tutorial/VQPfUITutorialDescription.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/helpers/Define.h"

namespace cafe {

void VQPfUITutorialDescription::SetDescription(std::string_view text) {
    if (eng::Text* label = _textDescription.Get()) label->SetText(text);
}

void VQPfUITutorialDescription::SetYPosRatio(float ratio) {
    eng::RectTransform* frame = _posFrame.Get();
    if (!frame) return;
    // Subtracting half the height turns 0..1 into an offset around the middle: at a height of
    // 1000, 0.75 gives 250 and 0 gives -500.
    const float uh = Define::CVUIHeight;
    const eng::Vector2 p = frame->anchoredPosition();
    frame->SetAnchoredPosition({p.x, std::clamp(ratio, 0.f, 1.f) * uh - uh * 0.5f});
}

void VQPfUITutorialDescription::ShowShowupEffect() {
    eng::RectTransform* frame = _posFrame.Get();
    if (!frame) return;
    // A pop-in still running would fight the reset to zero scale, so it is killed first.
    eng::Tweens::Kill(frame);
    frame->SetLocalScale(eng::Vector3{0});
    eng::Tweens::LocalScale(frame, 1.f, kShowUpDuration).SetEase(eng::Ease::OutBack).SetUpdate(true);
}

}  // namespace cafe
