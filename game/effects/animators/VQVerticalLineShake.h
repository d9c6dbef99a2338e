#pragma once
// Measures how fast its object moves across the screen plane (x and y) and offers, for a point
// along a hanging line, an offset that trails behind the motion: more the faster it moves.
#include <functional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cafe {

class VQVerticalLineShake : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    enum class VQUpdateMethod { Update = 0, FixedUpdate = 1 };

    // The trailing offset of the point at `position` (0 top, 1 bottom) along the line.
    eng::Vector2 GetShakePosition(float position) const;
    // Runs after every measurement with that step's time.
    std::function<void(float)> OnUpdateVerticalLine;

    float CurrentMoveFactor() const { return _currentMoveFactor; }
    eng::Vector2 CurrentDirection() const { return _currentDirection; }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void _Measure(float dt);

    VQUpdateMethod _updateMethod = VQUpdateMethod::Update;
    eng::AnimationCurve _verticalCurveMin = eng::AnimationCurve::Linear(0, 0, 1, 0);
    eng::AnimationCurve _verticalCurveMax = eng::AnimationCurve::Linear(0, 0, 1, 1);
    float _maxDeltaDistance = 0.05f;
    eng::Vector2 _previousPosition{0};
    float _currentMoveFactor = 0;
    eng::Vector2 _currentDirection{0};
};

}  // namespace cafe
