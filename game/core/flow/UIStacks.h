#pragma once
// The menu and panel stacks the two UI controllers share: a stack of shown menus with their
// modes, and a stack of panels of which only the top one is shown. No change is animated.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace cafe::ui_stacks {

using Objects = std::vector<eng::Ref<eng::GameObject>>;

inline void SetActive(eng::GameObject* target, bool active) {
    if (target) target->SetActive(active);
}

inline void HideAll(Objects& shown) {
    for (auto& r : shown) SetActive(r.Get(), false);
    shown.clear();
}

inline void PushPanel(Objects& stack, eng::GameObject* panel) {
    if (!panel) return;
    if (!stack.empty()) SetActive(stack.back().Get(), false);
    stack.emplace_back(panel);
    SetActive(panel, true);
}

inline void PopPanel(Objects& stack) {
    if (stack.empty()) return;
    SetActive(stack.back().Get(), false);
    stack.pop_back();
    if (!stack.empty()) SetActive(stack.back().Get(), true);
}

// Shows `menu` over whatever is shown now.
template <class Mode>
eng::GameObject* PushMode(Objects& shown, std::vector<Mode>& modes, eng::GameObject* menu, Mode mode) {
    if (!menu) return nullptr;
    menu->SetActive(true);
    shown.emplace_back(menu);
    modes.push_back(mode);
    return menu;
}

// Shows `menu` alone: every shown menu and stacked panel goes, and the mode stack restarts.
template <class Mode>
void SetMode(Objects& shown, std::vector<Mode>& modes, Objects& panels, eng::GameObject* menu, Mode mode) {
    if (!menu) return;
    HideAll(shown);
    HideAll(panels);
    modes.clear();
    PushMode(shown, modes, menu, mode);
}

template <class Mode>
void PopMode(Objects& shown, std::vector<Mode>& modes) {
    if (shown.empty() || modes.empty()) return;
    SetActive(shown.back().Get(), false);
    shown.pop_back();
    modes.pop_back();
}

}  // namespace cafe::ui_stacks
