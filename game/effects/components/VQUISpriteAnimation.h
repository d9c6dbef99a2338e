#pragma once
// A flip-book on a UI image: its sprites in turn, one cycle over the set duration, a pause
// before every cycle but the first, for a number of cycles or without end.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace cafe {

class VQUISpriteAnimation : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void StartAnimation();
    // The current sprite stays.
    void StopAnimation() { _started = false; }
    // Still true once the last cycle has played.
    bool IsPlaying() const { return _started; }

    int NextSpriteIndex() const { return _nextSpriteIndex; }

protected:
    void Start() override;
    void Update() override;

private:
    eng::Ref<eng::Image> _imageSprite;
    std::vector<eng::Ref<eng::Sprite>> _sprites;
    int _iteration = 0;
    float _duration = 0.2f;
    float _pauseTimeIteration = 0.3f;
    bool _autoStart = false;
    bool _useUnscaleTime = false;

    bool _started = false;
    int _remainedCount = 0;
    float _timePeriod = 0.01f;
    int _nextSpriteIndex = 0;
    float _elapsedForPause = 0;
    float _elapsed = 0;
};

}  // namespace cafe
