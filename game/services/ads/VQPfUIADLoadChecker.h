#pragma once
// Shows a cover over a rewarded-ad offer while no rewarded ad is loaded, and hides it as soon as
// one is. Checks run on unscaled time, so they go on while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Transform;
}

namespace cafe {

class VQPfUIADLoadChecker : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::Transform* Pivot() const { return _pivot.Get(); }

protected:
    void Awake() override;
    void Start() override { _Check(); }
    void Update() override;

private:
    void _Check();

    eng::Ref<eng::Transform> _pivot;
    float _checkingPeriod = 0.1f;
    float _elapsed = 0;
};

}  // namespace cafe
