/*
 * Sweeps a light image across a masked button again and again. Awake sizes the light and works out
 * its start and end points, StartEffect draws a random first delay, and Update counts down the
 * delay and then the time to the next sweep. Each sweep is a tween held in _tween, which is killed
 * on stop, reset, restart and destruction so that it does not go on moving the light.
 */
#include "game/effects/components/VQPfUIButtonShiningEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/RandomGenerator.h"

namespace cafe {

void VQPfUIButtonShiningEffect::Awake() {
    if (!_imgShiningLight || !GetComponent<eng::Mask>()) return;
    _maskImage = GetComponent<eng::Image>();
    if (!_maskImage) return;
    auto* mask = dynamic_cast<eng::RectTransform*>(transform());
    auto* light = dynamic_cast<eng::RectTransform*>(_imgShiningLight->transform());
    if (!mask || !light) {
        // Drops the image found above, so a failed setup does not leave it set.
        _maskImage = nullptr;
        return;
    }
    const float height = mask->height();
    const eng::Sprite* sprite = _imgShiningLight->sprite();
    const float aspect =
        sprite && sprite->textureHeight() > 0 ? float(sprite->textureWidth()) / float(sprite->textureHeight()) : 1.f;
    // Fills the mask's height and keeps the texture's proportions: a 100 by 50 texture in a mask
    // 40 high becomes 80 by 40. Without a usable sprite the light is square.
    _shiningLightSize = {height * aspect, height};
    light->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, _shiningLightSize.x);
    light->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, _shiningLightSize.y);
    // Half of both widths puts a centred light just outside the edge: a mask of 200 and a light of
    // 80 give 140, so it travels from -140 to 140.
    const float half = mask->width() * 0.5f + _shiningLightSize.x * 0.5f;
    _shiningLightFrom = {-half, 0, 0};
    _shiningLightTo = {half, 0, 0};
    light->SetLocalPosition(_shiningLightFrom);
    if (_beginAtAwake) StartEffect();
}

void VQPfUIButtonShiningEffect::StartEffect() {
    if (!_Ready()) return;
    _started = true;
    const float lo = _initialDelayRange.x, hi = _initialDelayRange.y;
    // Picks a point within the range: limits 1 and 3 with a random value of 0.5 give 2 seconds.
    _remainedInitialDelay = lo + (hi - lo) * RandomGenerator::Instance().value();
}

// Leaves the light where the sweep broke off; Reset is what moves it back.
void VQPfUIButtonShiningEffect::StopEffect() {
    _started = false;
    _tween.Kill();
}

// Does not stop the effect. With the countdown at zero, a running effect sweeps again on its next
// update unless the initial delay is still pending.
void VQPfUIButtonShiningEffect::Reset() {
    _remainedToNext = 0;
    _tween.Kill();
    if (_Ready()) _imgShiningLight->transform()->SetLocalPosition(_shiningLightFrom);
}

void VQPfUIButtonShiningEffect::SetSourceImageSprite(eng::Sprite* sprite) {
    if (eng::Image* image = _sourceImage.Get()) image->SetSprite(sprite);
}

void VQPfUIButtonShiningEffect::Update() {
    if (!_started || !_Ready()) return;
    const float dt = eng::Time::deltaTime();
    if (_remainedInitialDelay > 0) {
        _remainedInitialDelay -= dt;
        // Once the delay runs out, the same frame goes on to the sweep countdown.
        if (_remainedInitialDelay > 0) return;
    }
    _remainedToNext -= dt;
    if (_remainedToNext > 0) return;
    // The period is the pause between sweeps, so the move time is added: a period of 2 and a move
    // of 0.5 start sweeps about 2.5 seconds apart.
    _remainedToNext = _shiningEffectPeriod + _shiningLightMoveDuration;
    _tween.Kill();
    eng::Transform* light = _imgShiningLight->transform();
    light->SetLocalPosition(_shiningLightFrom);
    _tween = eng::Tweens::LocalMove(light, _shiningLightTo, _shiningLightMoveDuration).SetEase(_movingPattern);
}

void VQPfUIButtonShiningEffect::OnDestroy() { _tween.Kill(); }

}  // namespace cafe
