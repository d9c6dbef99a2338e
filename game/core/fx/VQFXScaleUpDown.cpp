/*
 * Captures the resting scale on awake and runs one scale tween at a time on the object's own
 * transform, which is also the key that stops it.
 */
#include "game/core/fx/VQFXScaleUpDown.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace cafe {

void VQFXScaleUpDown::_MyAwake() { _originalScale = transform()->localScale(); }

void VQFXScaleUpDown::_MyOnDestroy() { eng::Tweens::Kill(transform()); }

float VQFXScaleUpDown::StartFX() {
    eng::Transform* t = transform();
    // The scale captured on awake is used, not the live one, so repeated presses do not add up.
    _scaleFrom = _useCurrentScaleAsStart ? _originalScale : _scaleDown;
    _scaleTo = _scaleUp;
    eng::Tweens::Kill(t);
    t->SetLocalScale(_scaleFrom);
    // Two yoyo loops go up and back: 0.1 s each way makes 0.2 s.
    eng::Tweens::LocalScale(t, _scaleTo, _duration)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(2, eng::LoopType::Yoyo)
        .SetUpdate(true);
    return _duration * 2;
}

void VQFXScaleUpDown::ResetFX() {
    eng::Tweens::Kill(transform());
    transform()->SetLocalScale(_originalScale);
}

void VQFXScaleUpDown::StopFX() { eng::Tweens::Kill(transform()); }

void VQFXScaleUpDown::ResetToOriginal() { transform()->SetLocalScale(_originalScale); }

}  // namespace cafe
