/*
 * Scrolls a raw image by moving its UV origin every frame, and can fit the UV height to the screen
 * once in Start. Update rewrites only x and y, so the size set by Start survives.
 */
#include "game/effects/components/VQEffectRawImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace cafe {

void VQEffectRawImage::Awake() {
    if (!_rawImage) _rawImage = GetComponent<eng::RawImage>();
    if (_rawImage) _offsetCurrent = _offsetInitial;
}

void VQEffectRawImage::Start() {
    eng::RawImage* image = _rawImage.Get();
    if (!image || !_applyUVWidth) return;
    const int w = eng::Screen::width(), h = eng::Screen::height();
    eng::Rect uv = image->uvRect();
    uv.width = _baseWidth;
    // Height follows the screen's shape: a base width of 1 on 1920 by 1080 gives 0.5625. A screen
    // width of zero falls back to a square.
    uv.height = w > 0 ? _baseWidth * float(h) / float(w) : _baseWidth;
    image->SetUvRect(uv);
}

void VQEffectRawImage::Update() {
    eng::RawImage* image = _rawImage.Get();
    if (!image || !_applyOffset) return;
    // Speed is in UV units per second, so -0.25 passes one full texture in four seconds.
    _offsetCurrent += _offsetSpeed * eng::Time::deltaTime();
    eng::Rect uv = image->uvRect();
    uv.x = _offsetCurrent.x;
    uv.y = _offsetCurrent.y;
    image->SetUvRect(uv);
}

}  // namespace cafe
