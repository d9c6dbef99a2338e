/*
 * Drives one text bubble through a showing. SetMessage fits the frame and places the arrow, the
 * position setters share a routine that moves the pivot a frame later, and StartEffect runs a
 * routine that fades frame, arrow and label together and ends in DestroySelf. Tweens are keyed by
 * those three graphics, so they are killed, faded and made clear as a group. The pool hooks stop
 * leftover work and restore defaults between showings.
 */
#include "game/core/fx/VQPfUIEffectChatDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

void VQPfUIEffectChatDialog::SetMessage(const std::string& message) {
    _message = message;
    _UpdateMessage();
}

void VQPfUIEffectChatDialog::_UpdateMessage() {
    eng::Text* text = _text.Get();
    if (text) text->SetText(_message);
    eng::Image* frame = _imageChatFrame.Get();
    // Needs both parts. With a label of 200 by 50 and padding of 48 by 48 the frame becomes 248 by
    // 98.
    if (frame && text) {
        // The label lays its text out as it is set; its preferred size is the rendered size.
        frame->rectTransform()->SetSizeDelta(
            {text->preferredWidth() + _padding.x, text->preferredHeight() + _padding.y});
    }
    eng::RectTransform* left = _posBottomLeft.Get();
    eng::RectTransform* right = _posBottomRight.Get();
    eng::Image* arrow = _imageChatFrameArrow.Get();
    if (left && right && arrow) {
        // Clamped here only, so the getter still returns the value as it was set. With corners at
        // x -100 and 100, a ratio of 0.25 puts the arrow at -50.
        const float t = std::clamp(_chatArrowPositionRatio, 0.f, 1.f);
        const eng::Vector3 a = left->localPosition();
        const eng::Vector3 b = right->localPosition();
        arrow->transform()->SetLocalPosition(a + (b - a) * t);
    }
}

void VQPfUIEffectChatDialog::SetFontSize(float size) {
    // A negative size is ignored. The frame is fitted in _UpdateMessage and not here, so set the
    // size before the message.
    if (size < 0) return;
    _fontSize = size;
    if (eng::Text* text = _text.Get()) text->SetFontSize(size);
}

void VQPfUIEffectChatDialog::SetTextColor(eng::Color color) {
    _textColor = color;
    if (eng::Text* text = _text.Get()) text->SetColor(color);
}

void VQPfUIEffectChatDialog::SetChatArrowPositionRatio(float ratio) {
    // An unchanged ratio skips the whole refit of text and frame.
    if (ratio == _chatArrowPositionRatio) return;
    _chatArrowPositionRatio = ratio;
    _UpdateMessage();
}

void VQPfUIEffectChatDialog::SetPositionInWorld(eng::Vector3 point) {
    // The point is converted now and not after the frame's wait, so a camera that moves in between
    // does not shift the bubble.
    StartRoutine(_CoroutinePlace(MyHelper::WorldToScreenPoint(point)));
}

void VQPfUIEffectChatDialog::SetPositionInScreen(eng::Vector3 point) {
    StartRoutine(_CoroutinePlace(point));
}

void VQPfUIEffectChatDialog::SetPositionInCVUI(eng::Vector3 point) {
    StartRoutine(_CoroutinePlace(point));
}

void VQPfUIEffectChatDialog::SetPositionToCenter() {
    StartRoutine(_CoroutinePlace(eng::Vector3{0}));
}

eng::Routine VQPfUIEffectChatDialog::_CoroutinePlace(eng::Vector3 worldPosition) {
    co_await eng::NextFrame{};
    // Looked up after the wait, because the pivot may be gone by then.
    eng::RectTransform* pivot = _pivotMove.Get();
    if (!pivot) co_return;
    // A canvas just taken from the pool may not have been fitted to the screen by a drawing frame.
    if (eng::Canvas* canvas = GetComponentInParent<eng::Canvas>()) canvas->FitToScreen();
    pivot->SetPosition(worldPosition);
}

eng::Vector3 VQPfUIEffectChatDialog::SpeakingPoint() const {
    const eng::RectTransform* pivot = _pivotMove.Get();
    return pivot ? pivot->position() : transform()->position();
}

eng::Vector2 VQPfUIEffectChatDialog::GetDialogFrameSize() const {
    const eng::Image* frame = _imageChatFrame.Get();
    if (!frame) return {0, 0};
    const eng::Rect r = frame->rectTransform()->rect();
    return {r.width, r.height};
}

