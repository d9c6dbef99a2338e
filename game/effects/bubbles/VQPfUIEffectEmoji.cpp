/*
 * Shows one emoji face under a pivot for a limited time, with an optional text bubble, and places
 * it on request. Awake checks the references and lifts _inert only when all are present; face
 * changes and StartEffect do nothing before that. Placement and the timed hiding are routines on
 * the same component, so StartEffect and Cleanup, which stop all routines, also cancel a placement
 * still waiting for its frame. To keep a placement, request it after StartEffect.
 */
#include "game/effects/bubbles/VQPfUIEffectEmoji.h"

#include "game/core/helpers/MyHelper.h"

namespace cafe {

void VQPfUIEffectEmoji::Awake() {
    SceneBehaviourProperty::Awake();
    if (!_pivot || !_moveObject || !_textChatBubble || !_textEmojiText) return;
    // A single entry without its object leaves the whole effect inert, since _inert starts out
    // true and is cleared only below.
    for (const _VQEmojiObjct& e : _allEmojis)
        if (!e.EmojiObject) return;
    _inert = false;
    _textChatBubble->gameObject()->SetActive(false);
    _pivot->gameObject()->SetActive(false);
    // Applies the initial type directly, because SetEmojiType would return early for a type that
    // is already current.
    _ShowEntriesOf(_currentEmojiType);
}

void VQPfUIEffectEmoji::_ShowEntriesOf(VQEmojiType type) {
    // Several entries may share a type; all of them are then shown together.
    for (const _VQEmojiObjct& e : _allEmojis) {
        if (eng::GameObject* go = e.EmojiObject.Get()) go->SetActive(e.EmojiType == type);
    }
}

void VQPfUIEffectEmoji::SetEmojiType(VQEmojiType type) {
    if (_inert || type == _currentEmojiType) return;
    _currentEmojiType = type;
    _ShowEntriesOf(type);
}

void VQPfUIEffectEmoji::SetEmojiText(const std::string& text) {
    if (eng::Text* label = _textEmojiText.Get()) label->SetText(text);
}

void VQPfUIEffectEmoji::ShowEmojiText(bool show) {
    eng::Image* bubble = _textChatBubble.Get();
    if (bubble && bubble->gameObject()->activeSelf() != show) bubble->gameObject()->SetActive(show);
}

void VQPfUIEffectEmoji::ShowObject(bool bShow, bool /*withEffect*/) {
    eng::RectTransform* pivot = _pivot.Get();
    if (pivot && pivot->gameObject()->activeSelf() != bShow) pivot->gameObject()->SetActive(bShow);
}

bool VQPfUIEffectEmoji::IsPivotShown() const {
    const eng::RectTransform* pivot = _pivot.Get();
    return pivot && pivot->gameObject()->activeSelf();
}

void VQPfUIEffectEmoji::SetPositionInWorld(eng::Vector3 point) {
    StartRoutine(_CoroutinePlace(PlaceKind::World, point));
}

void VQPfUIEffectEmoji::SetPositionInScreen(eng::Vector3 point) {
    StartRoutine(_CoroutinePlace(PlaceKind::Screen, point));
}

void VQPfUIEffectEmoji::SetPositionInCVUI(eng::Vector3 point) {
    StartRoutine(_CoroutinePlace(PlaceKind::UI, point));
}

void VQPfUIEffectEmoji::SetPositionToCenter() {
    SetPositionInScreen(eng::Vector3{0});
}

eng::Routine VQPfUIEffectEmoji::_CoroutinePlace(PlaceKind kind, eng::Vector3 point) {
    // The move happens one frame after the request, so the reference is fetched only after the
    // wait and checked again.
    co_await eng::NextFrame{};
    eng::RectTransform* mover = _moveObject.Get();
    if (!mover) co_return;
    switch (kind) {
        // Each kind writes a different property: a world point becomes a screen point set as
        // position, a screen point becomes an anchored position, and a UI point is used unchanged
        // as local position.
        case PlaceKind::World: mover->SetPosition(MyHelper::WorldToScreenPoint(point)); break;
        case PlaceKind::Screen: {
            const eng::Vector3 p = MyHelper::ScreenToCVUIPoint(point, gameObject());
            mover->SetAnchoredPosition({p.x, p.y});
            break;
        }
        case PlaceKind::UI: mover->SetLocalPosition(point); break;
    }
}

void VQPfUIEffectEmoji::StartEffect(float delay) {
    if (_inert) return;
    // Ends an earlier hide timer, which would otherwise cut the new showing short.
    StopAllRoutines();
    ShowObject(true, false);
    StartRoutine(_CoroutineShow(delay));
}

// The pivot is already visible during the delay, so the times add up: a delay of 0.5 and a
// duration of 2 hide it after 2.5 seconds. Waits that are zero or negative are skipped.
eng::Routine VQPfUIEffectEmoji::_CoroutineShow(float delay) {
    if (delay > 0) co_await eng::WaitForSeconds{delay};
    if (_duration > 0) co_await eng::WaitForSeconds{_duration};
    ShowObject(false, false);
}

void VQPfUIEffectEmoji::Cleanup() {
    StopAllRoutines();
    ShowObject(false, false);
}

}  // namespace cafe
