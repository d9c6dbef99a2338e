/*
 * Scrolls a raw image's texture by adding speed times frame time to its UV offset on each update;
 * Awake looks the image up first, as starting without one does nothing.
 */
#include "game/effects/components/VQUIImageEffectTiling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace cafe {

void VQUIImageEffectTiling::Awake() {
    _image = GetComponent<eng::RawImage>();
    if (_image && _autoStart) StartEffect();
}

void VQUIImageEffectTiling::Update() {
    eng::RawImage* image = _image.Get();
    if (!_started || !image) return;
    eng::Rect uv = image->uvRect();
    uv.x += _tilingSpeed.x * eng::Time::deltaTime();
    uv.y += _tilingSpeed.y * eng::Time::deltaTime();
    image->SetUvRect(uv);
}

}  // namespace cafe
