/*
 * Does the same menu and panel switching for integer modes, with _ObjectOfMode supplying the menu
 * of a mode. An accepted SetUIMode or PushUIMode call puts the menu and its mode at the ends of
 * _currentShowing and _uiMode, where PopupUIMode removes them together.
 */
#include "game/core/ControllerUIBase.h"

#include "game/core/StackedPanels.h"

namespace cafe {

void ControllerUIBase::_HideAllShown() {
    for (auto& r : _currentShowing)
        if (auto* go = r.Get()) go->SetActive(false);
    _currentShowing.clear();
}

void ControllerUIBase::_PopupAllStackedUI() {
    stacked_panels::PopAll(_stack);
}

void ControllerUIBase::_PuchStackedUI(eng::GameObject* panel, float duration) {
    stacked_panels::Push(_stack, panel);
    (void)duration;
}

void ControllerUIBase::_PopupStackedUI(float duration) {
    stacked_panels::Pop(_stack);
    (void)duration;
}

void ControllerUIBase::_SetActiveWithEffect(eng::GameObject* target, bool active, float) {
    stacked_panels::SetActive(target, active);
}

void ControllerUIBase::SetUIMode(int mode, bool, float) {
    // A negative mode means no menu; _uiMode and the panel stack stay as they are.
    if (mode < 0) {
        _HideAllShown();
        return;
    }
    eng::GameObject* menu = _ObjectOfMode(mode);
    if (!menu) return;
    // The old menus go first, so choosing the mode already shown leaves its menu active.
    _HideAllShown();
    _PopupAllStackedUI();
    _uiMode.clear();
    menu->SetActive(true);
    _currentShowing.emplace_back(menu);
    _uiMode.push_back(mode);
}

eng::GameObject* ControllerUIBase::PushUIMode(int mode, float) {
    // Negative modes are turned away before the lookup.
    eng::GameObject* menu = mode < 0 ? nullptr : _ObjectOfMode(mode);
    if (!menu) return nullptr;
    menu->SetActive(true);
    _currentShowing.emplace_back(menu);
    _uiMode.push_back(mode);
    return menu;
}

void ControllerUIBase::PopupUIMode() {
    if (_currentShowing.empty() || _uiMode.empty()) return;
    if (auto* go = _currentShowing.back().Get()) go->SetActive(false);
    _currentShowing.pop_back();
    _uiMode.pop_back();
}

}  // namespace cafe
