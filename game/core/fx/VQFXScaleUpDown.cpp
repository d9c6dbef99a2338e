#include "game/core/fx/VQFXScaleUpDown.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace cafe {

void VQFXScaleUpDown::Awake() {
    _initialScale = transform()->localScale();
}

void VQFXScaleUpDown::OnDisable() {
    ResetFX();
}

float VQFXScaleUpDown::StartFX() {
    eng::Transform* t = transform();
    eng::Tweens::Kill(t);
    const eng::Vector3 from = _useStartScale ? _startScale : _initialScale;
    t->SetLocalScale(from);
    eng::Tweens::LocalScale(t, from * _upScale, _duration)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(2, eng::LoopType::Yoyo)
        .SetUpdate(true);
    return _duration * 2;
}

void VQFXScaleUpDown::ResetFX() {
    eng::Tweens::Kill(transform());
    transform()->SetLocalScale(_initialScale);
}

}  // namespace cafe
