#include "game/core/util/VQPfUIProgressBarEx.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

void VQPfUIProgressBarEx::SetValue(float value, bool progressively) {
    if (!std::isfinite(value)) return;
    _targetValue = eng::Math::Clamp01(value);
    if (!progressively) {
        _currentValue = _targetValue;
        _Apply();
    }
}

void VQPfUIProgressBarEx::Update() {
    if (_currentValue == _targetValue) return;
    _currentValue +=
        (_targetValue - _currentValue) * MyHelper::DampenFactor(_dampening, eng::Time::unscaledDeltaTime());
    if (std::fabs(_targetValue - _currentValue) < 0.001f) _currentValue = _targetValue;
    _Apply();
}

void VQPfUIProgressBarEx::_Apply() {
    if (eng::Image* fill = _imgFill.Get()) fill->SetFillAmount(_currentValue);
}

}  // namespace cafe
