#pragma once
// Lays styled characters out in lines: greedy word wrapping (CJK characters break anywhere),
// explicit newlines, per-line alignment, vertical truncation. Pure measurement: no drawing.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class Font;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct TextSettings {
    const Font* font = nullptr;
    float fontSize = 14.f;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;               // wrap at the rect width
    bool truncateVertical = false;  // drop lines below the rect
    float lineSpacing = 1.f;
    Color color = Color::White();
    Rect rect;  // where the block is placed (local space)
};

struct PlacedGlyph {
    uint32_t codepoint = 0;
    const Font* font = nullptr;
    float size = 0.f;
    Vector2 pen{0};              // baseline origin of the glyph, local space
    Color color;                 // the label colour, or the tag's colour
    bool explicitColor = false;  // set by a colour tag
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    Vector2 blockSize{0};  // widest line and total height of the lines kept
    int lineCount = 0;
    float fontSize = 0.f;  // the size used (best fit may pick a smaller one)
};

class TextLayout {
public:
    static void Layout(const std::vector<StyledChar>& chars, const TextSettings& s, TextLayoutResult& out);
    // Widest line and total height without placing glyphs; maxWidth <= 0 means no wrapping.
    static Vector2 Measure(const std::vector<StyledChar>& chars, const TextSettings& s, float maxWidth);
    // Largest whole size in [minSize, maxSize] whose layout fits the rect (minSize when none does).
    static float BestFitSize(const std::vector<StyledChar>& chars, TextSettings s, float minSize,
                             float maxSize);
    static const Font* FontFor(const TextSettings& s, const StyledChar& c);
};

}  // namespace eng
