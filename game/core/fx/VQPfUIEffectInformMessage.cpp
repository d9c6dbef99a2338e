/*
 * Runs a short notice from request to pool return. The caller sets text, size and timing first,
 * then calls StartEffect, which either rejects the request or starts _CoroutineShow; both ways end
 * in DestroySelf. The time of the last accepted request is static, so all instances share one gap.
 * The coroutine waits for fixed durations beside its tweens, and CleanupObjectPool restores the
 * settings for the next user.
 */
#include "game/core/fx/VQPfUIEffectInformMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace cafe {

void VQPfUIEffectInformMessage::Awake() {
    VQObjectPoolItemBase::Awake();
    if (_posFrom && _imageFrame && _text) _imageFrame->gameObject()->SetActive(false);
}

void VQPfUIEffectInformMessage::SetMessage(std::string message) {
    _message = std::move(message);
    if (eng::Text* text = _text.Get()) {
        text->SetText(_message);
        _FitFrame();
    }
}

// Uses the preferred size of the label, so it has to run after each change of text or font size.
void VQPfUIEffectInformMessage::_FitFrame() {
    eng::Text* text = _text.Get();
    eng::RectTransform* frame = _imageFrame.Get();
    if (!text || !frame) return;
    frame->SetSizeDelta({text->preferredWidth() + kFramePadding.x, text->preferredHeight() + kFramePadding.y});
}

void VQPfUIEffectInformMessage::SetTextColor(eng::Color color) {
    _textColor = color;
    if (eng::Text* text = _text.Get(); text && !_message.empty()) text->SetColor(color);
}

void VQPfUIEffectInformMessage::SetFontSize(float size) {
    if (size < 0) return;
    _fontSize = size;
    if (eng::Text* text = _text.Get()) {
        text->SetFontSize(size);
        _FitFrame();
    }
}

void VQPfUIEffectInformMessage::StartEffect(float /*delay*/) {
    const double now = eng::Time::realtimeSinceStartup();
    // A rejected request does not move the time stamp: after a message at 10.0 s, one at 10.3 s is
    // dropped and one at 10.6 s is shown.
    if (now - _lastShowingTime < kMinGap) {
        DestroySelf(0, 0);
        return;
    }
    _lastShowingTime = now;
    _showing = true;
    StartRoutine(_CoroutineShow());
}

// With the default times the run lasts 0.25 + 1.0 + 1.5 = 2.75 s after the first frame.
eng::Routine VQPfUIEffectInformMessage::_CoroutineShow() {
    StopEffect();
    co_await eng::NextFrame{};
    eng::RectTransform* frame = _imageFrame.Get();
    if (frame) {
        frame->gameObject()->SetActive(true);
        if (eng::RectTransform* from = _posFrom.Get()) frame->SetPosition(from->position());
        frame->SetLocalScale(eng::Vector3{0});
        eng::Tweens::LocalScale(frame, 1.f, kPopDuration).SetEase(eng::Ease::OutBack);
    }
    co_await eng::WaitForSeconds{kPopDuration};
    if (_showingDuration > 0) co_await eng::WaitForSeconds{_showingDuration};
    frame = _imageFrame.Get();
    // The rise starts from the position the frame has now, so it must be read after the hold and
    // not at the start.
    if (frame && _moveUpDuration > 0)
        eng::Tweens::LocalMove(frame, frame->localPosition() + eng::Vector3{0, _moveUpOffset, 0}, _moveUpDuration);
    if (_moveUpDuration > 0) co_await eng::WaitForSeconds{_moveUpDuration};
    DestroySelf(0, 0);
}

void VQPfUIEffectInformMessage::StopEffect() {
    if (eng::RectTransform* frame = _imageFrame.Get()) eng::Tweens::Kill(frame);
}

void VQPfUIEffectInformMessage::CleanupObjectPool() {
    StopEffect();
    _showing = false;
    // A negative DefaultFontSize leaves the size as the last caller set it.
    if (DefaultFontSize >= 0) SetFontSize(DefaultFontSize);
    _textColor = eng::Color::White();
    _message.clear();
    _moveUpOffset = kDefaultMoveUpOffset;
    _showingDuration = kDefaultShowingDuration;
    _moveUpDuration = kDefaultMoveUpDuration;
    if (eng::Text* text = _text.Get()) {
        text->SetText("");
        text->SetColor(eng::Color::White());
    }
    if (eng::RectTransform* frame = _imageFrame.Get()) frame->gameObject()->SetActive(false);
}

void VQPfUIEffectInformMessage::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    // CleanupObjectPool kills tweens but not routines, so a waiting show run has to be stopped
    // here.
    StopAllRoutines();
    _showing = false;
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
