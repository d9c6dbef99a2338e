#pragma once
// Turns its object round the screen normal for as long as it is shown (the waiting spinner's ring).
#include "engine/core/Component.h"

namespace cafe {

class VQUISpinRotation : public eng::Component {
    ENG_DESIGNER_ACCESS;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _secondsPerTurn = 1.2f;
};

}  // namespace cafe
