/*
 * Copies the items from `first` on, then inserts four offset sets ahead of them, so the originals
 * come later in the list and draw over their outline.
 */
#include "engine/ui/Outline.h"

namespace eng {

void Outline::ModifyItems(std::vector<DrawItem>& items, size_t first) const {
    if (first >= items.size()) return;
    const std::vector<DrawItem> source(items.begin() + long(first), items.end());
    const Vector2 d = effectDistance();
    std::vector<DrawItem> copies;
    for (Vector2 o : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
        AppendCopies(source, o, copies);
    items.insert(items.begin() + long(first), copies.begin(), copies.end());
}

}  // namespace eng
