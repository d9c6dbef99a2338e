/*
 * Steps a stored number through three positions on each click and shows the handle that belongs to
 * it. SetToggleNumber redraws without raising the callback; a click raises it last, and since it
 * carries no argument the owner reads the new position from ToggleNumber.
 */
#include "game/ui/widgets/VQUISimpleTrippleToggle.h"

#include "game/ui/widgets/WidgetShow.h"

namespace cafe {

bool VQUISimpleTrippleToggle::_HasParts() const {
    return _imageBackground && _imageFrame && _imageHandle1 && _imageHandle2 && _imageHandle3 && _textCustom;
}

void VQUISimpleTrippleToggle::Awake() {
    // The button is looked up only when all parts exist, so an incomplete switch has no button and
    // OnEnable attaches no click handler.
    if (_HasParts()) _toggleButton = GetComponent<eng::Button>();
}

void VQUISimpleTrippleToggle::Start() {
    _Redraw();
}

void VQUISimpleTrippleToggle::OnEnable() {
    eng::Button* b = _toggleButton.Get();
    if (!b) return;
    eng::Ref<VQUISimpleTrippleToggle> self(this);
    b->onClick().AddListener([self] {
        if (VQUISimpleTrippleToggle* t = self.Get()) t->_OnClick();
    });
}

void VQUISimpleTrippleToggle::OnDisable() {
    if (eng::Button* b = _toggleButton.Get()) b->onClick().RemoveAllListeners();
}

void VQUISimpleTrippleToggle::SetToggleNumber(int n) {
    _toggleNumber = n;
    _Redraw();
}

void VQUISimpleTrippleToggle::SetCustomText(const std::string& text) {
    if (eng::Text* t = _textCustom.Get()) t->SetText(text);
}

void VQUISimpleTrippleToggle::_OnClick() {
    // Goes 0, 1, 2 and back to 0. The starting value of 2 therefore becomes 0 on the first click,
    // and a stored value above 2 also returns to 0.
    _toggleNumber = _toggleNumber >= 2 ? 0 : _toggleNumber + 1;
    _Redraw();
    OnToggleClick();
}

void VQUISimpleTrippleToggle::_Redraw() {
    if (!_HasParts()) return;
    WidgetShow::Set(_imageHandle1.Get(), _toggleNumber == 0);
    WidgetShow::Set(_imageHandle2.Get(), _toggleNumber == 1);
    WidgetShow::Set(_imageHandle3.Get(), _toggleNumber == 2);
}

}  // namespace cafe
