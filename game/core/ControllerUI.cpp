/*
 * Switches between four game menus and keeps a separate stack of panels. _currentShowing holds the
 * shown menus and _uiMode their modes: SetUIMode replaces both lists with one entry, PushUIMode
 * adds to both and PopupUIMode takes from both. The panel stack goes through stacked_panels and is
 * emptied when SetUIMode changes to a menu.
 */
#include "game/core/ControllerUI.h"

#include "game/core/StackedPanels.h"

namespace cafe {

void ControllerUI::Awake() {
    // With one menu unassigned, nothing is switched or recorded.
    if (!_menuMain || !_menuPlaying || !_menuPlayResultSuccess || !_menuPlayResultFail) return;
    _menuMain->SetActive(true);
    // No mode is recorded with it, so PopupUIMode does not close this first menu while _uiMode is
    // empty.
    _currentShowing.push_back(_menuMain);
    _menuPlaying->SetActive(false);
    _menuPlayResultSuccess->SetActive(false);
    _menuPlayResultFail->SetActive(false);
}

void ControllerUI::SetController(ControllerGame* c) {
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
        default:
            return nullptr;
    }
}

void ControllerUI::_HideAllShown() {
    for (auto& r : _currentShowing) {
        if (r) r->SetActive(false);
    }
    _currentShowing.clear();
}

void ControllerUI::SetUIMode(UIMode mode, bool /*bWithEffect*/, float /*duration*/) {
    if (mode == UIMode::None) {
        _HideAllShown();
        return;
    }
    eng::GameObject* menu = _ObjectOfMode(mode);
    // Checked before hiding, so a mode without a menu leaves the display as it was.
    if (!menu) return;
    // Hiding comes before showing: the new menu may be among those shown and would otherwise end
    // up inactive.
    _HideAllShown();
    _PopupAllStackedUI();
    _uiMode.clear();
    menu->SetActive(true);
    _currentShowing.push_back(menu);
    _uiMode.push_back(mode);
}

eng::GameObject* ControllerUI::PushUIMode(UIMode mode, float /*duration*/) {
    eng::GameObject* menu = _ObjectOfMode(mode);
    if (!menu) return nullptr;
    // The menu below stays active, so PopupUIMode has nothing to show again.
    menu->SetActive(true);
    _currentShowing.push_back(menu);
    _uiMode.push_back(mode);
    return menu;
}

void ControllerUI::PopupUIMode() {
    if (_currentShowing.empty() || _uiMode.empty()) return;
    if (auto* last = _currentShowing.back().Get()) last->SetActive(false);
    _currentShowing.pop_back();
    _uiMode.pop_back();
}

// Pushing A and then B hides A; popping B shows A again.
void ControllerUI::_PuchStackedUI(eng::GameObject* panel, float duration) {
    stacked_panels::Push(_stack, panel);
    (void)duration;
}

void ControllerUI::_PopupStackedUI(float duration) {
    stacked_panels::Pop(_stack);
    (void)duration;
}

void ControllerUI::_PopupAllStackedUI() {
    stacked_panels::PopAll(_stack);
}

void ControllerUI::_SetActiveWithEffect(eng::GameObject* target, bool active, float) {
    stacked_panels::SetActive(target, active);
}

}  // namespace cafe