void VQPfUIEffectChatDialog::_KillTweens() {
    if (eng::Image* f = _imageChatFrame.Get()) eng::Tweens::Kill(f);
    if (eng::Image* a = _imageChatFrameArrow.Get()) eng::Tweens::Kill(a);
    if (eng::Text* t = _text.Get()) eng::Tweens::Kill(t);
}

void VQPfUIEffectChatDialog::_SetAlpha(float a) {
    if (eng::Image* f = _imageChatFrame.Get()) f->SetAlpha(a);
    if (eng::Image* arrow = _imageChatFrameArrow.Get()) arrow->SetAlpha(a);
    if (eng::Text* t = _text.Get()) t->SetAlpha(a);
}

void VQPfUIEffectChatDialog::_Fade(float to, float duration) {
    if (eng::Image* f = _imageChatFrame.Get()) eng::Tweens::Fade(f, to, duration);
    if (eng::Image* a = _imageChatFrameArrow.Get()) eng::Tweens::Fade(a, to, duration);
    if (eng::Text* t = _text.Get()) eng::Tweens::Fade(t, to, duration);
}

void VQPfUIEffectChatDialog::StartEffect(float delay, std::function<void()> onComplete) {
    // Set before the delay, so IsShowing is true while the bubble is still invisible.
    _showing = true;
    StartRoutine(_CoroutineShow(delay, std::move(onComplete)));
}

eng::Routine VQPfUIEffectChatDialog::_CoroutineShow(float delay, std::function<void()> onComplete) {
    _KillTweens();
    if (delay > 0) {
        // The graphics must be clear during the wait, or a bubble that was visible would stay on
        // screen until its fade-in.
        if (eng::Text* t = _text.Get()) t->SetAlpha(0);
        eng::Image* frame = _imageChatFrame.Get();
        if (frame) frame->SetAlpha(0);
        // The arrow takes over the frame's colour when there is a frame, so the two match once
        // they fade in.
        if (eng::Image* arrow = _imageChatFrameArrow.Get())
            arrow->SetColor((frame ? frame->color() : arrow->color()).WithAlpha(0));
        co_await eng::WaitForSeconds{delay};
    }
    // Needed again for a start without delay, which skips the block above; the fade-in has to
    // begin at 0.
    _SetAlpha(0);
    _Fade(1, kFadeIn);
    // The hold counts from the start of the fade-in: 1 s with a 0.1 s fade leaves 0.9 s at full
    // strength.
    if (_durationShow > 0) co_await eng::WaitForSeconds{_durationShow};
    // A hold can be as short as 0.01 s, less than the fade-in, so the fade-in may still be running
    // and would work against the fade-out.
    _KillTweens();
    _Fade(0, _durationFadeOut);
    // The extra 0.1 s lets the fade finish first. With the default times and no delay the run
    // takes 1 + 0.5 + 0.1 = 1.6 s.
    co_await eng::WaitForSeconds{_durationFadeOut + 0.1f};
    // Called before the return, so the bubble still counts as showing inside the callback.
    if (onComplete) onComplete();
    DestroySelf(0, 0);
}

void VQPfUIEffectChatDialog::StopEffect() {
    _KillTweens();
}

void VQPfUIEffectChatDialog::InitializeObjectPool() {
    _KillTweens();
    _fontSize = DefaultFontSize;
    _textColor = _defaultTextColor;
    if (eng::Text* t = _text.Get()) {
        t->SetFontSize(_fontSize);
        t->SetColor(_textColor);
    }
    // Clear until its show run fades it in.
    _SetAlpha(0);
}

void VQPfUIEffectChatDialog::CleanupObjectPool() {
    _KillTweens();
    StopAllRoutines();
    _showing = false;
    // The refit is done only when the arrow had been moved from the middle.
    if (_chatArrowPositionRatio != 0.5f) {
        _chatArrowPositionRatio = 0.5f;
        _UpdateMessage();
    }
    _durationShow = 1.f;
}

void VQPfUIEffectChatDialog::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    // Ends pending placements and any second run, so none of them acts on a bubble that is back in
    // the pool. Both parameters are ignored and the return is immediate.
    StopAllRoutines();
    _showing = false;
    _ReturnToPoolOrDestroy();
}

void VQPfUIEffectChatDialog::OnDestroy() {
    _KillTweens();
}

}  // namespace cafe
