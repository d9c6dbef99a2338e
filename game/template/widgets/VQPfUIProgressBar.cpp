/*
 * Draws a value by resizing the gauge image and shifting its centre so that one end stays put.
 * _SetUp has to succeed first: it checks the references, caches the rectangles and the frame size,
 * and sets _awakeCalled, without which _DrawGuage does nothing. A value set earlier is still
 * stored and gets drawn when _SetUp finishes. Record gauges share the placement code, but are
 * measured against the whole frame.
 */
#include "game/template/widgets/VQPfUIProgressBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace cafe {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

void SetAlpha(eng::Graphic* g, float a) {
    if (g) g->SetColor(g->color().WithAlpha(a));
}

}  // namespace

void VQPfUIProgressBar::Awake() {
    if (_SetUp()) SetShowCustomText(_showCustomText);
}

bool VQPfUIProgressBar::_HasRecords() const { return !_imgRecordGuage.empty() && !_imgRecordIndicator.empty(); }

bool VQPfUIProgressBar::_SetUp() {
    if (!_imgBackgroundOutline || !_imgBackgroundInside || !_imgGuage) return false;
    // The record lists come in pairs: both absent, or both of one length with every entry set.
    if (_imgRecordGuage.empty() != _imgRecordIndicator.empty()) return false;
    if (_imgRecordGuage.size() != _imgRecordIndicator.size()) return false;
    // Each pair is checked before the next loop hides anything, so a gap in the lists leaves the
    // marks as they were.
    for (size_t i = 0; i < _imgRecordGuage.size(); ++i)
        if (!_imgRecordGuage[i] || !_imgRecordIndicator[i]) return false;
    // Marks start hidden, and SetRecordSlotCount turns on as many as are wanted.
    for (size_t i = 0; i < _imgRecordGuage.size(); ++i) {
        _imgRecordGuage[i]->gameObject()->SetActive(false);
        _imgRecordIndicator[i]->gameObject()->SetActive(false);
    }
    // The label and the gradient maker are required as well: without either one, set-up fails and
    // the gauge is not drawn.
    if (!_textCustom || !_gradientMaker) return false;
    _rTransfom = eng::RectTransform::Of(transform());
    _rectTBackgroundOutline = _imgBackgroundOutline->rectTransform();
    _rectTBackgroundInside = _imgBackgroundInside->rectTransform();
    _rectTGuage = _imgGuage->rectTransform();
    if (!_rTransfom || !_rectTBackgroundOutline || !_rectTBackgroundInside || !_rectTGuage) return false;

    // The object's own rectangle replaces the initial size here. Redraws use this stored copy and
    // do not read the rectangle again.
    _progressBarSize = _rTransfom->size();
    _rectTBackgroundOutline->SetSizeDelta(_progressBarSize);
    // Has to be set before the call below, since _DrawGuage returns while it is false.
    _awakeCalled = true;
    _DrawGuage();
    return true;
}

void VQPfUIProgressBar::SetValue(float v) {
    _value = Clamp01(v);
    _DrawGuage();
}

eng::Vector2 VQPfUIProgressBar::_GuageFullSize() const {
    eng::Vector2 size = _progressBarSize;
    if (_fitGuageToInside) {
        // Adding works because sizeDelta is taken as a difference from the frame, negative for an
        // inset: a frame 500 wide with a delta of -8 gives a full gauge of 492.
        if (const eng::RectTransform* inside = _rectTBackgroundInside.Get()) size += inside->sizeDelta();
    }
    return size;
}

void VQPfUIProgressBar::_PlaceGuage(eng::RectTransform* rt, eng::Vector2 size, float v) const {
    if (!rt) return;
    if (_barType == BarType::Vertical) {
        rt->SetSizeDelta({size.x, size.y * v});
        // The centre moves down by half the missing length, which keeps the bottom edge fixed for
        // a centred pivot. With size.y 200 and v 0.25 the height is 50 and the centre -75, so the
        // gauge spans -100 to -50.
        rt->SetLocalPosition({0, -(1 - v) * size.y * 0.5f, 0});
    } else {
        rt->SetSizeDelta({size.x * v, size.y});
        // The same shift along x keeps the left edge at -size.x / 2.
        rt->SetLocalPosition({-(1 - v) * size.x * 0.5f, 0, 0});
    }
}

void VQPfUIProgressBar::_DrawGuage() {
    if (!_awakeCalled) return;
    _PlaceGuage(_rectTGuage.Get(), _GuageFullSize(), _value);
    if (_useCustomColorGradient) {
        if (eng::Image* g = _imgGuage.Get()) g->SetColor(_customColorGradient.Evaluate(_value));
    }
}

