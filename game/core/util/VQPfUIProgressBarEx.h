#pragma once
// Fill bar of the HUD, the aim hold, the loading screen and the skin-event panels: a filled image
// that jumps to a value or eases toward it (1 - e^(-12 dt) a frame, snapping within 0.01), with an
// optional second fill, a custom icon and three optional labels.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/util/SceneBehaviourProperty.h"

namespace cafe {

class VQGradientColorItem;

class VQPfUIProgressBarEx : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kDampening = 12.f;
    static constexpr float kSnap = 0.01f;

    void SetValue(float value, bool progressively);
    float GetValue() const { return _value; }
    void SetSecondValue(float value, bool progressively);
    float GetSecondValue() const { return _valueSecond; }
    // What the main fill shows now.
    float DisplayedValue() const;

    void SetCustomText(const std::string& text);
    void SetCustomText2(const std::string& text);
    void SetCustomText3(const std::string& text);
    eng::Image* GetCustomIcon() const { return _customIcon.Get(); }
    void ShowChangeEffect();
    void SetColorFiller(eng::Color color);
    void SetColorFillerToOriginal();
    eng::Color GetOriginalColorOfFiller() const { return _originalFillerColor; }
    void SetColorCustomText(eng::Color color);
    void SetColorCustomTextToOriginal();
    eng::Color GetOriginalColorOfCustomText() const { return _originalCustomTextColor; }

    bool ShowCustomText1() const { return _showCustomText1; }
    void SetShowCustomText1(bool v);
    bool ShowCustomText2() const { return _showCustomText2; }
    void SetShowCustomText2(bool v);
    bool ShowCustomText3() const { return _showCustomText3; }
    void SetShowCustomText3(bool v);

    void ShowObject(bool bShow, bool withEffect) override;
    using SceneBehaviourProperty::ShowObject;
    void ShowProgressBar(bool bShow);
    void SetPositionInWorld(eng::Vector3 worldPoint);
    eng::Vector3 GetCenterPosition() const;
    // Kept for screens that pass their bands; this bar draws none.
    void MakeBackgroundGradient(const std::vector<VQGradientColorItem*>& /*items*/) {}

protected:
    void Awake() override;
    void Update() override;

private:
    void _ApplyCustomTextVisibility();
    static void _Ease(eng::Image* image, float target, bool& flag, float dt);

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::Image> _imageFill;
    eng::Ref<eng::Image> _customIcon;
    eng::Ref<eng::Image> _imageFillSecond;
    eng::Ref<eng::Text> _textCustom, _textCustom2, _textCustom3;
    bool _showCustomText1 = false, _showCustomText2 = false, _showCustomText3 = false;
    bool _updateWithNotScaledTime = false;
    eng::Color _originalFillerColor = eng::Color::White();
    eng::Color _originalCustomTextColor = eng::Color::White();
    float _value = 0, _valueSecond = 0;
    bool _flag = false, _flagSecond = false;
};

}  // namespace cafe
