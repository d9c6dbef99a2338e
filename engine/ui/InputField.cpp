/*
 * Keeps a UTF-8 string and a byte caret, and changes them from code or from keys polled each
 * frame. Typed and deleted text goes through ProcessKey and Edit to Set, which stores it, repairs
 * the caret, refreshes the display and then notifies. Show pushes the state out to the text
 * component and caret graphic, so methods that change the state end in it or call it before
 * raising an event. Focus gates Update alone: ProcessKey itself does not check it.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

namespace {
// UTF-8 bytes after the first of a character have the form 10xxxxxx. The caret must not rest on
// one, or an edit would split the character.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CodePoints(std::string_view s) {
    int n = 0;
    for (char c : s)
        n += IsContinuation(c) ? 0 : 1;
    return n;
}

// The first `limit` code points of `s` (all of it for limit 0).
std::string_view Cut(std::string_view s, int limit) {
    if (limit <= 0) return s;
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        // The cut falls on the lead byte of the first character over the limit. For "aéb" and
        // limit 2 that is the b at byte 3, so both bytes of the é stay.
        if (n++ == limit) return s.substr(0, i);
    }
    return s;
}

// The character a key types, 0 for keys that type none.
char Typed(Key key, bool shift) {
    const int k = int(key);
    // Letter key codes serve as lowercase ASCII, and 32 less gives the capital: 97 becomes 65.
    // Shift has no effect on digits.
    if (k >= int(Key::A) && k <= int(Key::Z)) return char(shift ? k - 32 : k);
    if (k >= int(Key::Alpha0) && k <= int(Key::Alpha9)) return char(k);
    if (key == Key::Space) return ' ';
    return 0;
}
}  // namespace

void InputField::SetCharacterLimit(int n) {
    _characterLimit = std::max(0, n);
    // Running the current text through Set again cuts it to a lower limit and notifies if that
    // shortened it.
    Set(_text, true);
}

void InputField::SetTextComponent(Text* t) {
    _textComponent = Ref<Text>(t);
    Show();
}

void InputField::SetCaretGraphic(Graphic* g) {
    _caret = Ref<Graphic>(g);
    Show();
}

void InputField::Set(std::string_view t, bool notify) {
    // The copy is made before _text is assigned because the view may point into _text itself, as
    // it does from SetCharacterLimit.
    const std::string next(Cut(t, _characterLimit));
    const bool changed = next != _text;
    _text = next;
    // New text can be shorter or have other character boundaries, so the caret is clamped and then
    // moved back to the start of a character.
    _caretPos = std::min(_caretPos, int(_text.size()));
    while (_caretPos > 0 && IsContinuation(_text[size_t(_caretPos)]))
        --_caretPos;
    Show();
    // Listeners run last, when text, caret and display already agree.
    if (changed && notify) _onValueChanged.Invoke(_text);
}

bool InputField::Edit(std::string next, int caret) {
    // An edit over the limit is refused whole. Left to Set, typing in the middle of a full field
    // would push out its last character.
    if (_characterLimit > 0 && CodePoints(next) > _characterLimit) return false;
    // The caret goes first because Set checks it against the new text and places the graphic from
    // it.
    _caretPos = caret;
    Set(next, true);
    return true;
}

void InputField::SetCaretPosition(int bytes) {
    int p = std::clamp(bytes, 0, int(_text.size()));
    while (p > 0 && p < int(_text.size()) && IsContinuation(_text[size_t(p)]))
        --p;
    _caretPos = p;
    Show();
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable()) return;
    _focused = true;
    // Restarting the blink clock puts the caret in its visible half as soon as focus arrives.
    _focusTime = Time::unscaledTime();
    _caretPos = int(_text.size());
    Show();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Focus is cleared before the event, so a listener that calls this again returns early and the
    // event is not raised twice.
    _focused = false;
    Show();
    _onEndEdit.Invoke(_text);
}

bool InputField::caretVisible() const {
    if (!_focused) return false;
    const float t = Time::unscaledTime() - _focusTime;
    // The first half of each one-second cycle shows the caret: 1.2 seconds after focus leaves 0.2,
    // visible; 0.7 is hidden.
    return std::fmod(t, 2.f * kCaretBlinkSeconds) < kCaretBlinkSeconds;
}

float InputField::CaretLocalX() const {
    const Text* t = _textComponent.Get();
    const RectTransform* rt = t ? t->rectTransform() : nullptr;
    if (!rt) return 0.f;
    const Font* font = t->font() ? t->font() : Font::Default();
    const Rect r = rt->rect();
    if (!font) return r.xMin();
    const std::string_view all(_text);
    const float line = font->MeasureLine(all, t->fontSize());
    const float before = font->MeasureLine(all.substr(0, size_t(_caretPos)), t->fontSize());
    return r.xMin() + (r.width - line) * HorizontalFraction(t->alignment()) + before;
}

bool InputField::ProcessKey(Key key, bool shift) {
    const int n = int(_text.size());
    switch (key) {
        case Key::Backspace: {
            if (_caretPos == 0) return false;
            // Steps back over continuation bytes so that a whole character is removed, not just
            // its last byte.
            int from = _caretPos - 1;
            while (from > 0 && IsContinuation(_text[size_t(from)]))
                --from;
            Edit(_text.substr(0, size_t(from)) + _text.substr(size_t(_caretPos)), from);
            return true;
        }
        case Key::Delete: {
            if (_caretPos >= n) return false;
            int to = _caretPos + 1;
            while (to < n && IsContinuation(_text[size_t(to)]))
                ++to;
            Edit(_text.substr(0, size_t(_caretPos)) + _text.substr(size_t(to)), _caretPos);
            return true;
        }
        case Key::LeftArrow:
            if (_caretPos == 0) return false;
            // One byte back may land inside a character; SetCaretPosition then moves on to its
            // start.
            SetCaretPosition(_caretPos - 1);
            return true;
        case Key::RightArrow: {
            if (_caretPos >= n) return false;
            // The full step is found here because SetCaretPosition rounds backwards: one byte into
            // a two-byte character would return the caret to where it began.
            int to = _caretPos + 1;
            while (to < n && IsContinuation(_text[size_t(to)]))
                ++to;
            SetCaretPosition(to);
            return true;
        }
        case Key::Return:
        // Escape ends the edit just as return does and keeps the typed text.
        case Key::Escape:
            DeactivateInputField();
            return true;
        default:
            break;
    }
    const char c = Typed(key, shift);
    if (!c) return false;
    return Edit(_text.substr(0, size_t(_caretPos)) + c + _text.substr(size_t(_caretPos)), _caretPos + 1);
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // Update compares this frame with the current one to tell a press on this field from one
    // elsewhere, so the event has to arrive before Update runs in that frame.
    _pressFrame = Time::frameCount();
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::Update() {
    if (!_focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // A press that did not land on this field ends the edit.
    if (Input::pointerPressedThisFrame() && _pressFrame != Time::frameCount()) {
        DeactivateInputField();
        return;
    }
    const bool shift = Input::GetKey(Key::LeftShift);
    // Keys pressed in the same frame apply in key code order. The focus test stops the loop once a
    // key ends the edit.
    for (int k = 1; k < kKeyCount && _focused; ++k)
        if (Input::GetKeyDown(Key(k))) ProcessKey(Key(k), shift);
    // Needed even without a key press, since the blink changes with time alone.
    Show();
}

void InputField::OnDisable() {
    // Ends the edit before the base class disables, so onEndEdit is still raised for a focused
    // field.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Show() {
    // The comparison avoids setting the same text on every frame of an edit.
    if (Text* t = _textComponent.Get(); t && t->text() != _text) t->SetText(_text);
    Graphic* caret = _caret.Get();
    if (!caret) return;
    const bool on = caretVisible();
    if (caret->enabled() != on) caret->SetEnabled(on);
    if (!on) return;
    auto* crt = caret->rectTransform();
    const Text* t = _textComponent.Get();
    if (!crt || !t || !t->rectTransform()) return;
    // The caret hangs from the text's left edge (anchors x = 0).
    crt->SetAnchoredPosition({CaretLocalX() - t->rectTransform()->rect().xMin(), crt->anchoredPosition().y});
}

}  // namespace eng
