#pragma once
// Sets a delivery rider's "AnimValue" for idling, walking and picking up a bag.
#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace cafe {

class VQAnimDeliveryMan : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void AnimIdleNormal() { _SetValue(_valIdleNormal); }
    void AnimWalk() { _SetValue(_valWalk); }
    void AnimPickup() { _SetValue(_valPickUp); }

    eng::Animator* Animator() const;

protected:
    void Awake() override;

private:
    void _SetValue(int v);

    eng::Ref<eng::Animator> _animator;
    int _valIdleNormal = 1;
    int _valWalk = 2;
    int _valPickUp = 11;
};

}  // namespace cafe
