/*
 * Maps each UI mode to its menu object and leaves the showing and hiding to the shared stack
 * helpers. SetUIMode replaces all that is shown, PushUIMode lays a menu on top, and PopupUIMode
 * removes the top one. The helpers work directly on this object's lists of shown menus, modes and
 * panels.
 */
#include "game/core/flow/ControllerUI.h"

#include "game/core/flow/UIStacks.h"

namespace cafe {

void ControllerUI::Awake() {
    if (!_menuMain || !_menuPlaying || !_menuPlayResultSuccess || !_menuPlayResultFail) return;
    _menuMain->SetActive(true);
    // Listed as shown but without a mode, so GetCurrentUIMode reads None and PopupUIMode does
    // nothing until a mode is set or pushed.
    _currentShowing.push_back(_menuMain);
    _menuPlaying->SetActive(false);
    _menuPlayResultSuccess->SetActive(false);
    _menuPlayResultFail->SetActive(false);
}

void ControllerUI::SetController(ControllerGame* c) {
    // Hidden menus receive the controller too; a missing one is skipped.
    for (auto* menu : {MenuMain(), MenuPlaying(), MenuPlayResultSuccess(), MenuPlayResultFail()}) {
        if (!menu) continue;
        for (auto* r : menu->GetComponents<IControllerGameReceiver>())
            r->SetController(c);
    }
}

eng::GameObject* ControllerUI::_ObjectOfMode(UIMode mode) const {
    switch (mode) {
        case UIMode::Main:
            return MenuMain();
        case UIMode::Playing:
            return MenuPlaying();
        case UIMode::PlayResultSuccess:
            return MenuPlayResultSuccess();
        case UIMode::PlayResultFail:
            return MenuPlayResultFail();
        // A null menu makes the set and push helpers leave their stacks unchanged.
        default:
            return nullptr;
    }
}

void ControllerUI::_HideAllShown() {
    ui_stacks::HideAll(_currentShowing);
}

void ControllerUI::SetUIMode(UIMode mode, bool /*bWithEffect*/, float /*duration*/) {
    // None has no menu and SetMode ignores a null one, so hiding needs its own branch.
    if (mode == UIMode::None) {
        _HideAllShown();
        return;
    }
    ui_stacks::SetMode(_currentShowing, _uiMode, _stack, _ObjectOfMode(mode), mode);
}

eng::GameObject* ControllerUI::PushUIMode(UIMode mode, float /*duration*/) {
    return ui_stacks::PushMode(_currentShowing, _uiMode, _ObjectOfMode(mode), mode);
}

void ControllerUI::PopupUIMode() {
    ui_stacks::PopMode(_currentShowing, _uiMode);
}

void ControllerUI::_PuchStackedUI(eng::GameObject* panel, float duration) {
    // Hides the panel that was on top, so one panel shows at a time; popping brings it back.
    ui_stacks::PushPanel(_stack, panel);
    (void)duration;
}

void ControllerUI::_PopupStackedUI(float duration) {
    ui_stacks::PopPanel(_stack);
    (void)duration;
}

void ControllerUI::_PopupAllStackedUI() {
    ui_stacks::HideAll(_stack);
}

void ControllerUI::_SetActiveWithEffect(eng::GameObject* target, bool active, float) {
    ui_stacks::SetActive(target, active);
}

}  // namespace cafe
