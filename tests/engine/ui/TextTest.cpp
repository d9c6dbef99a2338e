#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace eng::test {
namespace {

std::string Plain(const std::vector<StyledChar>& chars) {
    std::string s;
    for (auto& c : chars)
        s += char(c.codepoint);
    return s;
}

TEST(RichTextTests, ColourTagsAcceptHexWithAndWithoutAlphaAndNames) {
    struct Case {
        const char* text;
        Color expected;
    };
    // The case with alpha 00 matters because a fully transparent colour must still count as a
    // colour that was set.
    for (Case c :
         {Case{"<#00ff00>x</color>", {0, 1, 0, 1}}, Case{"<color=#FF0000>x</color>", {1, 0, 0, 1}},
          Case{"<color=#00000000>x</color>", {0, 0, 0, 0}}, Case{"<color=yellow>x</color>", {1, 1, 0, 1}},
          Case{"<color=\"blue\">x</color>", {0, 0, 1, 1}}}) {
        std::vector<StyledChar> out;
        RichText::Parse(c.text, true, 20, out);
        ASSERT_EQ(out.size(), 1u) << c.text;
        EXPECT_TRUE(out[0].hasColor) << c.text;
        EXPECT_EQ(out[0].color, c.expected) << c.text;
    }
}

TEST(RichTextTests, StylesNestAndUnknownOrBrokenTagsStayLiteral) {
    std::vector<StyledChar> out;
    // 200% is taken of the base size 20, so d gets 40. An unknown tag and one with a bad colour
    // value stay in the text as typed.
    RichText::Parse("a<b>b<i>c</i></b><size=200%>d</size><blink>e<color=#zz>f", true, 20, out);
    EXPECT_EQ(Plain(out), "abcd<blink>e<color=#zz>f");
    EXPECT_FALSE(out[0].bold);
    EXPECT_TRUE(out[1].bold);
    EXPECT_TRUE(out[2].bold && out[2].italic);
    EXPECT_EQ(out[3].size, 40.f);
    std::vector<StyledChar> plain;
    // With false the parser leaves even valid tags in the text.
    RichText::Parse("<b>x</b>", false, 20, plain);
    EXPECT_EQ(Plain(plain), "<b>x</b>");
    EXPECT_EQ(RichText::StripTags("<#ff0000>10</color> coins"), "10 coins");
}

TEST(FontTests, MeasuresHeadlessWithTheDefaultFont) {
    const Font* f = Font::Default();
    ASSERT_NE(f, nullptr);
    EXPECT_GT(f->LineHeight(48), 48.f * 0.9f);
    // The font size spans ascent plus descent, so the two add up to 48.
    EXPECT_NEAR(f->Ascent(48) + f->Descent(48), 48.f, 0.5f);
    EXPECT_GT(f->Advance('W', 48), f->Advance('i', 48));
    // Advances grow in proportion to the size, with no rounding to whole pixels.
    EXPECT_NEAR(f->Advance('a', 96), 2 * f->Advance('a', 48), 1e-3f);
    EXPECT_NEAR(f->MeasureLine("aa", 48), 2 * f->Advance('a', 48) + f->Kerning('a', 'a', 48), 1e-3f);
    const GlyphInfo& g = f->Glyph(0xE9);  // é
    EXPECT_FALSE(g.missing);
    EXPECT_GT(g.size.y, 0.f);
    EXPECT_GT(f->Atlas().version, 0u);
    // The atlas holds one value per pixel, without colour channels.
    EXPECT_EQ(f->Atlas().pixels.size(), size_t(f->Atlas().width) * size_t(f->Atlas().height));
    if (!f->IsStandIn()) {
        EXPECT_NE(f->Bold(), f);
    }
}

TEST(FontTests, DecodesUtf8AndReplacesInvalidBytes) {
    // Sequences of one, two, three and four bytes, then a byte that is never valid in UTF-8.
    const std::string s = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xFF";
    size_t i = 0;
    std::vector<uint32_t> cps;
    while (i < s.size())
        cps.push_back(DecodeUtf8(s, i));
    EXPECT_EQ(cps, (std::vector<uint32_t>{'a', 0xE9, 0x4E2D, 0x1F600, 0xFFFD}));
}

class TextTests : public UITest {};

TEST_F(TextTests, WrapsAtTheRectWidthAndReportsItsRenderedSize) {
    Text* t = UIFactory::CreateText("T", root(), "one two three four five six", 40, {0, 0}, {200, 1000});
    t->SetAlignment(TextAnchor::UpperLeft);
    t->ForceMeshUpdate();
    const auto& l = t->layout();
    EXPECT_GT(l.lineCount, 1);
    EXPECT_LE(t->renderedWidth(), 200.f + 1e-3f);
    EXPECT_NEAR(t->renderedHeight(), l.lineCount * Font::Default()->LineHeight(40), 1e-2f);
    // Without wrapping the text is one line, and its rendered width is then the preferred width.
    t->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->layout().lineCount, 1);
    EXPECT_NEAR(t->renderedWidth(), t->preferredWidth(), 1e-2f);
}

