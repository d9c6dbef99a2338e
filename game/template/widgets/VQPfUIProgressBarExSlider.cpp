/*
 * Brings a slider to a target between 0 and 1, either at once or over several frames. SetValue
 * stores the clamped target and sets or clears _flag; while the flag is set, Update closes part of
 * the remaining distance each frame and clears it on arrival. The slider is left alone until Awake
 * has found its three references.
 */
#include "game/template/widgets/VQPfUIProgressBarExSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

void VQPfUIProgressBarExSlider::Awake() {
    if (!_pivot || !_textCustom || !_slider) return;
    _alive = true;
    SetShowCustomText(_showCustomText);
}

void VQPfUIProgressBarExSlider::SetValue(float value, bool progressively) {
    _value = std::clamp(value, 0.f, 1.f);
    eng::Slider* slider = _slider.Get();
    if (!_alive || !slider) return;
    if (progressively) {
        _flag = true;
    } else {
        _flag = false;
        slider->SetValue(_value);
    }
}

void VQPfUIProgressBarExSlider::Update() {
    eng::Slider* slider = _slider.Get();
    if (!_alive || !_flag || !slider) return;
    const float factor = std::clamp(MyHelper::DampenFactor(kDampening, eng::Time::deltaTime()), 0.f, 1.f);
    // From 0.2 towards 1 with a factor of 0.25, this frame gives 0.4 and the next 0.55.
    const float now = slider->value() + (_value - slider->value()) * factor;
    // The steps shrink with the distance, so the last stretch is jumped to end on the exact
    // target.
    if (std::fabs(_value - now) <= kSnapDistance) {
        slider->SetValue(_value);
        _flag = false;
    } else {
        slider->SetValue(now);
    }
}

void VQPfUIProgressBarExSlider::SetCustomText(const std::string& text) {
    if (eng::Text* t = _textCustom.Get()) t->SetText(text);
}

void VQPfUIProgressBarExSlider::SetShowCustomText(bool show) {
    _showCustomText = show;
    if (eng::Text* t = _textCustom.Get()) t->gameObject()->SetActive(show);
}

void VQPfUIProgressBarExSlider::ShowProgressBar(bool show) {
    if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
}

void VQPfUIProgressBarExSlider::SetPositionInWorld(eng::Vector3 worldPoint) {
    if (eng::RectTransform* pivot = _pivot.Get()) pivot->SetPosition(MyHelper::WorldToScreenPoint(worldPoint));
}

}  // namespace cafe
