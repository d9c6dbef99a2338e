/*
 * Shows one toast at a time per half second. StartEffect compares the clock with a static time
 * shared by the toasts, then either gives the object back at once or starts a routine that waits
 * and gives it back.
 */
#include "game/core/util/VQPfUIEffectInformMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void VQPfUIEffectInformMessage::SetMessage(std::string message) {
    _message = std::move(message);
    eng::Text* text = _textMessage.Get();
    if (!text) return;
    text->SetText(_message);
    if (eng::RectTransform* pivot = _pivot.Get())
        pivot->SetSizeDelta({text->preferredWidth() + _padding.x, text->preferredHeight() + _padding.y});
}

void VQPfUIEffectInformMessage::InitializeObjectPool() {
    _showing = false;
}

void VQPfUIEffectInformMessage::CleanupObjectPool() {
    StopAllRoutines();
    _showing = false;
}

void VQPfUIEffectInformMessage::StartEffect(float delay) {
    // Real time, so pausing or slowing the game does not stretch the window.
    double now = eng::Time::realtimeSinceStartup();
    if (now - LastShownRealTime < 0.5) {
        DestroySelf(0, 0);
        return;
    }
    // Dropped toasts do not move this time: of starts at 0, 0.3 and 0.6 s, the first and third
    // show.
    LastShownRealTime = now;
    _showing = true;
    StartRoutine(_Run(delay));
}

eng::Routine VQPfUIEffectInformMessage::_Run(float delay) {
    if (delay > 0) co_await eng::WaitForSeconds{delay};
    co_await eng::WaitForSeconds{_showingDuration};
    DestroySelf(0, 0);
}

void VQPfUIEffectInformMessage::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
