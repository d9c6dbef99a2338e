#pragma once
// Recolours its object's mesh material through designer-given colour segments, in a loop or
// there and back with ping-pong. On game time; needs a mesh renderer on its own object.
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/hub/ObstacleSegmentClock.h"

namespace eng {
class MeshRenderer;
}

namespace cafe {

class ObstacleColorChange : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    struct ColorFrameKey {
        eng::Color from{0, 0, 0, 0};
        eng::Color to{0, 0, 0, 0};
        float duration = 0;
        eng::AnimationCurve pattern;
    };

    void StartColorChange() { _started = true; }
    void StopColorChange() { _started = false; }
    void PauseColorChange() { _started = false; }
    void AddFrame(const ColorFrameKey& frame) { _frame.push_back(frame); }
    void ClearFrames();
    // An all-zero record for an index outside the list.
    ColorFrameKey GetFrame(int index) const;
    int GetFrameCount() const { return int(_frame.size()); }
    bool RemoveFrameKey(int index);

    bool IsPlaying() const { return _started; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool _startAtAwake = true;
    float _delayTime = 0;
    bool _isPingPongLoop = true;
    std::vector<ColorFrameKey> _frame;
    eng::Ref<eng::MeshRenderer> _renederer;

    ObstacleSegmentClock _clock;
    eng::Color _startColor{0, 0, 0, 0};
    eng::Color _endColor{1, 0, 0, 1};
    bool _started = false;
};

}  // namespace cafe
