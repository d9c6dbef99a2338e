#pragma once
// Sends copies of one UI image rising from a point, one after another, each fading as it rises,
// for as long as it runs.
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Image;
}

namespace cafe {

class VQPfEffectSpriteBeam : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void StartEffect();
    void StopEffect();
    // StopEffect without the running check.
    void Cleanup();

    bool IsStarted() const { return _started; }
    size_t PendingImageCount() const { return _pendingImage.size(); }
    size_t IdleImageCount() const { return _pool.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void _LaunchImage();
    void _ReturnImage(eng::Image* image);
    void _ReturnAll();

    eng::Ref<eng::Image> _imageBeamPrefab;
    float _offsetForImageTo = 0.45f;
    float _imagePeriod = 0.3f;
    float _imageMoveDuration = 1;
    float _fadeDuration = 0.25f;
    eng::Color _colFadeOutFrom = eng::Color::White();
    eng::Color _colFadeOutTo = eng::Color::White();
    bool _started = false;
    float _elapsed = 0;
    std::deque<eng::Ref<eng::Image>> _pool;
    std::vector<eng::Ref<eng::Image>> _pendingImage;
};

}  // namespace cafe
