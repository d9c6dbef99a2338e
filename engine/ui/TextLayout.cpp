/*
 * Breaks styled characters into lines, measures them and places each visible glyph at a pen
 * position inside a rectangle. Measure and Layout both go through BreakLines, so a measured size
 * and the final placement agree on where lines end. BestFitSize runs Measure repeatedly to search
 * for a font size. FontFor settles the face for each character, and advances and kerning are taken
 * from that face. Both entry points fill in a default font before breaking lines, because
 * FinishLine uses the settings' font directly.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace eng {

namespace {

struct Line {
    size_t begin = 0, end = 0;  // characters [begin, end) drawn on the line
    float width = 0.f;
    float ascent = 0.f;
    float height = 0.f;
};

bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}
// Unicode ranges for East Asian scripts, including Hangul syllables and full-width forms, where a
// line may break before a character without a space.
bool BreaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

float SizeOf(const TextSettings& s, const StyledChar& c) {
    return c.size > 0.f ? c.size : s.fontSize;
}

// `lineBegin` matters because the first character of a line has no neighbour to kern against. The
// same character can therefore have a different advance after a line break moves it to the front.
float AdvanceOf(const TextSettings& s, const std::vector<StyledChar>& chars, size_t i, size_t lineBegin) {
    const StyledChar& c = chars[i];
    if (c.codepoint < 0x20 && c.codepoint != '\t') return 0.f;  // control characters take no room
    const Font* f = TextLayout::FontFor(s, c);
    const float size = SizeOf(s, c);
    float a = f->Advance(c.codepoint == '\t' ? ' ' : c.codepoint, size);
    // A tab is as wide as four spaces, with no tab stops.
    if (c.codepoint == '\t') a *= 4.f;
    // Kerning applies only between neighbours that resolve to the same face; a bold letter after a
    // normal one gets none.
    if (i > lineBegin && TextLayout::FontFor(s, chars[i - 1]) == f)
        a += f->Kerning(chars[i - 1].codepoint, c.codepoint, size);
    return a;
}

void FinishLine(const TextSettings& s, const std::vector<StyledChar>& chars, size_t begin, size_t end,
                std::vector<Line>& lines) {
    Line l;
    l.begin = begin;
    l.end = end;
    // Trailing spaces take no room.
    size_t visibleEnd = end;
    while (visibleEnd > begin && IsSpace(chars[visibleEnd - 1].codepoint))
        --visibleEnd;
    for (size_t i = begin; i < visibleEnd; ++i)
        l.width += AdvanceOf(s, chars, i, begin);
    // The tallest character sets the line's height, trailing spaces included. An empty line has no
    // characters and takes the label's size, so blank lines keep their height.
    float maxSize = 0.f;
    for (size_t i = begin; i < end; ++i)
        maxSize = std::max(maxSize, SizeOf(s, chars[i]));
    if (maxSize <= 0.f) maxSize = s.fontSize;
    // Vertical metrics come from the label's font, not from a bold or substitute face used within
    // the line.
    const Font* f = s.font;
    l.ascent = f->Ascent(maxSize);
    l.height = f->LineHeight(maxSize) * s.lineSpacing;
    lines.push_back(l);
}

// Greedy breaking that remembers the latest break opportunity. With 10-unit characters and a width
// of 50, "abc defg" overflows at 'e': the line [0, 3) is finished, the next starts at 4, and x
// restarts at 10 for the 'd' already passed. A `maxWidth` of 0 breaks at newlines only.
void BreakLines(const std::vector<StyledChar>& chars, const TextSettings& s, float maxWidth,
                std::vector<Line>& lines) {
    size_t lineBegin = 0;
    float x = 0.f;
    bool haveBreak = false;
    // The finished line stops at `breakEnd` and the next starts at `breakNext`. They differ only
    // for a space, which belongs to neither line.
    size_t breakEnd = 0, breakNext = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const uint32_t cp = chars[i].codepoint;
        if (cp == '\n') {
            FinishLine(s, chars, lineBegin, i, lines);
            lineBegin = i + 1;
            x = 0.f;
            haveBreak = false;
            continue;
        }
        if (cp == '\r') continue;
        if (BreaksAnywhere(cp) && i > lineBegin) {
            haveBreak = true;
            breakEnd = breakNext = i;
        }
        const float adv = AdvanceOf(s, chars, i, lineBegin);
        // Spaces may hang past the edge and never cause a wrap. Requiring i > lineBegin leaves at
        // least one character on each wrapped line, even when the width is smaller than a glyph.
        // The small tolerance absorbs rounding in the summed advances.
        if (maxWidth > 0.f && !IsSpace(cp) && i > lineBegin && x + adv > maxWidth + 1e-3f) {
            size_t next = i;
            if (haveBreak && breakNext > lineBegin) {
                FinishLine(s, chars, lineBegin, breakEnd, lines);
                next = breakNext;
            } else {
                // No break opportunity on this line, so the word is split just before the
                // character that overflows.
                FinishLine(s, chars, lineBegin, i, lines);
            }
            lineBegin = next;
            haveBreak = false;
            x = 0.f;
            for (size_t k = lineBegin; k < i; ++k)
                x += AdvanceOf(s, chars, k, lineBegin);
        }
        // Computed again rather than reusing `adv`, because a wrap may have made this character
        // the first of its line, without kerning.
        x += AdvanceOf(s, chars, i, lineBegin);
        if (IsSpace(cp)) {
            haveBreak = true;
            breakEnd = i;
            breakNext = i + 1;
        } else if (cp == '-') {
            // The hyphen stays on the current line and the break falls after it.
            haveBreak = true;
            breakEnd = breakNext = i + 1;
        }
    }
    // Runs even without characters left, so empty text measures one line high and a final newline
    // adds an empty line.
    FinishLine(s, chars, lineBegin, chars.size(), lines);
}

}  // namespace

const Font* TextLayout::FontFor(const TextSettings& s, const StyledChar& c) {
    const Font* f = s.font ? s.font : Font::Default();
    // Tags add to the label's style: an italic tag in a bold label selects the bold italic face.
    const bool bold = c.bold || s.style == FontStyle::Bold || s.style == FontStyle::BoldAndItalic;
    const bool italic = c.italic || s.style == FontStyle::Italic || s.style == FontStyle::BoldAndItalic;
    if (bold && italic)
        f = f->BoldItalic();
    else if (bold)
        f = f->Bold();
    else if (italic)
        f = f->Italic();
    // Resolved last, so the lookup for this codepoint starts from the styled face.
    return f->ResolveFor(c.codepoint);
}

Vector2 TextLayout::Measure(const std::vector<StyledChar>& chars, const TextSettings& in, float maxWidth) {
    TextSettings s = in;
    if (!s.font) s.font = Font::Default();
    std::vector<Line> lines;
    BreakLines(chars, s, maxWidth, lines);
    Vector2 size{0};
    for (const Line& l : lines) {
        size.x = std::max(size.x, l.width);
        size.y += l.height;
    }
    return size;
}

// Binary search over whole sizes, relying on smaller text fitting wherever larger text does. With
// 10..40 and 23 the largest that fits, it tries 40, 25, 17, 21, 23 and 24, then returns 23. If
// nothing fits, the minimum is returned.
float TextLayout::BestFitSize(const std::vector<StyledChar>& chars, TextSettings s, float minSize,
                              float maxSize) {
    int lo = std::max(1, int(std::floor(minSize))), hi = std::max(lo, int(std::floor(maxSize)));
    auto fits = [&](int size) {
        s.fontSize = float(size);
        const Vector2 m = Measure(chars, s, s.wrap ? s.rect.width : 0.f);
        return m.y <= s.rect.height + 1e-3f && m.x <= s.rect.width + 1e-3f;
    };
    if (fits(hi)) return float(hi);
    // Saved before the loop because `lo` moves upward during the search.
    int best = lo;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return float(best);
}

void TextLayout::Layout(const std::vector<StyledChar>& chars, const TextSettings& in, TextLayoutResult& out) {
    TextSettings s = in;
    if (!s.font) s.font = Font::Default();
    out.glyphs.clear();
    out.fontSize = s.fontSize;
    std::vector<Line> lines;
    BreakLines(chars, s, s.wrap ? s.rect.width : 0.f, lines);

    float total = 0.f;
    for (const Line& l : lines)
        total += l.height;
    // Lines that would end below the rect are dropped when truncating (the first always stays).
    size_t kept = lines.size();
    if (s.truncateVertical && total > s.rect.height) {
        float h = 0.f;
        kept = 0;
        for (const Line& l : lines) {
            // With 20-unit lines in a rect 50 high, two lines stay and the total becomes 40.
            // Alignment then works from the kept lines alone.
            if (kept > 0 && h + l.height > s.rect.height + 1e-3f) break;
            h += l.height;
            ++kept;
        }
        total = h;
    }
    const float vFrac = VerticalFractionFromTop(s.alignment);
    const float hFrac = HorizontalFraction(s.alignment);
    // Y grows upward, so lines step down from `top`. A 40-unit block centred in a height of 100
    // starts 30 below the upper edge; an overflowing block of 140 starts 20 above it.
    float top = s.rect.yMax() - (s.rect.height - total) * vFrac;
    out.blockSize = Vector2{0.f, total};
    out.lineCount = int(kept);
    for (size_t li = 0; li < kept; ++li) {
        const Line& l = lines[li];
        out.blockSize.x = std::max(out.blockSize.x, l.width);
        const float baseline = top - l.ascent;
        // The line width leaves out trailing spaces, so centred and right-aligned lines are placed
        // by their visible part.
        float x = s.rect.x + (s.rect.width - l.width) * hFrac;
        for (size_t i = l.begin; i < l.end; ++i) {
            const StyledChar& c = chars[i];
            const Font* f = FontFor(s, c);
            const float size = SizeOf(s, c);
            const float adv = AdvanceOf(s, chars, i, l.begin);  // kerning with the previous glyph included
            // Kerning is split out of the advance because it has to shift this glyph's own pen,
            // not just the one after it. The rest is added after placement, so x moves by exactly
            // `adv` in total.
            const float kern = (i > l.begin && FontFor(s, chars[i - 1]) == f)
                                   ? f->Kerning(chars[i - 1].codepoint, c.codepoint, size)
                                   : 0.f;
            x += kern;
            if (!IsSpace(c.codepoint) && c.codepoint >= 0x20) {
                PlacedGlyph g;
                g.codepoint = c.codepoint;
                g.font = f;
                g.size = size;
                g.pen = {x, baseline};
                g.color = c.hasColor ? c.color : s.color;
                // Tells Text::Populate whether to keep this colour or use the label's current one.
                g.explicitColor = c.hasColor;
                out.glyphs.push_back(g);
            }
            x += adv - kern;
        }
        top -= l.height;
    }
}

}  // namespace eng
