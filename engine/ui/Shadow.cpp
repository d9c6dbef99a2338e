/*
 * Appends tinted, shifted copies of draw items and splices them in ahead of the originals, moving
 * glyph quads along with item rects.
 */
#include "engine/ui/Shadow.h"

namespace eng {

void Shadow::AppendCopies(const std::vector<DrawItem>& source, Vector2 offset,
                          std::vector<DrawItem>& out) const {
    for (const DrawItem& s : source) {
        DrawItem c = s;
        c.rect.x += offset.x;
        c.rect.y += offset.y;
        // With graphic alpha on, an effect alpha of 0.5 over an item alpha of 0.4 gives 0.2.
        const float a = _useGraphicAlpha ? s.color.a : 1.f;
        c.color = _color.WithAlpha(_color.a * a);
        for (GlyphQuad& g : c.glyphs) {
            g.min += offset;
            g.max += offset;
            g.color = _color.WithAlpha(_color.a * (_useGraphicAlpha ? g.color.a : 1.f));
        }
        out.push_back(std::move(c));
    }
}

void Shadow::ModifyItems(std::vector<DrawItem>& items, size_t first) const {
    if (first >= items.size()) return;
    const std::vector<DrawItem> source(items.begin() + long(first), items.end());
    std::vector<DrawItem> copies;
    AppendCopies(source, _distance, copies);
    // Earlier items lie behind: [A, B, C] with first = 1 becomes [A, B', C', B, C].
    items.insert(items.begin() + long(first), copies.begin(), copies.end());
}

}  // namespace eng
