/*
 * Moves up to two fill images toward target values. SetValue and SetSecondValue clamp a target to
 * 0..1, then either write the image at once or raise a flag that Update works off through _Ease.
 * Awake saves the designer's colours, which the ToOriginal methods put back later. The label
 * switches are kept as fields and applied together, so a label can be missing without upsetting
 * the others.
 */
#include "game/core/util/VQPfUIProgressBarEx.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

namespace {
void SetLabel(eng::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
void ShowLabel(eng::Text* label, bool show) {
    if (label && label->gameObject()->activeSelf() != show) label->gameObject()->SetActive(show);
}
}  // namespace

void VQPfUIProgressBarEx::Awake() {
    // Without a pivot or a main fill the saved colours stay white and the label switches are not
    // applied here.
    if (!_pivot || !_imageFill) return;
    _originalFillerColor = _imageFill->color();
    if (eng::Text* t = _textCustom.Get()) _originalCustomTextColor = t->color();
    _ApplyCustomTextVisibility();
}

void VQPfUIProgressBarEx::SetValue(float value, bool progressively) {
    eng::Image* fill = _imageFill.Get();
    // NaN, infinity or a missing image leaves the last accepted target in place, so GetValue does
    // not change.
    if (!fill || !std::isfinite(value)) return;
    _value = eng::Math::Clamp01(value);
    // A direct write may leave the flag raised by an earlier eased change; the next _Ease then
    // finds no gap and lowers it.
    if (progressively) _flag = true;
    else fill->SetFillAmount(_value);
}

void VQPfUIProgressBarEx::SetSecondValue(float value, bool progressively) {
    eng::Image* fill = _imageFillSecond.Get();
    if (!fill || !std::isfinite(value)) return;
    _valueSecond = eng::Math::Clamp01(value);
    if (progressively) _flagSecond = true;
    else fill->SetFillAmount(_valueSecond);
}

float VQPfUIProgressBarEx::DisplayedValue() const {
    const eng::Image* fill = _imageFill.Get();
    return fill ? fill->fillAmount() : 0.f;
}

void VQPfUIProgressBarEx::_Ease(eng::Image* image, float target, bool& flag, float dt) {
    if (!flag || !image) return;
    float fill = image->fillAmount();
    // The exponential factor makes the speed independent of the frame rate. From 0 toward 1 at 60
    // frames a second, each frame closes about 18% of the gap: 0.181, then 0.330.
    fill += (target - fill) * eng::Math::Clamp01(MyHelper::DampenFactor(kDampening, dt));
    // Easing alone only gets closer and closer; the snap lands on the exact target and ends the
    // work, after about 24 frames in that example.
    if (std::fabs(fill - target) <= kSnap) {
        fill = target;
        flag = false;
    }
    image->SetFillAmount(fill);
}

void VQPfUIProgressBarEx::Update() {
    // Unscaled time keeps the bar moving while game time is paused or slowed.
    const float dt = _updateWithNotScaledTime ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
    _Ease(_imageFill.Get(), _value, _flag, dt);
    _Ease(_imageFillSecond.Get(), _valueSecond, _flagSecond, dt);
}

void VQPfUIProgressBarEx::SetCustomText(const std::string& text) {
    SetLabel(_textCustom.Get(), text);
}
void VQPfUIProgressBarEx::SetCustomText2(const std::string& text) {
    SetLabel(_textCustom2.Get(), text);
}
void VQPfUIProgressBarEx::SetCustomText3(const std::string& text) {
    SetLabel(_textCustom3.Get(), text);
}

void VQPfUIProgressBarEx::ShowChangeEffect() {
    eng::Image* icon = _customIcon.Get();
    if (!icon) return;
    eng::Transform* t = icon->transform();
    // A second call in mid-pulse would otherwise start from an enlarged icon and leave it there.
    // Two yoyo loops go up to 1.2 and back to 1, 0.3 s in all.
    eng::Tweens::Kill(t);
    t->SetLocalScale(eng::Vector3{1});
    eng::Tweens::LocalScale(t, 1.2f, 0.15f).SetEase(eng::Ease::InOutSine).SetLoops(2, eng::LoopType::Yoyo);
}

void VQPfUIProgressBarEx::SetColorFiller(eng::Color color) {
    if (eng::Image* fill = _imageFill.Get()) fill->SetColor(color);
}
void VQPfUIProgressBarEx::SetColorFillerToOriginal() {
    SetColorFiller(_originalFillerColor);
}
void VQPfUIProgressBarEx::SetColorCustomText(eng::Color color) {
    if (eng::Text* t = _textCustom.Get()) t->SetColor(color);
}
void VQPfUIProgressBarEx::SetColorCustomTextToOriginal() {
    SetColorCustomText(_originalCustomTextColor);
}

void VQPfUIProgressBarEx::SetShowCustomText1(bool v) {
    _showCustomText1 = v;
    _ApplyCustomTextVisibility();
}
void VQPfUIProgressBarEx::SetShowCustomText2(bool v) {
    _showCustomText2 = v;
    _ApplyCustomTextVisibility();
}
void VQPfUIProgressBarEx::SetShowCustomText3(bool v) {
    _showCustomText3 = v;
    _ApplyCustomTextVisibility();
}

void VQPfUIProgressBarEx::_ApplyCustomTextVisibility() {
    ShowLabel(_textCustom.Get(), _showCustomText1);
    ShowLabel(_textCustom2.Get(), _showCustomText2);
    ShowLabel(_textCustom3.Get(), _showCustomText3);
}

void VQPfUIProgressBarEx::ShowObject(bool bShow, bool /*withEffect*/) {
    eng::RectTransform* pivot = _pivot.Get();
    if (pivot && pivot->gameObject()->activeSelf() != bShow) pivot->gameObject()->SetActive(bShow);
}

// Acts on the component's own object, while ShowObject acts on the pivot's and does nothing
// without a pivot.
void VQPfUIProgressBarEx::ShowProgressBar(bool bShow) {
    if (gameObject()->activeSelf() != bShow) gameObject()->SetActive(bShow);
}

void VQPfUIProgressBarEx::SetPositionInWorld(eng::Vector3 worldPoint) {
    if (eng::RectTransform* pivot = _pivot.Get()) pivot->SetPosition(MyHelper::WorldToScreenPoint(worldPoint));
}

// Reads the component's own transform, not the pivot that SetPositionInWorld moves.
eng::Vector3 VQPfUIProgressBarEx::GetCenterPosition() const {
    return transform()->position();
}

}  // namespace cafe
