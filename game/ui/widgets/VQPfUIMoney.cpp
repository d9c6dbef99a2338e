/*
 * Keeps a money value, the label that prints it and the scale pulse of its icon in step. SetMoney
 * stores the value and goes through _WriteLabel, which Start and the end of the frame after an
 * enable also use, so the label follows _money unless _updateMoneyManually is set. Awake must
 * record the icon's resting scale first, because both the pulse and the reset in OnEnable start
 * from it.
 */
#include "game/ui/widgets/VQPfUIMoney.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void VQPfUIMoney::Awake() {
    // Without a label and an icon the widget stays not alive, so Start and OnEnable do nothing and
    // the add button is never hooked up.
    if (!_textMoney || !_imgMoneyIcon) return;
    _alive = true;
    _originalMoneyIconScale = _imgMoneyIcon->transform()->localScale();
    if (VQPfUISimpleButton* add = _btnAdd.Get()) {
        // The callback holds a Ref rather than a bare this, so a click that arrives after the
        // widget is gone finds null and is dropped.
        eng::Ref<VQPfUIMoney> self(this);
        add->OnButtonClicked = [self](VQPfUISimpleButton*) {
            if (VQPfUIMoney* m = self.Get()) m->_OnAdd();
        };
    }
}

void VQPfUIMoney::Start() {
    if (_alive) _WriteLabel();
}

void VQPfUIMoney::OnEnable() {
    if (!_alive) return;
    if (eng::Image* icon = _imgMoneyIcon.Get()) {
        // Kill comes before the scale is restored; a pulse cut off by hiding would otherwise go on
        // writing the scale or leave the icon enlarged.
        eng::Tweens::Kill(icon->transform());
        icon->transform()->SetLocalScale(_originalMoneyIconScale);
    }
    StartRoutine(_WriteAtEndOfFrame());
}

void VQPfUIMoney::OnDestroy() {
    if (eng::Image* icon = _imgMoneyIcon.Get()) eng::Tweens::Kill(icon->transform());
}

eng::Routine VQPfUIMoney::_WriteAtEndOfFrame() {
    co_await eng::EndOfFrame{};
    _WriteLabel();
}

void VQPfUIMoney::SetMoney(float money) {
    if (money == _money) return;
    _money = money;
    _WriteLabel();
}

void VQPfUIMoney::_WriteLabel() {
    // In manual mode SetMoney still stores the value, but only SetMoneyText changes the label.
    if (_updateMoneyManually) return;
    if (eng::Text* t = _textMoney.Get()) t->SetText(AfxGlobal::MoneyToString(_money));
}

void VQPfUIMoney::_OnAdd() {
    if (Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxButtonClick();
    OnButtonAdd();
}

void VQPfUIMoney::ShowMoneyEarningEffect() {
    eng::Image* icon = _imgMoneyIcon.Get();
    if (!icon) return;
    eng::Transform* t = icon->transform();
    eng::Tweens::Kill(t);
    // Each pulse restarts from the resting scale, so quick repeats cannot add up. With a resting
    // scale of 1 the icon grows to 1.3 in 0.15 s, and the second Yoyo loop brings it back in
    // another 0.15 s.
    eng::Tweens::LocalScale(t, _originalMoneyIconScale * kPulseScale, kPulseTime)
        .From(_originalMoneyIconScale)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(2, eng::LoopType::Yoyo);
}

void VQPfUIMoney::ShowAddButton(bool show) {
    if (VQPfUISimpleButton* add = _btnAdd.Get()) add->ShowObject(show, false);
}

void VQPfUIMoney::SetMoneyText(const std::string& text) {
    if (eng::Text* t = _textMoney.Get()) t->SetText(text);
}

void VQPfUIMoney::SetCustomText(const std::string& text) {
    if (eng::Text* t = _textCustom.Get()) t->SetText(text);
}

eng::Vector3 VQPfUIMoney::GetMoneyIconPosition() const {
    const eng::Image* icon = _imgMoneyIcon.Get();
    return icon ? icon->transform()->position() : eng::Vector3{0};
}

eng::Vector3 VQPfUIMoney::GetMoneyTextPosition() const {
    // Falls back from the centre marker to the label and then to the widget itself, so a caller
    // gets a usable position even without the optional parts.
    if (const eng::RectTransform* c = _centerTextMoney.Get()) return c->position();
    if (const eng::Text* t = _textMoney.Get()) return t->transform()->position();
    return transform()->position();
}

eng::Vector3 VQPfUIMoney::GetMoneyIcon3DPosition(const eng::Transform* base) const {
    const eng::Image* icon = _imgMoneyIcon.Get();
    if (!icon || !eng::IsAlive(base)) return eng::Vector3{0};
    return MyHelper::CVUIToWorldPoint(icon->rectTransform(), base->position());
}

}  // namespace cafe
