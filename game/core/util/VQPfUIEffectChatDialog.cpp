/*
 * Runs one speech bubble from its start to its return. SetMessage sizes the pivot around the text,
 * SetPositionInCVUI leaves a position for the next Update, and StartEffect starts a routine that
 * drives one alpha over background, tail and text. That routine ends in DestroySelf, which stops
 * the routines and gives the object back.
 */
#include "game/core/util/VQPfUIEffectChatDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void VQPfUIEffectChatDialog::SetMessage(const std::string& message) {
    _message = message;
    eng::Text* text = _textMessage.Get();
    if (!text) return;
    text->SetText(message);
    if (eng::RectTransform* pivot = _pivot.Get()) {
        // With the default padding, text 100 wide gives 156, so the minimum of 160 wins; text 200
        // wide gives 256. The height has no minimum.
        const float w = std::max(_minWidth, text->preferredWidth() + _padding.x);
        const float h = text->preferredHeight() + _padding.y;
        pivot->SetSizeDelta({w, h});
    }
}

void VQPfUIEffectChatDialog::SetPositionInCVUI(eng::Vector3 positionInUI) {
    _pendingPosition = positionInUI;
    _hasPendingPosition = true;
}

eng::Vector3 VQPfUIEffectChatDialog::SpeakingPoint() const {
    const eng::RectTransform* pivot = _pivot.Get();
    return pivot ? pivot->position() : transform()->position();
}

void VQPfUIEffectChatDialog::Update() {
    if (!_hasPendingPosition) return;
    // Cleared first, so one request places the bubble once; of several requests made before this
    // frame, the last wins.
    _hasPendingPosition = false;
    // A bubble taken from the pool may not have been fitted to the screen by a drawing frame yet.
    if (eng::Canvas* canvas = GetComponentInParent<eng::Canvas>()) canvas->FitToScreen();
    eng::RectTransform* pivot = _pivot.Get();
    (pivot ? static_cast<eng::Transform*>(pivot) : transform())->SetPosition(_pendingPosition);
}

void VQPfUIEffectChatDialog::InitializeObjectPool() {
    _showing = false;
    _SetAlpha(0);
}

void VQPfUIEffectChatDialog::CleanupObjectPool() {
    StopAllRoutines();
    _showing = false;
    _hasPendingPosition = false;
}

void VQPfUIEffectChatDialog::StartEffect(float delay, std::function<void()> onComplete) {
    StopAllRoutines();
    _showing = true;
    // Hidden before the routine starts, so nothing shows during the delay.
    _SetAlpha(0);
    StartRoutine(_Run(delay, std::move(onComplete)));
}

eng::Routine VQPfUIEffectChatDialog::_Run(float delay, std::function<void()> onComplete) {
    if (delay > 0) co_await eng::WaitForSeconds{delay};
    co_await _Fade(0, 1, kFadeIn);
    co_await eng::WaitForSeconds{kHold};
    co_await _Fade(1, 0, kFadeOut);
    // Lowered before the callback, which therefore finds IsShowing() false while the bubble is
    // still out of the pool.
    _showing = false;
    if (onComplete) onComplete();
    co_await eng::WaitForSeconds{kReturnDelay};
    DestroySelf(0, 0);
}

eng::Routine VQPfUIEffectChatDialog::_Fade(float from, float to, float duration) {
    float t = 0;
    _SetAlpha(from);
    while (t < duration) {
        co_await eng::NextFrame{};
        t += eng::Time::deltaTime();
        // The cap keeps a long last frame from overshooting: a 0.1 s fade in with 0.04 s frames
        // gives 0.4, 0.8, then 1 at t = 0.12.
        _SetAlpha(from + (to - from) * std::min(1.f, t / duration));
    }
}

void VQPfUIEffectChatDialog::_SetAlpha(float a) {
    if (eng::Image* bg = _imageBackground.Get()) bg->SetAlpha(a);
    if (eng::Image* tail = _imageTail.Get()) tail->SetAlpha(a);
    if (eng::Text* text = _textMessage.Get()) text->SetAlpha(a);
}

void VQPfUIEffectChatDialog::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    StopAllRoutines();
    _showing = false;
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
