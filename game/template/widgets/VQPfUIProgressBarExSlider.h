/*
 * Keeps the target apart from what is on screen: GetValue returns _value as soon as it is set,
 * while the slider's own value may lag behind for as long as IsEasing is true.
 */
#pragma once
// A bar that eases a UI slider toward its value on game time, snapping once it is close.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/gradient/VQGradientColorItem.h"

namespace cafe {

class VQPfUIProgressBarExSlider : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kDampening = 12;
    // In slider units, so easing ends within a hundredth of the 0..1 range.
    static constexpr float kSnapDistance = 0.01f;

    void SetValue(float value, bool progressively);
    float GetValue() const { return _value; }
    void SetCustomText(const std::string& text);
    bool ShowCustomText() const { return _showCustomText; }
    void SetShowCustomText(bool show);
    void ShowProgressBar(bool show);
    void SetPositionInWorld(eng::Vector3 worldPoint);
    void MakeBackgroundGradient(const std::vector<VQGradientColorItem>& /*colors*/) {}

    bool IsEasing() const { return _flag; }
    eng::Slider* GetSlider() const { return _slider.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::Slider> _slider;
    eng::Ref<eng::Text> _textCustom;
    bool _showCustomText = false;
    float _value = 0;
    bool _flag = false;
    // Set once Awake has found the pivot, the label and the slider; SetValue and Update check it
    // before they move the slider.
    bool _alive = false;
};

}  // namespace cafe
