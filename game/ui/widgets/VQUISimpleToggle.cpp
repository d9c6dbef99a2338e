/*
 * Flips a stored flag on each button click, shows the matching pair of images and then tells the
 * owner. SetToggleOn takes the same redraw path but raises no callback, so an owner can load a
 * saved setting without triggering its own handler.
 */
#include "game/ui/widgets/VQUISimpleToggle.h"

#include "engine/core/GameObject.h"
#include "game/ui/widgets/WidgetShow.h"

namespace cafe {

void VQUISimpleToggle::Awake() {
    _toggleButton = GetComponent<eng::Button>();
    if (!_imageBackground || !_toggleButton) return;
    _alive = true;
    _MyAwake();
}

void VQUISimpleToggle::Start() {
    if (!_alive) return;
    _Redraw();
    _MyStart();
}

void VQUISimpleToggle::OnEnable() {
    eng::Button* b = _toggleButton.Get();
    if (!_alive || !b) return;
    eng::Ref<VQUISimpleToggle> self(this);
    b->onClick().AddListener([self] {
        if (VQUISimpleToggle* t = self.Get()) t->_OnClick();
    });
}

void VQUISimpleToggle::OnDisable() {
    // Balances the listener added in OnEnable; without it each hide and show would add another
    // handler, and two flips per click would cancel out.
    if (eng::Button* b = _toggleButton.Get()) b->onClick().RemoveAllListeners();
}

void VQUISimpleToggle::SetToggleOn(bool on) {
    _toggleOn = on;
    _Redraw();
}

void VQUISimpleToggle::_OnClick() {
    _toggleOn = !_toggleOn;
    // Redrawn before the callback, so the owner sees flag and images already agreeing.
    _Redraw();
    OnToggleClick(this);
}

void VQUISimpleToggle::_Redraw() {
    WidgetShow::Set(_imageFrameOn.Get(), _toggleOn);
    WidgetShow::Set(_imageHandleOn.Get(), _toggleOn);
    WidgetShow::Set(_imageFrameOff.Get(), !_toggleOn);
    WidgetShow::Set(_imageHandleOff.Get(), !_toggleOn);
}

}  // namespace cafe