TEST_F(TextTests, HiddenRichTextKeepsItsPlaceButDrawsNothing) {
    Text* shown = UIFactory::CreateText("A", root(), "Hello", 40, {0, 0}, {600, 100});
    Text* typing =
        UIFactory::CreateText("B", root(), "He<color=#00000000>llo</color>", 40, {0, 0}, {600, 100});
    EXPECT_NEAR(typing->renderedWidth(), shown->renderedWidth(), 1e-3f);
    std::vector<DrawItem> items;
    typing->Populate(items);
    ASSERT_EQ(items.size(), 1u);
    // Only H and e are drawn. The transparent letters still take up width, so text can be revealed
    // letter by letter without shifting.
    EXPECT_EQ(items[0].glyphs.size(), 2u);
}

TEST_F(TextTests, BestFitShrinksTheSizeUntilTheTextFits) {
    Text* t = UIFactory::CreateText("T", root(), "A long sentence that cannot fit at a large size", 100,
                                    {0, 0}, {300, 120});
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextRange(10, 100);
    const float chosen = t->cachedFontSize();
    EXPECT_LT(chosen, 100.f);
    EXPECT_GE(chosen, 10.f);
    EXPECT_LE(t->renderedHeight(), 120.f + 1e-3f);
    // One size up would not fit.
    TextSettings s;
    s.font = Font::Default();
    s.fontSize = chosen + 1;
    s.rect = Rect{0, 0, 300, 120};
    std::vector<StyledChar> chars;
    // The characters carry their own size, so the text is parsed again at the larger size;
    // changing only s.fontSize would leave them at the old one.
    RichText::Parse(t->text(), true, chosen + 1, chars);
    EXPECT_GT(TextLayout::Measure(chars, s, 300).y, 120.f);
}

TEST_F(TextTests, AlignmentPlacesLinesInTheRect) {
    Text* t = UIFactory::CreateText("T", root(), "ab", 40, {0, 0}, {400, 200});
    t->SetAlignment(TextAnchor::LowerRight);
    const auto& l = t->layout();
    ASSERT_FALSE(l.glyphs.empty());
    const Rect r = t->rectTransform()->rect();
    // The pen is where the last glyph starts, so its advance is added to reach the end of the
    // line.
    const float lastPenEnd = l.glyphs.back().pen.x + Font::Default()->Advance('b', 40);
    EXPECT_NEAR(lastPenEnd, r.xMax(), 0.5f);
    // The pen's y is the baseline, which lies one descent above the bottom of the rect.
    EXPECT_NEAR(l.glyphs.back().pen.y, r.yMin() + Font::Default()->Descent(40), 0.5f);
}

