/*
 * Splits a label's marked-up text into lines or colour runs and measures it in world units. Lines
 * and ColoredRuns walk two views of the same text in step: the parsed characters, which carry
 * colour, and the plain UTF-8 string, which supplies the bytes. Width and bounds build on Lines.
 */
#include "engine/render/WorldText.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace eng {

namespace {

// The label's colour, or the tag's with its alpha scaled by the label's (so fades still fade).
Color ShownColor(const StyledChar& c, Color label) {
    if (!c.hasColor) return label;
    Color out = c.color;
    // A tag colour with alpha 1 on a label faded to 0.5 shows at 0.5.
    out.a *= label.a;
    return out;
}

}  // namespace

const Font* WorldText::font() const {
    return _font ? _font : Font::Default();
}

std::string WorldText::PlainText() const {
    return _richText ? RichText::StripTags(_text) : _text;
}

// Empty text gives one empty line, and a trailing line break adds an empty last line. Colours
// count characters, not bytes, so a two-byte character has one entry.
std::vector<WorldTextLine> WorldText::Lines() const {
    const std::string plain = PlainText();
    std::vector<StyledChar> chars;
    RichText::Parse(_text, _richText, _fontSize, chars);
    std::vector<WorldTextLine> lines(1);
    size_t byte = 0, start = 0;
    for (const StyledChar& c : chars) {
        if (byte >= plain.size()) break;
        const size_t from = byte;
        DecodeUtf8(plain, byte);
        if (c.codepoint == '\n') {
            // For "ab\ncd" the break sits at byte 2: the first line takes bytes 0 to 1 and the
            // next starts at 3. The break itself gets no colour entry.
            lines.back().text = plain.substr(start, from - start);
            start = byte;
            lines.emplace_back();
            continue;
        }
        lines.back().colors.push_back(ShownColor(c, _color));
    }
    lines.back().text = plain.substr(start, std::min(byte, plain.size()) - start);
    return lines;
}

std::vector<WorldTextRun> WorldText::ColoredRuns() const {
    const std::string plain = PlainText();
    std::vector<StyledChar> chars;
    RichText::Parse(_text, _richText, _fontSize, chars);
    std::vector<WorldTextRun> runs;
    size_t byte = 0;
    for (const StyledChar& c : chars) {
        if (byte >= plain.size()) break;
        const size_t from = byte;
        DecodeUtf8(plain, byte);
        const Color color = ShownColor(c, _color);
        // Colours are compared exactly, and neighbours with equal colour join even when a tag
        // boundary lies between them.
        if (runs.empty() || runs.back().color != color) runs.push_back({std::string(), color});
        runs.back().text += plain.substr(from, byte - from);
    }
    return runs;
}

float WorldText::Width() const {
    const Font* f = font();
    if (!f) return 0.f;
    float widest = 0.f;
    for (const WorldTextLine& line : Lines())
        widest = std::max(widest, f->MeasureLine(line.text, _fontSize));
    return widest * _characterSize;
}

Bounds WorldText::bounds() const {
    const float lines = float(Lines().size());
    const Font* f = font();
    const float h = f ? f->LineHeight(_fontSize) * lines * _characterSize : 0.f;
    const Vector3 s = transform()->lossyScale();
    // Half sizes go in as extents. The absolute value keeps them positive under a mirrored scale:
    // width 1 at scale -2 gives 1.
    return Bounds{transform()->position(), glm::abs(Vector3{Width() * 0.5f * s.x, h * 0.5f * s.y, 0.01f})};
}

}  // namespace eng
