#include <gtest/gtest.h>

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
    RichText::Parse("a<b>b<i>c</i></b><size=200%>d</size><blink>e<color=#zz>f", true, 20, out);
    EXPECT_EQ(Plain(out), "abcd<blink>e<color=#zz>f");
    EXPECT_FALSE(out[0].bold);
    EXPECT_TRUE(out[1].bold);
    EXPECT_TRUE(out[2].bold && out[2].italic);
    EXPECT_EQ(out[3].size, 40.f);
    std::vector<StyledChar> plain;
    RichText::Parse("<b>x</b>", false, 20, plain);
    EXPECT_EQ(Plain(plain), "<b>x</b>");
    EXPECT_EQ(RichText::StripTags("<#ff0000>10</color> coins"), "10 coins");
}

TEST(FontTests, MeasuresHeadlessWithTheDefaultFont) {
    const Font* f = Font::Default();
    ASSERT_NE(f, nullptr);
    EXPECT_GT(f->LineHeight(48), 48.f * 0.9f);
    EXPECT_NEAR(f->Ascent(48) + f->Descent(48), 48.f, 0.5f);
    EXPECT_GT(f->Advance('W', 48), f->Advance('i', 48));
    EXPECT_NEAR(f->Advance('a', 96), 2 * f->Advance('a', 48), 1e-3f);
    EXPECT_NEAR(f->MeasureLine("aa", 48), 2 * f->Advance('a', 48) + f->Kerning('a', 'a', 48), 1e-3f);
    const GlyphInfo& g = f->Glyph(0xE9);  // é
    EXPECT_FALSE(g.missing);
    EXPECT_GT(g.size.y, 0.f);
    EXPECT_GT(f->Atlas().version, 0u);
    EXPECT_EQ(f->Atlas().pixels.size(), size_t(f->Atlas().width) * size_t(f->Atlas().height));
    if (!f->IsStandIn()) {
        EXPECT_NE(f->Bold(), f);
    }
}

TEST(FontTests, DecodesUtf8AndReplacesInvalidBytes) {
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
    RichText::Parse(t->text(), true, chosen + 1, chars);
    EXPECT_GT(TextLayout::Measure(chars, s, 300).y, 120.f);
}

TEST_F(TextTests, AlignmentPlacesLinesInTheRect) {
    Text* t = UIFactory::CreateText("T", root(), "ab", 40, {0, 0}, {400, 200});
    t->SetAlignment(TextAnchor::LowerRight);
    const auto& l = t->layout();
    ASSERT_FALSE(l.glyphs.empty());
    const Rect r = t->rectTransform()->rect();
    const float lastPenEnd = l.glyphs.back().pen.x + Font::Default()->Advance('b', 40);
    EXPECT_NEAR(lastPenEnd, r.xMax(), 0.5f);
    EXPECT_NEAR(l.glyphs.back().pen.y, r.yMin() + Font::Default()->Descent(40), 0.5f);
}

TEST_F(TextTests, ColourTweensAndTagsFadeTogether) {
    Text* t = UIFactory::CreateText("T", root(), "a<#ff0000>b</color>", 40, {0, 0}, {400, 100});
    t->SetColor(Color{1, 1, 1, 0.5f});
    std::vector<DrawItem> items;
    t->Populate(items);
    ASSERT_EQ(items[0].glyphs.size(), 2u);
    EXPECT_EQ(items[0].glyphs[0].color, (Color{1, 1, 1, 0.5f}));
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
    for (uint32_t cp = 0x2190; cp < 0x2c00 && !onlyInSans; ++cp)
        if (!mono->HasGlyph(cp) && regular->HasGlyph(cp)) onlyInSans = cp;
    ASSERT_NE(onlyInSans, 0u);
    EXPECT_EQ(mono->ResolveFor(onlyInSans), mono);
    Font::AddFallback("NoSuchFont");
    Font::AddFallback("DejaVuSans");
    EXPECT_EQ(mono->ResolveFor(onlyInSans), regular);
    EXPECT_EQ(mono->ResolveFor('a'), mono);
    TextSettings s;
    s.font = mono;
    StyledChar c;
    c.codepoint = onlyInSans;
    EXPECT_EQ(TextLayout::FontFor(s, c), regular);
    Font::ClearFallbacks();
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

TEST_F(TextTests, WindowsLineEndingsBreakLinesWithoutExtraWidth) {
    Text* unix = UIFactory::CreateText("U", root(), "ab\ncd", 40, {0, 0}, {600, 300});
    Text* dos = UIFactory::CreateText("D", root(), "ab\r\ncd", 40, {0, 0}, {600, 300});
    EXPECT_EQ(dos->layout().lineCount, 2);
    EXPECT_NEAR(dos->renderedWidth(), unix->renderedWidth(), 1e-3f);
    EXPECT_EQ(dos->layout().glyphs.size(), 4u);
}

}  // namespace
}  // namespace eng::test
