#pragma once
// A bobbing arrow pointing at its anchor from one of four sides.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace eng {
class RectTransform;
}

namespace cafe {

class VQPfUITutorialArrowIndicator : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    enum class VQArrowDirection : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    static constexpr float _moveDeltaFrom = 64.f;
    static constexpr float _moveDeltaTo = 16.f;
    static constexpr float _moveDuration = 1.f;
    static constexpr float kStartDelay = 0.05f;

    // Ignored while a start is pending.
    void StartTutorial(VQArrowDirection direction);
    bool IsStarted() const { return _started; }
    VQArrowDirection Direction() const { return _direction; }

    // The near and far offsets and the turn (degrees) of a direction; zero offsets for others.
    struct Placement {
        eng::Vector2 from{0};
        eng::Vector2 to{0};
        float angle = 0.f;
    };
    static Placement PlacementOf(VQArrowDirection direction);

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Reset(); }
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override { _Reset(); }
    void Update() override;

private:
    void _Reset();
    void _Begin();

    eng::Ref<eng::RectTransform> _pivot;
    bool _delayStart = false;
    bool _started = false;
    float _elapsed = 0.f;
    VQArrowDirection _direction = VQArrowDirection::Left;
};

}  // namespace cafe
