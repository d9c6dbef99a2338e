#pragma once
// The stacked-panel operations the two UI controllers share: only the top panel is shown, and
// no change is animated.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace cafe::stacked_panels {

using Stack = std::vector<eng::Ref<eng::GameObject>>;

inline void SetActive(eng::GameObject* target, bool active) {
    if (target) target->SetActive(active);
}

inline void Push(Stack& stack, eng::GameObject* panel) {
    if (!panel) return;
    if (!stack.empty()) SetActive(stack.back().Get(), false);
    stack.emplace_back(panel);
    SetActive(panel, true);
}

inline void Pop(Stack& stack) {
    if (stack.empty()) return;
    SetActive(stack.back().Get(), false);
    stack.pop_back();
    if (!stack.empty()) SetActive(stack.back().Get(), true);
}

inline void PopAll(Stack& stack) {
    for (auto& r : stack) SetActive(r.Get(), false);
    stack.clear();
}

}  // namespace cafe::stacked_panels
