/*
 * Shows a number over a world point, lets it rise and fade, then returns it to the pool.
 * StartEffect sets the text and colour at once and leaves the rest to _ShowRun, which places the
 * pivot after its wait, then moves the pivot and fades the text with separate tweens.
 */
#include "game/effects/minor/VQPfUIEffectLifeDecreased.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

void VQPfUIEffectLifeDecreased::Awake() {
    if (_pivot.Get() && _text.Get()) StopEffect();
}

void VQPfUIEffectLifeDecreased::SetFontSize(float size) {
    _fontSize = size;
    if (eng::Text* text = _text.Get()) text->SetFontSize(size);
}

void VQPfUIEffectLifeDecreased::StartEffect(eng::Color colour, float decreaseLife, eng::Vector3 positionInWorld) {
    if (eng::Text* text = _text.Get()) {
        text->SetColor(colour);
        text->SetText(eng::Format("{0:0.#}", decreaseLife));
    }
    StartRoutine(_ShowRun(0, positionInWorld));
}

eng::Routine VQPfUIEffectLifeDecreased::_ShowRun(float delay, eng::Vector3 positionInWorld) {
    if (!_pivot.Get()) co_return;
    if (delay > 0) {
        co_await eng::WaitForSeconds{delay};
    } else {
        co_await eng::EndOfFrame{};
    }
    // Looked up again, as the pivot may have been destroyed during the wait.
    eng::RectTransform* pivot = _pivot.Get();
    if (!pivot) co_return;
    pivot->gameObject()->SetActive(false);
    // A leftover rise would pull the pivot away from its new place.
    eng::Tweens::Kill(pivot);
    pivot->SetPosition(MyHelper::WorldToScreenPoint(positionInWorld));
    pivot->gameObject()->SetActive(true);
    // Read after the pivot is placed, since the rise is relative to it: 21.6 units on a screen
    // 1080 high.
    const eng::Vector3 from = pivot->localPosition();
    const float rise = kRiseShare * float(eng::Screen::height());
    eng::Tweens::LocalMove(pivot, from + eng::Vector3{0, rise, 0}, kRiseTime).SetEase(eng::Ease::OutSine);
    if (eng::Text* text = _text.Get()) {
        eng::Tweens::Kill(text);
        text->SetAlpha(1);
        // The delay of 0.3 and the fade of 1.2 seconds end together with the 1.5 second rise;
        // kRunTime leaves 0.1 more before the return.
        eng::Tweens::Fade(text, 0, kFadeTime).SetDelay(kFadeDelay);
    }
    co_await eng::WaitForSeconds{kRunTime};
    _ReturnToPoolOrDestroy();
}

void VQPfUIEffectLifeDecreased::StopEffect() {
    if (eng::RectTransform* pivot = _pivot.Get()) {
        pivot->gameObject()->SetActive(false);
        eng::Tweens::Kill(pivot);
    }
    if (eng::Text* text = _text.Get()) eng::Tweens::Kill(text);
}

void VQPfUIEffectLifeDecreased::CleanupObjectPool() {
    // A pending _ShowRun would otherwise show the pivot again after the cleanup.
    StopAllRoutines();
    StopEffect();
    SetFontSize(DEFAULT_FONT_SIZE);
}

void VQPfUIEffectLifeDecreased::DestroySelf(float /*delay*/, float /*durationEffect*/) { _ReturnToPoolOrDestroy(); }

}  // namespace cafe
