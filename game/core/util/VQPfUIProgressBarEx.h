#pragma once
// Progress bar widget: a filled image that jumps to a value or moves toward it over the
// following frames. The loading scene is its first user; the widget kit builds on it.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace cafe {

class VQPfUIProgressBarEx : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    // Clamped to 0..1; not progressively the fill jumps to it.
    void SetValue(float value, bool progressively);
    float Value() const { return _targetValue; }
    float DisplayedValue() const { return _currentValue; }

protected:
    void Update() override;

private:
    void _Apply();

    eng::Ref<eng::Image> _imgFill;
    float _dampening = 10.f;
    float _targetValue = 0;
    float _currentValue = 0;
};

}  // namespace cafe
