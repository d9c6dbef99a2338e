/*
 * Runs a timer in Update that launches one image per period, moves it along local y while its
 * colour swings between two values, and takes it back when the move ends. Images go round between
 * _pendingImage, those in flight, and _pool, those idle, so new copies are made only when the pool
 * has no live image. Stopping, cleaning up and destruction all bring the images in flight back at
 * once.
 */
#include "game/world/mechanics/VQPfEffectSpriteBeam.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace cafe {

void VQPfEffectSpriteBeam::Awake() {
    if (eng::Image* prefab = _imageBeamPrefab.Get()) prefab->gameObject()->SetActive(false);
}

void VQPfEffectSpriteBeam::OnDestroy() {
    _ReturnAll();
}

void VQPfEffectSpriteBeam::StartEffect() {
    if (_started) return;
    _started = true;
    // The first image leaves on the next frame.
    _elapsed = _imagePeriod;
}

void VQPfEffectSpriteBeam::StopEffect() {
    if (!_started) return;
    Cleanup();
}

void VQPfEffectSpriteBeam::Cleanup() {
    _ReturnAll();
    _started = false;
    _elapsed = 0;
}

void VQPfEffectSpriteBeam::Update() {
    if (!_started) return;
    _elapsed += eng::Time::deltaTime();
    // The timer restarts from zero rather than keeping the remainder, so a frame launches at most
    // one image: with a period of 0.3, a frame of 1 second still sends one.
    if (_elapsed > _imagePeriod) {
        _LaunchImage();
        _elapsed = 0;
    }
}

void VQPfEffectSpriteBeam::_LaunchImage() {
    eng::Image* prefab = _imageBeamPrefab.Get();
    if (!prefab) return;
    eng::Image* image = nullptr;
    // Pooled images may have been destroyed meanwhile; those read as null and are dropped until a
    // live one turns up.
    while (!image && !_pool.empty()) {
        image = _pool.front().Get();
        _pool.pop_front();
    }
    if (!image) {
        eng::GameObject* copy = eng::Instantiate(prefab->gameObject(), prefab->transform()->parent());
        image = copy ? copy->GetComponent<eng::Image>() : nullptr;
        if (!image) return;
    }
    eng::Transform* t = image->transform();
    image->gameObject()->SetActive(true);
    // A reused image still has the offset and the colour it ended with, so its state is reset
    // before the tweens start.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    image->SetColor(_colFadeOutFrom);
    eng::Ref<eng::Image> ref(image);
    eng::Tweens::LocalMove(t, {0, _offsetForImageTo, 0}, _imageMoveDuration)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this, ref] { _ReturnImage(ref.Get()); });
    // This tween loops without end; the completed move is what ends the flight, and _ReturnImage
    // must kill the colour tween.
    eng::Tweens::ColorTo(image, _colFadeOutTo, _fadeDuration)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Yoyo);
    _pendingImage.push_back(ref);
}

void VQPfEffectSpriteBeam::_ReturnImage(eng::Image* image) {
    if (!image) return;
    std::erase_if(_pendingImage, [image](const eng::Ref<eng::Image>& r) { return r.Get() == image || !r; });
    // The move was started on the transform and the colour on the image, so each target needs its
    // own kill.
    eng::Tweens::Kill(image->transform());
    eng::Tweens::Kill(image);
    image->gameObject()->SetActive(false);
    _pool.push_back(image);
}

void VQPfEffectSpriteBeam::_ReturnAll() {
    // The list is moved out first because _ReturnImage erases from _pendingImage, which would
    // invalidate a loop over it.
    auto inFlight = std::move(_pendingImage);
    _pendingImage.clear();
    for (const auto& r : inFlight)
        _ReturnImage(r.Get());
}

}  // namespace cafe
