/*
 * Each Anim method passes its own number, 11 to 13 by default, to _SetValue. There is no
 * InvokeAnim here, so a Customer_Drive_ request has to be turned into one of these calls by the
 * caller.
 */
#pragma once
// The car driver's animator bridge: the car calls it directly.
#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace cafe {

class VQAnimCustomerCarDriver : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void AnimDriveIdle() { _SetValue(_valDriveIdle); }
    void AnimDriveWaitInLine() { _SetValue(_valDriveWaitInLine); }
    void AnimDrivePassOver() { _SetValue(_valDrivePasssover); }
    static int IdAnimValue();

protected:
    void Awake() override;

private:
    void _SetValue(int v);

    eng::Ref<eng::Animator> _animator;
    int _valDriveIdle = 11;
    int _valDriveWaitInLine = 12;
    int _valDrivePasssover = 13;
};

}  // namespace cafe
