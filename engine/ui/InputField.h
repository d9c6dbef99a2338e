#pragma once
// A one-line text entry for debug and test screens. A click focuses it; while focused, keys
// pressed this frame are typed in at the caret (letters, digits, space, shift for capitals,
// backspace, delete, left and right arrows); return ends the edit, and so does a press anywhere
// else. The text shows through a Text component and the caret through an optional graphic that
// blinks at the caret.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/input/Key.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    static constexpr float kCaretBlinkSeconds = 0.5f;  // on, then off, on unscaled time

    const std::string& text() const { return _text; }
    // Raises onValueChanged only when the text actually changes; cut to the character limit.
    void SetText(std::string_view t) { Set(t, true); }
    void SetTextWithoutNotify(std::string_view t) { Set(t, false); }
    // Code points; 0 means no limit.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int n);

    Text* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* t);
    Graphic* caretGraphic() const { return _caret.Get(); }
    void SetCaretGraphic(Graphic* g);

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    // Ends the edit; onEndEdit fires when the field was focused.
    void DeactivateInputField();
    // A byte offset into the text, always on a code point boundary.
    int caretPosition() const { return _caretPos; }
    void SetCaretPosition(int bytes);
    bool caretVisible() const;
    // The caret's x in the text component's local space (where the caret graphic is placed).
    float CaretLocalX() const;
    // Applies one key as typed with or without shift; false when it changes nothing (an unknown
    // key, the caret at an end, the character limit reached).
    bool ProcessKey(Key key, bool shift);

    UIEvent<const std::string&>& onValueChanged() { return _onValueChanged; }
    UIEvent<const std::string&>& onEndEdit() { return _onEndEdit; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string_view t, bool notify);
    bool Edit(std::string next, int caret);
    void Show();

    std::string _text;
    int _characterLimit = 0;
    int _caretPos = 0;
    bool _focused = false;
    float _focusTime = 0.f;
    int64_t _pressFrame = -1;
    Ref<Text> _textComponent;
    Ref<Graphic> _caret;
    UIEvent<const std::string&> _onValueChanged;
    UIEvent<const std::string&> _onEndEdit;
};

}  // namespace eng
