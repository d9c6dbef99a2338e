/*
 * Switches the badge object when its state differs and writes the count as text; a count of 0 does
 * not hide it.
 */
#include "game/ui/widgets/VQPfUIBadge.h"

#include <string>

#include "engine/core/GameObject.h"

namespace cafe {

void VQPfUIBadge::ShowBadge(bool show) {
    eng::Transform* pivot = _pivot.Get();
    if (pivot && pivot->gameObject()->activeSelf() != show) pivot->gameObject()->SetActive(show);
}

void VQPfUIBadge::SetBadgeCount(int count) {
    if (eng::Text* t = _textBadgeCount.Get()) t->SetText(std::to_string(count));
}

}  // namespace cafe
