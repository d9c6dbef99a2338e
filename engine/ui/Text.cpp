/*
 * Turns a string and its style settings into glyph quads, doing the work lazily behind caches. The
 * setters mark caches stale; Chars parses the tags, Settings gathers the inputs, and layout places
 * the glyphs when someone asks. Preferred sizes are measured separately from the placed layout, at
 * the label's own font size. Populate reads the layout and groups its glyphs into draw items by
 * font. The caches are mutable, so const calls can write to them.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Text::Text() = default;

// Drops all derived data and tells the layout system. Resetting the remembered width is enough to
// make preferredHeight measure again, since neither 0 nor a positive width equals -1.
void Text::Changed() {
    _charsValid = false;
    _layoutValid = false;
    _prefWidth = -1.f;
    _prefHeightForWidth = -1.f;
    SetLayoutDirty();
}

void Text::SetText(std::string_view t) {
    if (_text == t) return;
    _text = std::string(t);
    Changed();
}
void Text::SetFont(const Font* f) {
    if (_font == f) return;
    _font = f;
    Changed();
}
void Text::SetFontSize(float s) {
    // Written as !(s > 0) so that NaN is rejected along with zero and negative sizes.
    if (!(s > 0.f) || !std::isfinite(s) || s == _fontSize) return;
    _fontSize = s;
    Changed();
}
void Text::SetFontStyle(FontStyle s) {
    if (_style == s) return;
    _style = s;
    Changed();
}
void Text::SetAlignment(TextAnchor a) {
    if (_alignment == a) return;
    _alignment = a;
    // Alignment moves glyphs without changing the measured size, so the parsed characters and
    // preferred sizes stay valid.
    _layoutValid = false;
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    if (_hWrap == m) return;
    _hWrap = m;
    Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    if (_vWrap == m) return;
    _vWrap = m;
    Changed();
}
void Text::SetResizeTextForBestFit(bool v) {
    if (_bestFit == v) return;
    _bestFit = v;
    Changed();
}
void Text::SetResizeTextRange(float minSize, float maxSize) {
    // The minimum wins over a smaller maximum: (20, 10) is stored as 20 and 20.
    _bestMin = std::max(1.f, minSize);
    _bestMax = std::max(_bestMin, maxSize);
    Changed();
}
void Text::SetLineSpacing(float s) {
    if (!std::isfinite(s) || s == _lineSpacing) return;
    _lineSpacing = s;
    Changed();
}
void Text::SetSupportRichText(bool v) {
    if (_rich == v) return;
    _rich = v;
    Changed();
}

const std::vector<StyledChar>& Text::Chars() const {
    if (!_charsValid) {
        _chars.clear();
        // The parse takes the font size as input, which is why a size change must discard the
        // characters too.
        RichText::Parse(_text, _rich, _fontSize, _chars);
        _charsValid = true;
    }
    return _chars;
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.font = _font ? _font : Font::Default();
    s.fontSize = _fontSize;
    s.style = _style;
    s.alignment = _alignment;
    s.wrap = _hWrap == HorizontalWrapMode::Wrap;
    s.truncateVertical = _vWrap == VerticalWrapMode::Truncate;
    s.lineSpacing = _lineSpacing;
    s.color = DrawColor();
    if (const RectTransform* rt = rectTransform()) s.rect = rt->rect();
    return s;
}

// Rebuilds when a setter has invalidated the layout or the rect's size has changed. The returned
// reference points at the cache, so a later rebuild overwrites what it shows.
const TextLayoutResult& Text::layout() const {
    TextSettings s = Settings();
    const Vector2 rectSize = s.rect.size();
    if (!_layoutValid || rectSize != _layoutRectSize) {
        const auto& chars = Chars();
        if (_bestFit) s.fontSize = TextLayout::BestFitSize(chars, s, _bestMin, _bestMax);
        // Rich sizes scale with the label's size under best fit.
        if (_bestFit && s.fontSize != _fontSize) {
            // Scales a copy because the cached characters must keep their original sizes for the
            // next fit. If a label of size 20 is fitted to 10, a tag size of 30 becomes 15.
            std::vector<StyledChar> scaled = chars;
            for (auto& c : scaled)
                if (c.size > 0.f) c.size *= s.fontSize / _fontSize;
            TextLayout::Layout(scaled, s, _layout);
        } else {
            TextLayout::Layout(chars, s, _layout);
        }
        _layoutRectSize = rectSize;
        _layoutValid = true;
    }
    return _layout;
}

void Text::ForceMeshUpdate() const {
    _layoutValid = false;
    layout();
}

Vector2 Text::renderedSize() const {
    return layout().blockSize;
}
float Text::cachedFontSize() const {
    return layout().fontSize;
}

float Text::preferredWidth() const {
    // A maximum width of 0 turns wrapping off, so this is the width of the longest line between
    // explicit newlines.
    if (_prefWidth < 0.f) _prefWidth = TextLayout::Measure(Chars(), Settings(), 0.f).x;
    return _prefWidth;
}

float Text::preferredHeight() const {
    const TextSettings s = Settings();
    // Wrapped height depends on the width available, so the cached value holds only for the width
    // it was measured at.
    const float width = s.wrap ? s.rect.width : 0.f;
    if (_prefHeight < 0.f || width != _prefHeightForWidth) {
        _prefHeight = TextLayout::Measure(Chars(), s, width).y;
        _prefHeightForWidth = width;
    }
    return _prefHeight;
}

void Text::Populate(std::vector<DrawItem>& out) const {
    const TextLayoutResult& l = layout();
    if (l.glyphs.empty()) return;
    const DrawItem base = BaseItem();
    // Read at draw time rather than taken from the cached glyphs, so a new label colour shows
    // without another layout.
    const Color label = DrawColor();
    // Screen pixels per layout unit, so small text samples a glyph rasterised near its drawn
    // size; world-space text has no fixed pixel size and keeps the full one.
    const Canvas* c = canvas();
    const Canvas* root = c ? c->rootCanvas() : nullptr;
    const bool onScreen = !root || !root->isWorldSpace();
    // The length of the transform's second column is its vertical scale.
    const float pixelsPerUnit = onScreen ? glm::length(Vector3(base.transform[1])) : 0.f;
    DrawItem* current = nullptr;
    for (const PlacedGlyph& pg : l.glyphs) {
        // Tag colours keep their own RGB but fade with the label.
        const Color color = pg.explicitColor ? pg.color.WithAlpha(pg.color.a * label.a) : label;
        if (color.a <= 0.f) continue;  // hidden text keeps its place but draws nothing
        // A draw item carries a single font, so a bold word inside normal text yields three items:
        // before, the word, after.
        if (!current || current->font != pg.font) {
            DrawItem item = base;
            item.kind = DrawItemKind::Text;
            item.font = pg.font;
            item.fontSize = l.fontSize;
            out.push_back(std::move(item));
            current = &out.back();
        }
        const GlyphInfo& g =
            onScreen ? pg.font->Glyph(pg.codepoint, pg.size * pixelsPerUnit) : pg.font->Glyph(pg.codepoint);
        // Glyphs without an area, such as blanks, need no quad.
        if (g.size.x <= 0.f || g.size.y <= 0.f) continue;
        // Glyph metrics are in atlas pixels; a glyph drawn at half the atlas size gets k = 0.5.
        const float k = pg.size / Font::kAtlasPixelSize;
        GlyphQuad q;
        q.min = pg.pen + g.offset * k;
        q.max = q.min + g.size * k;
        q.uvMin = g.uvMin;
        q.uvMax = g.uvMax;
        q.color = color;
        q.codepoint = pg.codepoint;
        current->glyphs.push_back(q);
    }
}

}  // namespace eng
