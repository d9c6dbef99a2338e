/*
 * Switches menus by integer mode through the same stack helpers, asking the virtual _ObjectOfMode
 * which object belongs to a mode. The lists of menus, modes and panels live here, so a derived
 * class changes them only through these methods.
 */
#include "game/core/flow/ControllerUIBase.h"

#include "game/core/flow/UIStacks.h"

namespace cafe {

void ControllerUIBase::_HideAllShown() {
    ui_stacks::HideAll(_currentShowing);
}

void ControllerUIBase::_PopupAllStackedUI() {
    ui_stacks::HideAll(_stack);
}

void ControllerUIBase::_PuchStackedUI(eng::GameObject* panel, float duration) {
    ui_stacks::PushPanel(_stack, panel);
    (void)duration;
}

void ControllerUIBase::_PopupStackedUI(float duration) {
    ui_stacks::PopPanel(_stack);
    (void)duration;
}

void ControllerUIBase::_SetActiveWithEffect(eng::GameObject* target, bool active, float) {
    ui_stacks::SetActive(target, active);
}

void ControllerUIBase::SetUIMode(int mode, bool, float) {
    if (mode < 0) {
        _HideAllShown();
        return;
    }
    ui_stacks::SetMode(_currentShowing, _uiMode, _stack, _ObjectOfMode(mode), mode);
}

eng::GameObject* ControllerUIBase::PushUIMode(int mode, float) {
    // A negative mode becomes a null menu, so nothing is pushed and null comes back. _ObjectOfMode
    // therefore never sees a negative mode from here.
    return ui_stacks::PushMode(_currentShowing, _uiMode, mode < 0 ? nullptr : _ObjectOfMode(mode), mode);
}

void ControllerUIBase::PopupUIMode() {
    ui_stacks::PopMode(_currentShowing, _uiMode);
}

}  // namespace cafe
