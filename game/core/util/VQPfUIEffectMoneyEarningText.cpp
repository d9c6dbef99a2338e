/*
 * Plays one floating text from its start to its return. StartEffect cancels the previous run,
 * writes the label and hides it; _Run then places the text, shows it, starts its tweens and
 * finishes through DestroySelf. Movement goes to the pivot, or to the component's own transform
 * when there is none.
 */
#include "game/core/util/VQPfUIEffectMoneyEarningText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace cafe {

void VQPfUIEffectMoneyEarningText::StartEffect(const std::string& text, eng::Color color,
                                               eng::Vector3 uiPosition, bool moveDown) {
    StopAllRoutines();
    // Stopping the routines does not end a tween: an earlier move would go on pulling the text
    // away from its new place.
    eng::Tweens::Kill(_Mover());
    _text = text;
    _color = color;
    _moveDown = moveDown;
    _showing = true;
    if (eng::Text* label = _textEarning.Get()) {
        label->SetText(text);
        label->SetColor(color);
    }
    // Hidden until it is placed: a text taken from the pool still sits where it last ended.
    _SetAlpha(0);
    StartRoutine(_Run(uiPosition));
}

eng::Transform* VQPfUIEffectMoneyEarningText::_Mover() const {
    if (eng::RectTransform* pivot = _pivot.Get()) return pivot;
    return transform();
}

eng::Routine VQPfUIEffectMoneyEarningText::_Run(eng::Vector3 from) {
    co_await eng::NextFrame{};
    // A canvas just taken from the pool may not have been fitted to the screen by a drawing frame.
    if (eng::Canvas* canvas = GetComponentInParent<eng::Canvas>()) canvas->FitToScreen();
    eng::Transform* mover = _Mover();
    mover->SetPosition(from);
    _SetAlpha(1);
    // A screen 1080 pixels high gives a move of 54 pixels.
    const float distance = kMoveScreenFraction * float(eng::Screen::height());
    const eng::Vector3 to = from + eng::Vector3{0, _moveDown ? -distance : distance, 0};
    eng::Tweens::Move(mover, to, kMoveTime).SetEase(eng::Ease::OutQuad);
    co_await eng::WaitForSeconds{kMoveTime};
    if (eng::Text* label = _textEarning.Get()) eng::Tweens::Fade(label, 0, kFadeTime);
    // The 0.2 s fade runs inside this 0.3 s wait, so it is over about 0.1 s before the text goes
    // back.
    co_await eng::WaitForSeconds{kReturnTime - kMoveTime};
    DestroySelf(0, 0);
}

void VQPfUIEffectMoneyEarningText::_SetAlpha(float a) {
    if (eng::Text* label = _textEarning.Get()) {
        // A fade still running would overwrite the alpha set here on its next step.
        eng::Tweens::Kill(label);
        label->SetAlpha(a);
    }
}

void VQPfUIEffectMoneyEarningText::InitializeObjectPool() {
    _showing = false;
}

void VQPfUIEffectMoneyEarningText::CleanupObjectPool() {
    StopAllRoutines();
    eng::Tweens::Kill(_Mover());
    _SetAlpha(0);
    _showing = false;
}

void VQPfUIEffectMoneyEarningText::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    StopAllRoutines();
    _showing = false;
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
