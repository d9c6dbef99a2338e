/*
 * Shows a text label that drifts by an offset and fades out, then returns to the pool. StartEffect
 * cancels any earlier run and launches one routine, which waits out the delay, starts both tweens
 * and gives the toast back after them. Position, offset and timing are read when the drift begins,
 * so they must be set before that.
 */
#include "game/effects/messages/VQPfUIEffectToastMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/helpers/Define.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

// This offset holds until InitializeObjectPool, which sets half as much.
VQPfUIEffectToastMessage::VQPfUIEffectToastMessage()
    : TextMoveOffset{0, 0.2f * Define::CVUIHeight, 0} {}

void VQPfUIEffectToastMessage::SetMessage(std::string message) {
    _message = std::move(message);
    if (eng::Text* text = _text.Get()) text->SetText(_message);
}

void VQPfUIEffectToastMessage::SetTextColor(eng::Color color) {
    _textColor = color;
    // While the message is empty the colour is only stored, and SetMessage doesn't apply it later,
    // so set the message first.
    if (eng::Text* text = _text.Get(); text && !_message.empty()) text->SetColor(color);
}

void VQPfUIEffectToastMessage::SetFontSize(float size) {
    if (size < 0) return;
    _fontSize = size;
    if (eng::Text* text = _text.Get()) text->SetFontSize(size);
}

void VQPfUIEffectToastMessage::StopEffect() {
    if (eng::Text* text = _text.Get()) {
        // The fade runs on the text and the move on its transform, so each target needs its own
        // kill.
        eng::Tweens::Kill(text);
        eng::Tweens::Kill(text->transform());
    }
}

void VQPfUIEffectToastMessage::StartEffect(float delay) {
    // The old routine must go along with its tweens, or its end would return the toast in the
    // middle of the new run.
    StopAllRoutines();
    StopEffect();
    StartRoutine(_CoroutineShow(delay));
}

eng::Routine VQPfUIEffectToastMessage::_CoroutineShow(float delay) {
    // A delayed toast stays clear until its drift begins.
    if (delay > 0) {
        if (eng::Text* text = _text.Get()) text->SetAlpha(0);
        co_await eng::WaitForSeconds{delay};
    }
    const float t = TextShowingTime;
    if (eng::Text* text = _text.Get()) {
        eng::Transform* label = text->transform();
        // On a screen 1080 high the label starts 54 units up. The raise adds to the current
        // position, so a second run without placing the label again starts from where the last one
        // ended.
        const eng::Vector3 base = label->localPosition() + eng::Vector3{0, kRaiseOfScreen * float(eng::Screen::height()), 0};
        label->SetLocalPosition(base);
        eng::Tweens::LocalMove(label, base + TextMoveOffset, t).SetEase(eng::Ease::OutSine);
        text->SetAlpha(1);
        // The text stays opaque for the first 60 percent: at 2.5 seconds the fade starts at 1.5
        // and ends together with the drift.
        eng::Tweens::Fade(text, 0, 0.4f * t).SetDelay(0.6f * t);
    }
    co_await eng::WaitForSeconds{t + 0.1f};
    DestroySelf(0, 0);
}

void VQPfUIEffectToastMessage::SetPositionInWorld(eng::Vector3 pos) {
    if (eng::Text* text = _text.Get()) text->transform()->SetPosition(MyHelper::WorldToScreenPoint(pos));
}

void VQPfUIEffectToastMessage::SetPositionInScreen(eng::Vector3 pos) {
    eng::Text* text = _text.Get();
    if (!text) return;
    const eng::Vector3 p = MyHelper::ScreenToCVUIPoint(pos, gameObject());
    text->rectTransform()->SetAnchoredPosition({p.x, p.y});
}

void VQPfUIEffectToastMessage::SetPositionInCVUI(eng::Vector3 pos) {
    if (eng::Text* text = _text.Get()) text->transform()->SetLocalPosition(pos);
}

void VQPfUIEffectToastMessage::SetPositionToCenter() {
    SetPositionInScreen(eng::Vector3{0});
}

void VQPfUIEffectToastMessage::InitializeObjectPool() {
    // Must come before the resets below, or a leftover tween would go on moving and fading the
    // label.
    StopEffect();
    if (DefaultFontSize >= 0) SetFontSize(DefaultFontSize);
    _textColor = eng::Color::White();
    _message.clear();
    TextShowingTime = kDefaultShowingTime;
    TextMoveOffset = {0, 0.1f * Define::CVUIHeight, 0};
    if (eng::Text* text = _text.Get()) {
        text->SetText("");
        text->SetColor(eng::Color::White());
        text->transform()->SetLocalPosition(eng::Vector3{0});
    }
}

void VQPfUIEffectToastMessage::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    StopAllRoutines();
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
