/*
 * Drives a mask whose hole shrinks from five times its size onto a target, after which a pointing
 * hand appears. The resting hole scale and hand angles are recorded at awake, and later starts,
 * flips and resets are worked out from them. The stop callback runs from a stop of a started hint
 * and from the teardown hook, while a click on the hole takes its own route and destroys the
 * object directly.
 */
#include "game/director/tutorial/VQPfUITutorialReverseMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace cafe {

// Must read the scale and angles before a tween or flip changes them, since they are the values
// Cleanup goes back to. The sprite is set here only when the hole, the image and both sprites are
// present.
void VQPfUITutorialReverseMask::_MyAwake() {
    if (eng::RectTransform* hole = _tutorialButton.Get()) _holeScale = hole->localScale();
    if (eng::Transform* hand = _imageHandFrame.Get()) _handFrameAngles = hand->localEulerAngles();
    if (_tutorialButton && _imageMask && _spriteMaskCircle && _spriteMaskRectangle) _ApplyMaskSprite();
}

void VQPfUITutorialReverseMask::_MyStart() {
    _ShowHandFrame(false);
}

// The base calls this hook from OnDisable, so switching the object off also ends the shrink and
// runs _onStop.
void VQPfUITutorialReverseMask::_MyOnDestroy() {
    if (eng::RectTransform* hole = _tutorialButton.Get()) eng::Tweens::Kill(hole);
    if (_onStop) _onStop();
}

void VQPfUITutorialReverseMask::StartTutorial(float /*delay*/) {
    if (_started) return;
    _ShowHandFrame(false);
    if (eng::Transform* pivot = _pivot.Get()) pivot->gameObject()->SetActive(true);
    // With a zero delay the base begins within this call. If a delayed start is already waiting,
    // it keeps its own time and only the hole animation is run here.
    if (!_IsPending()) VQTutorialBase::StartTutorial(0.f);
    eng::RectTransform* hole = _tutorialButton.Get();
    if (!hole) return;
    // Ends an earlier shrink first, so two tweens never pull on the same scale.
    eng::Tweens::Kill(hole);
    hole->SetLocalScale(_holeScale * kHoleStartScale);
    // Real time: a mask that freezes the game still shrinks its hole.
    eng::Tweens::LocalScale(hole, _holeScale, kHoleShrinkDuration).SetUpdate(true).OnComplete([this] {
        _ShowHandFrame(true);
    });
}

void VQPfUITutorialReverseMask::StopTutorial() {
    // The base awake calls this on a hint that has not started; the check keeps _onStop from
    // running then.
    if (!_started) return;
    VQTutorialBase::StopTutorial();
    if (_onStop) _onStop();
}

void VQPfUITutorialReverseMask::Cleanup() {
    // Must come before _pauseTime is set at the end: the base reads that flag to decide whether to
    // restore the time scale for the use that is ending.
    VQTutorialBase::Cleanup();
    SetMaskType(VQMaskType::Circle);
    _ShowHandFrame(false);
    if (eng::RectTransform* hole = _tutorialButton.Get()) {
        eng::Tweens::Kill(hole);
        hole->SetLocalScale(_holeScale);
    }
    // Dropped without being called, so the next user of the mask does not inherit the callbacks of
    // the last one.
    _onStop = nullptr;
    OnTutorialButtonClicked = nullptr;
    SetTutorialDescription("");
    SetHandFlipHorizontal(false);
    SetHandFlipVertical(false);
    // As shipped: a mask taken again freezes game time while it runs.
    _pauseTime = true;
}

void VQPfUITutorialReverseMask::SetMaskType(VQMaskType type) {
    _maskType = type;
    _ApplyMaskSprite();
}

void VQPfUITutorialReverseMask::_ApplyMaskSprite() {
    eng::Image* mask = _imageMask.Get();
    if (!mask) return;
    mask->SetSprite(_maskType == VQMaskType::Rectangle ? _spriteMaskRectangle.Get() : _spriteMaskCircle.Get());
}

void VQPfUITutorialReverseMask::_ShowHandFrame(bool show) {
    eng::Transform* hand = _imageHandFrame.Get();
    if (hand && hand->gameObject()->activeSelf() != show) hand->gameObject()->SetActive(show);
}

// Converts the point once, so the hole does not follow a target that moves later. Without a main
// camera it lands on the zero point.
void VQPfUITutorialReverseMask::SetUnmaskPositionInWorld(eng::Vector3 worldPoint) {
    if (eng::RectTransform* hole = _tutorialButton.Get()) hole->SetPosition(CVUIPositionOfWorld(worldPoint));
}

void VQPfUITutorialReverseMask::SetUnmaskPositionInCVUI(eng::Vector3 point) {
    if (eng::RectTransform* hole = _tutorialButton.Get()) hole->SetPosition(point);
}

void VQPfUITutorialReverseMask::SetTutorialDescription(std::string_view text) {
    if (eng::Text* label = _textDescription.Get()) label->SetText(text);
}

void VQPfUITutorialReverseMask::SetUnmaskSize(float width, float height) {
    if (eng::RectTransform* hole = _tutorialButton.Get()) hole->SetSize({width, height});
}

// Adds the half turns to the recorded angles, not the current ones, so repeated flips do not add
// up. Angles of (0, 0, 30) with both flips on give (180, 180, 30).
void VQPfUITutorialReverseMask::_ApplyHandAngles() {
    eng::Transform* hand = _imageHandFrame.Get();
    if (!hand) return;
    eng::Vector3 angles = _handFrameAngles;
    if (_isFlipVertical) angles.x += 180.f;
    if (_isFlipHorizontal) angles.y += 180.f;
    hand->SetLocalEulerAngles(angles);
}

void VQPfUITutorialReverseMask::SetHandFlipHorizontal(bool flip) {
    if (_isFlipHorizontal == flip) return;
    _isFlipHorizontal = flip;
    _ApplyHandAngles();
}

void VQPfUITutorialReverseMask::SetHandFlipVertical(bool flip) {
    if (_isFlipVertical == flip) return;
    _isFlipVertical = flip;
    _ApplyHandAngles();
}

void VQPfUITutorialReverseMask::_OnButtonClicked() {
    // Works on a copy, because the handler may clear or replace the member while it runs, as
    // Cleanup does.
    auto clicked = OnTutorialButtonClicked;
    if (clicked) clicked();
    // The handler may already have destroyed the mask. This path does not go through _EndTutorial,
    // so it does not raise OnExit.
    if (eng::IsAlive(this)) eng::Object::Destroy(gameObject());
}

}  // namespace cafe
