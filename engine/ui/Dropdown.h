#pragma once
// A button showing the selected option; a click opens the option list below it, on top of its
// canvas, behind which a full-screen blocker closes the list when pressed. Picking an option
// sets `value` (the selected index) and closes the list.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
    };

    const std::vector<OptionData>& options() const { return _options; }
    // Empties the list; the value goes back to 0 without a notice.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOption(std::string_view text);

    int value() const { return _value; }
    // Clamped to the options; raises onValueChanged only when the index actually changes.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    UIEvent<int>& onValueChanged() { return _onValueChanged; }

    // Shows the selected option's text.
    Text* captionText() const { return _caption.Get(); }
    void SetCaptionText(Text* t);
    // Row height of the open list; 0 uses the dropdown's own height.
    float itemHeight() const { return _itemHeight; }
    void SetItemHeight(float h) { _itemHeight = h; }

    bool isExpanded() const { return _list.IsAlive(); }
    void Show();
    void Hide();
    // The open list's option rows (buttons, in option order); null when closed.
    GameObject* list() const { return _list.Get(); }

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnDisable() override;
    void OnDestroy() override { Hide(); }

private:
    void Set(int index, bool notify);
    void RefreshCaption();

    std::vector<OptionData> _options;
    int _value = 0;
    float _itemHeight = 0.f;
    Ref<Text> _caption;
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
    UIEvent<int> _onValueChanged;
};

}  // namespace eng