TEST_F(TextTests, ColourTweensAndTagsFadeTogether) {
    Text* t = UIFactory::CreateText("T", root(), "a<#ff0000>b</color>", 40, {0, 0}, {400, 100});
    t->SetColor(Color{1, 1, 1, 0.5f});
    std::vector<DrawItem> items;
    t->Populate(items);
    ASSERT_EQ(items[0].glyphs.size(), 2u);
    EXPECT_EQ(items[0].glyphs[0].color, (Color{1, 1, 1, 0.5f}));
    // The tag replaces the label's red, green and blue, while the label's alpha still applies: 1 *
    // 0.5 = 0.5.
    EXPECT_EQ(items[0].glyphs[1].color, (Color{1, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

TEST(FontTests, MissingCharactersComeFromFallbackFonts) {
    const Font* regular = Font::Default();
    if (regular->IsStandIn() || !Font::Get("DejaVuSansMono")) GTEST_SKIP() << "no DejaVu fonts";
    // DejaVu Sans Mono lacks some symbols that DejaVu Sans has; use the pair as primary and fallback.
    const Font* mono = Font::Get("DejaVuSansMono");
    uint32_t onlyInSans = 0;
    // Stops at the first code point that the mono font lacks and the default font has.
    for (uint32_t cp = 0x2190; cp < 0x2c00 && !onlyInSans; ++cp)
        if (!mono->HasGlyph(cp) && regular->HasGlyph(cp)) onlyInSans = cp;
    ASSERT_NE(onlyInSans, 0u);
    // With no fallback registered, the font itself is returned even though it lacks the glyph.
    EXPECT_EQ(mono->ResolveFor(onlyInSans), mono);
    // An unknown name comes first in the list, so the lookup has to pass over it to reach the real
    // fallback.
    Font::AddFallback("NoSuchFont");
    Font::AddFallback("DejaVuSans");
    EXPECT_EQ(mono->ResolveFor(onlyInSans), regular);
    // A fallback is used only for glyphs the font lacks.
    EXPECT_EQ(mono->ResolveFor('a'), mono);
    TextSettings s;
    s.font = mono;
    StyledChar c;
    c.codepoint = onlyInSans;
    EXPECT_EQ(TextLayout::FontFor(s, c), regular);
    // The fallback list is shared by all fonts, so it is emptied here to keep later tests from
    // seeing it.
    Font::ClearFallbacks();
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

TEST_F(TextTests, WindowsLineEndingsBreakLinesWithoutExtraWidth) {
    Text* unix = UIFactory::CreateText("U", root(), "ab\ncd", 40, {0, 0}, {600, 300});
    // The carriage return gets neither a glyph nor any width, so only the four letters remain.
    Text* dos = UIFactory::CreateText("D", root(), "ab\r\ncd", 40, {0, 0}, {600, 300});
    EXPECT_EQ(dos->layout().lineCount, 2);
    EXPECT_NEAR(dos->renderedWidth(), unix->renderedWidth(), 1e-3f);
    EXPECT_EQ(dos->layout().glyphs.size(), 4u);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

// The atlas sampled as the renderer samples it: bilinear, clamped at the edges, v down.
float SampleAtlas(const FontAtlas& a, Vector2 uv) {
    // Pixel centres lie at half coordinates, hence the -0.5. With a width of 4, u = 0.5 gives 1.5,
    // an even mix of pixels 1 and 2.
    const float x = uv.x * float(a.width) - 0.5f, y = uv.y * float(a.height) - 0.5f;
    // floor, not a plain cast: at -0.5 it gives -1 and a weight of 0.5, where a cast would give 0
    // and a negative weight.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    auto at = [&a](int px, int py) {
        // Neighbours outside the atlas repeat the edge pixel, which also keeps the index in range.
        px = std::clamp(px, 0, a.width - 1);
        py = std::clamp(py, 0, a.height - 1);
        return float(a.pixels[size_t(py) * size_t(a.width) + size_t(px)]) / 255.f;
    };
    const float top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    const float bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

// How far a drawn glyph strays from the ideal: the largest and the mean difference per pixel.
struct Fidelity {
    // Both are differences in coverage, from 0 for equal to 1 for ink against none.
    float worst = 0, mean = 0;
};
// `drawn` as the renderer draws it (one bilinear sample per screen pixel) against `full`, the same
// glyph at the full atlas size averaged over each pixel's area, over the pixels either touches.
// Quads are in pixels.
Fidelity Compare(const GlyphQuad& drawn, const GlyphQuad& full, const FontAtlas& a) {
    auto inside = [](const GlyphQuad& q, Vector2 p) {
        // The minimum edge belongs to the quad and the maximum does not. A point that passes
        // therefore proves that the quad has width and height, so the divisions in sample cannot
        // be by zero.
        return p.x >= q.min.x && p.x < q.max.x && p.y >= q.min.y && p.y < q.max.y;
    };
    auto sample = [&a, &inside](const GlyphQuad& q, Vector2 p) {
        // Beyond the quad there is no ink, so a pixel that only one of the two glyphs covers still
        // counts as a difference.
        if (!inside(q, p)) return 0.f;
        const float tx = (p.x - q.min.x) / (q.max.x - q.min.x), ty = (p.y - q.min.y) / (q.max.y - q.min.y);
        return SampleAtlas(
            a, {q.uvMin.x + (q.uvMax.x - q.uvMin.x) * tx, q.uvMin.y + (q.uvMax.y - q.uvMin.y) * ty});
    };
    Fidelity f;
    int pixels = 0;
    // The area spans both quads, as they may differ in extent, and starts on a whole pixel so that
    // px and py are pixel corners.
    const float x0 = std::floor(std::min(drawn.min.x, full.min.x)), x1 = std::max(drawn.max.x, full.max.x);
    const float y0 = std::floor(std::min(drawn.min.y, full.min.y)), y1 = std::max(drawn.max.y, full.max.y);
    constexpr int kSub = 8;
    for (float py = y0; py < y1; py += 1) {
        for (float px = x0; px < x1; px += 1) {
            float area = 0;
            // Takes 64 points per pixel, at the centres of an 8 by 8 grid, from 0.0625 to 0.9375
            // along each side.
            for (int j = 0; j < kSub; ++j)
                for (int i = 0; i < kSub; ++i)
                    area += sample(full, {px + (float(i) + 0.5f) / kSub, py + (float(j) + 0.5f) / kSub});
            area /= float(kSub * kSub);
            // The drawn glyph gets a single sample at the pixel's centre, set against the average
            // over the whole pixel.
            const float d = std::abs(sample(drawn, {px + 0.5f, py + 0.5f}) - area);
            f.worst = std::max(f.worst, d);
            f.mean += d;
            ++pixels;
        }
    }
    // Two empty quads visit no pixels, and the mean then stays 0.
    if (pixels > 0) f.mean /= float(pixels);
    return f;
}

GlyphQuad QuadOf(const GlyphInfo& g, Vector2 pen, float pixelSize) {
    // Glyph offsets and sizes are given at the full atlas size, so one factor scales them to the
    // wanted pixel size. Glyphs rasterised for a small size go through the same factor.
    const float k = pixelSize / Font::kAtlasPixelSize;
    GlyphQuad q;
    q.min = pen + g.offset * k;
    q.max = q.min + g.size * k;
    q.uvMin = g.uvMin;
    q.uvMax = g.uvMax;
    return q;
}

TEST_F(TextTests, SmallTextShowsTheThinStrokesOfItsGlyphs) {
    const Font* f = Font::Default();
    if (f->IsStandIn()) GTEST_SKIP() << "no DejaVu fonts";
    // "$" at the sizes a phone label has on the smallest window: its thin bar is what tells it
    // from an "S".
    for (float pixels : {11.f, 12.f, 13.f, 14.f, 15.f, 16.f, 17.f, 20.f, 22.f}) {
        for (uint32_t cp : {uint32_t('$'), uint32_t('8'), uint32_t('e')}) {
            // Text rarely starts on a whole pixel, so each glyph is tried at four quarter-pixel
            // shifts; a thin stroke that falls between two sample points shows up only at some of
            // them.
            for (float phase : {0.f, 0.25f, 0.5f, 0.75f}) {
                const Vector2 pen{10.f + phase, 10.f + phase};
                // Glyph without a size gives the full-size version, which serves as the reference.
                const GlyphQuad full = QuadOf(f->Glyph(cp), pen, pixels);
                const Fidelity drawn = Compare(QuadOf(f->Glyph(cp, pixels), pen, pixels), full, f->Atlas());
                EXPECT_LT(drawn.worst, 0.4f) << char(cp) << " at " << pixels << " px, phase " << phase;
                EXPECT_LT(drawn.mean, 0.125f) << char(cp) << " at " << pixels << " px, phase " << phase;
            }
        }
    }
    // What a label draws: half-size text on the phone's canvas takes the small rasterisation.
    auto* half = UIFactory::CreateRect("Half", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 200});
    // Scale 0.5 on size 28 gives 14 pixels on screen, so the label should pick the glyph made for
    // 14.
    half->SetLocalScale({0.5f, 0.5f, 1});
    Text* t = UIFactory::CreateText("Price", half, "$8", 28, {0, 0}, {600, 120});
    std::vector<DrawItem> items;
    t->Populate(items);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].glyphs.size(), 2u);
    const GlyphInfo& small = f->Glyph('$', 14);
    // Equal atlas coordinates show that the label draws from that very glyph image and not from a
    // scaled-down larger one.
    EXPECT_EQ(items[0].glyphs[0].uvMin, small.uvMin);
    EXPECT_EQ(items[0].glyphs[0].uvMax, small.uvMax);
}

}  // namespace
}  // namespace eng::test
