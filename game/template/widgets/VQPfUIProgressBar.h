#pragma once
// A bar drawn by sizing a gauge image inside a frame, horizontal (growing from the left) or
// vertical (growing from the bottom), with optional record marks for earlier results and a
// background colour gradient.
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/gradient/VQGradientColorItem.h"
#include "game/ui/gradient/VQTextureGradientMakerUIImage.h"

namespace cafe {

class VQPfUIProgressBar : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    enum class BarType : int32_t { Horizontal = 0, Vertical = 1 };

    float Value() const { return _value; }
    // Clamped to 0..1; redraws the gauge.
    void SetValue(float v);
    BarType barType() const { return _barType; }
    void SetBarType(BarType /*type*/) {}

    // Local position of the gauge's end for a value, along the bar's axis.
    eng::Vector3 GetLocalPositionOfGuage(float v);
    eng::Vector3 GetLocalPositionOfGuageTop() { return GetLocalPositionOfGuage(_value); }

    void SetRecordSlotCount(int count);
    void SetRecordValue(int recordIndex, float v);

    void SetCustomText(const std::string& text);
    bool ShowCustomText() const { return _showCustomText; }
    void SetShowCustomText(bool show);
    void SetPosition(eng::Vector3 localPosition);
    void SetAlphaValue(float alpha);
    float AlphaValue() const { return _alphaValue; }
    void ShowProgressBar(bool show);

    void MakeBackgroundGradient(const std::vector<VQGradientColorItem>& colors);
    void RevertBackgroundGradient();

    bool IsSetUp() const { return _awakeCalled; }
    eng::Vector2 ProgressBarSize() const { return _progressBarSize; }
    eng::Image* Guage() const { return _imgGuage.Get(); }
    eng::Image* RecordGuage(int i) const;
    eng::Image* RecordIndicator(int i) const;

protected:
    void Awake() override;

private:
    bool _SetUp();
    void _DrawGuage();
    eng::Vector2 _GuageFullSize() const;
    // Size and local position of a gauge of `size` drawn for v.
    void _PlaceGuage(eng::RectTransform* rt, eng::Vector2 size, float v) const;
    bool _HasRecords() const;

    eng::Ref<eng::Image> _imgBackgroundOutline, _imgBackgroundInside, _imgGuage;
    std::vector<eng::Ref<eng::Image>> _imgRecordGuage, _imgRecordIndicator;
    eng::Ref<eng::Text> _textCustom;
    bool _showCustomText = false;
    eng::Ref<VQTextureGradientMakerUIImage> _gradientMaker;
    BarType _barType = BarType::Horizontal;
    bool _useCustomColorGradient = false;
    eng::Gradient _customColorGradient{{{eng::Color{1, 0, 0, 1}, 0}, {eng::Color{0, 1, 0, 1}, 1}}, {{1, 0}, {1, 1}}};
    float _value = 0;
    eng::Vector2 _progressBarSize{100, 500};
    bool _fitGuageToInside = true;
    bool _showRecordGuage = false;
    float _alphaValue = 1;

    eng::Ref<eng::RectTransform> _rectTBackgroundOutline, _rectTBackgroundInside, _rectTGuage, _rTransfom;
    bool _awakeCalled = false;
};

}  // namespace cafe
