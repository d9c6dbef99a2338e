/*
 * Adds up the heights and gaps first, then walks a cursor down from half the total, placing each
 * child by its centre.
 */
#include "game/template/widgets/VQUILayoutVertical.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace cafe {

void VQUILayoutVertical::RefreshLayout() {
    std::vector<eng::RectTransform*> items;
    eng::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        eng::Transform* child = own->GetChild(i);
        if (!child || !child->gameObject()->activeSelf()) continue;
        if (eng::RectTransform* rt = eng::RectTransform::Of(child)) items.push_back(rt);
    }
    if (items.empty()) return;
    float total = _heightGap * float(items.size() - 1);
    for (const eng::RectTransform* rt : items)
        total += rt->height();
    // Heights 100 and 60 with a gap of 32 total 192: the cursor starts at 96, the centres land at
    // 46 and -66, and the stack ends at -96.
    float cursor = total * 0.5f;
    for (eng::RectTransform* rt : items) {
        const float h = rt->height();
        cursor -= h * 0.5f;
        rt->SetLocalPosition({0, cursor, 0});
        cursor -= h * 0.5f + _heightGap;
    }
}

}  // namespace cafe
