#pragma once
// An on/off icon pair: one object shows while on, the other while off.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace cafe {

class VQUtilObjectOnOff : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    bool IsOn() const { return _isOn; }
    // A value equal to the current one changes nothing, not even objects switched from outside.
    void SetIsOn(bool value);

protected:
    void Awake() override;

private:
    void _Apply();

    eng::Ref<eng::GameObject> _on;
    eng::Ref<eng::GameObject> _off;
    bool _isOn = true;
};

}  // namespace cafe