eng::Vector3 VQPfUIProgressBar::GetLocalPositionOfGuage(float v) {
    // A caller may ask before Awake has run, so set-up is tried here. If it fails early, the
    // answer is based on the size held so far.
    if (!_awakeCalled) _SetUp();
    const eng::Vector2 size = _progressBarSize;
    // Maps 0 to the bottom edge and 1 to the top: for a height of 200, 0.25 gives 50 - 100 = -50.
    if (_barType == BarType::Vertical) return {0, size.y * v - size.y * 0.5f, 0};
    return {size.x * v - size.x * 0.5f, 0, 0};
}

void VQPfUIProgressBar::SetRecordSlotCount(int count) {
    // A count below 1 or above the number of slots is ignored, not clamped.
    if (!_HasRecords() || count < 1 || count > int(_imgRecordGuage.size())) return;
    for (int i = 0; i < count; ++i) {
        if (eng::Image* marker = _imgRecordIndicator[size_t(i)].Get()) marker->gameObject()->SetActive(true);
        // The indicators show in either case, while the record gauges need this switch.
        if (_showRecordGuage) {
            if (eng::Image* g = _imgRecordGuage[size_t(i)].Get()) g->gameObject()->SetActive(true);
        }
    }
}

void VQPfUIProgressBar::SetRecordValue(int recordIndex, float v) {
    if (!_HasRecords() || recordIndex < 0 || recordIndex >= int(_imgRecordGuage.size())) return;
    const size_t i = size_t(recordIndex);
    // Nothing clamps v on this path, so callers keep it within 0..1.
    if (eng::Image* g = _imgRecordGuage[i].Get()) _PlaceGuage(g->rectTransform(), _progressBarSize, v);
    eng::Image* marker = _imgRecordIndicator[i].Get();
    if (!marker) return;
    const eng::Vector3 end = GetLocalPositionOfGuage(v);
    // Only the coordinate along the bar is replaced, so the marker keeps its own offset across it.
    eng::Vector3 p = marker->transform()->localPosition();
    if (_barType == BarType::Vertical)
        p.y = end.y;
    else
        p.x = end.x;
    marker->transform()->SetLocalPosition(p);
}

void VQPfUIProgressBar::SetCustomText(const std::string& text) {
    if (eng::Text* t = _textCustom.Get()) t->SetText(text);
}

void VQPfUIProgressBar::SetShowCustomText(bool show) {
    _showCustomText = show;
    if (eng::Text* t = _textCustom.Get()) t->gameObject()->SetActive(show);
}

void VQPfUIProgressBar::SetPosition(eng::Vector3 localPosition) { transform()->SetLocalPosition(localPosition); }

void VQPfUIProgressBar::SetAlphaValue(float alpha) {
    // The comparison starts from the field's initial 1, so a first call with 1 leaves the images'
    // own opacities alone.
    if (alpha == _alphaValue) return;
    _alphaValue = alpha;
    SetAlpha(_imgBackgroundOutline.Get(), alpha);
    SetAlpha(_imgBackgroundInside.Get(), alpha);
    SetAlpha(_imgGuage.Get(), alpha);
    SetAlpha(_textCustom.Get(), alpha);
    for (auto& g : _imgRecordGuage)
        SetAlpha(g.Get(), alpha);
    for (auto& m : _imgRecordIndicator)
        SetAlpha(m.Get(), alpha);
}

void VQPfUIProgressBar::ShowProgressBar(bool show) { gameObject()->SetActive(show); }

void VQPfUIProgressBar::MakeBackgroundGradient(const std::vector<VQGradientColorItem>& colors) {
    if (VQTextureGradientMakerUIImage* maker = _gradientMaker.Get())
        maker->ApplyGradient(colors, VQTextureGradientMakerBase::VQShaderKind::ShaderSprite,
                             _barType == BarType::Vertical);
}

void VQPfUIProgressBar::RevertBackgroundGradient() {
    if (VQTextureGradientMakerUIImage* maker = _gradientMaker.Get()) maker->Revert();
}

eng::Image* VQPfUIProgressBar::RecordGuage(int i) const {
    return i >= 0 && i < int(_imgRecordGuage.size()) ? _imgRecordGuage[size_t(i)].Get() : nullptr;
}

eng::Image* VQPfUIProgressBar::RecordIndicator(int i) const {
    return i >= 0 && i < int(_imgRecordIndicator.size()) ? _imgRecordIndicator[size_t(i)].Get() : nullptr;
}

}  // namespace cafe
