/*
 * Shows a label that slides and then fades, driven by one coroutine. StartEffect fills the label
 * and records what it shows for the getters, then _CoroutineMove places the moving part at the end
 * of the frame, starts both tweens and returns the object when their time is up. _HideAndStop is
 * the common reset for waking, starting, stopping and pooling.
 */
#include "game/core/fx/VQPfUIEffectMoneyEarningText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

void VQPfUIEffectMoneyEarningText::Awake() {
    VQObjectPoolItemBase::Awake();
    if (_pivotMove && _text) _HideAndStop();
}

void VQPfUIEffectMoneyEarningText::OnDestroy() {
    if (eng::RectTransform* part = _pivotMove.Get()) eng::Tweens::Kill(part);
    if (eng::Text* label = _text.Get()) eng::Tweens::Kill(label);
}

// The slide is tied to the moving part and the fade to the label, so both targets are killed.
void VQPfUIEffectMoneyEarningText::_HideAndStop() {
    if (eng::RectTransform* part = _pivotMove.Get()) {
        part->gameObject()->SetActive(false);
        eng::Tweens::Kill(part);
    }
    if (eng::Text* label = _text.Get()) eng::Tweens::Kill(label);
}

void VQPfUIEffectMoneyEarningText::StartEffect(const std::string& strText, eng::Color textColor,
                                               eng::Vector3 posInCVUI, bool moveDown) {
    eng::Text* label = _text.Get();
    if (!label) return;
    label->SetText(strText);
    label->SetColor(textColor);
    _shownText = strText;
    _shownColor = textColor;
    _moveDown = moveDown;
    _showing = true;
    StartRoutine(_CoroutineMove(posInCVUI, moveDown));
}

eng::Routine VQPfUIEffectMoneyEarningText::_CoroutineMove(eng::Vector3 posInCVUI, bool moveDown) {
    if (!_pivotMove) co_return;
    co_await eng::EndOfFrame{};
    eng::RectTransform* part = _pivotMove.Get();
    if (!part) co_return;
    _HideAndStop();
    part->SetPosition(posInCVUI);
    part->gameObject()->SetActive(true);
    // Read after SetPosition, because the slide is a local move and needs the new place in the
    // parent's space.
    const eng::Vector3 from = part->localPosition();
    // The offset scales with the screen: at a height of 1920 the default ratio of -0.05 gives -96,
    // so a loss goes 96 down and a gain, which subtracts it, 96 up.
    const eng::Vector3 offset{_moveOffsetRatio.x * float(eng::Screen::width()),
                              _moveOffsetRatio.y * float(eng::Screen::height()), 0};
    const eng::Vector3 target = moveDown ? from + offset : from - offset;
    if (_durationMove > 0) eng::Tweens::LocalMove(part, target, _durationMove).SetEase(eng::Ease::OutSine);
    if (_durationFadeOut > 0) {
        if (eng::Text* label = _text.Get()) {
            label->SetAlpha(1);
            // Delayed by the slide time, so the text stays opaque until it has stopped. By default
            // the run takes 1.0 + 0.2 + 0.1 = 1.3 s.
            eng::Tweens::Fade(label, 0, _durationFadeOut).SetDelay(_durationMove);
        }
    }
    co_await eng::WaitForSeconds{_durationMove + _durationFadeOut + 0.1f};
    DestroySelf(0, 0);
}

// IsShowing stays true after this; only the return to the pool clears it.
void VQPfUIEffectMoneyEarningText::StopEffect() {
    _HideAndStop();
}

void VQPfUIEffectMoneyEarningText::SetPositionInWorld(eng::Vector3 posInWorld) {
    if (eng::RectTransform* part = _pivotMove.Get()) part->SetPosition(MyHelper::WorldToScreenPoint(posInWorld));
}

void VQPfUIEffectMoneyEarningText::InitializeObjectPool() {
    _HideAndStop();
}

void VQPfUIEffectMoneyEarningText::CleanupObjectPool() {
    _HideAndStop();
    _showing = false;
    if (eng::Text* label = _text.Get()) label->SetText("");
}

void VQPfUIEffectMoneyEarningText::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    StopAllRoutines();
    _showing = false;
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
