/*
 * Checks how a label's markup is turned into coloured runs, plain text, a width and separate
 * lines. Each label is created with its text and base colour, then asked for these results
 * directly, with no frame run. Tags must affect colour only: they take no room in the layout, and
 * their colour is combined with the label's own alpha.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Font.h"
#include "support/EngineFixture.h"

namespace eng {
namespace {

class WorldTextTest : public test::EngineTest {
protected:
    WorldText* Label(const std::string& text, Color color = Color::White()) {
        auto* t = GameObject::Create("Label")->AddComponent<WorldText>();
        t->SetText(text);
        t->SetColor(color);
        return t;
    }
};

const Color kYellow{1, 1, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kRed{1, 0, 0, 1};

TEST_F(WorldTextTest, ColourTagsSplitTheShownTextIntoRuns) {
    struct Case {
        const char* text;
        std::vector<WorldTextRun> runs;
    };
    const Color white = Color::White();
    // For the nested case, the inner closing tag brings back red, not the label's white, so the
    // colours have to be kept as a stack.
    const Case cases[] = {
        {"$2.65", {{"$2.65", white}}},
        {"<#ffff00>$2.65</color>", {{"$2.65", kYellow}}},
        {"Change <#00ff00>$2.65</color> ok", {{"Change ", white}, {"$2.65", kGreen}, {" ok", white}}},
        // Nested tags: the inner colour holds until its own closing tag.
        {"<#ff0000>a<#00ff00>b</color>c</color>", {{"a", kRed}, {"b", kGreen}, {"c", kRed}}},
        // A tag not understood stays as written.
        {"<#zz>x", {{"<#zz>x", white}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<WorldTextRun> runs = Label(c.text)->ColoredRuns();
        // The sizes must match before the loop indexes both lists. A mismatch ends the test, so
        // later cases are not tried.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].color, c.runs[i].color);
        }
    }
}

TEST_F(WorldTextTest, TagsTakeNoSpaceAndHiddenTextKeepsItsPlace) {
    WorldText* tagged = Label("<#ffff00>$12.50</color>");
    WorldText* plain = Label("$12.50");
    EXPECT_EQ(tagged->PlainText(), "$12.50");
    EXPECT_FLOAT_EQ(tagged->Width(), plain->Width());
    EXPECT_GT(plain->Width(), 0.f);
    // Transparent text is laid out but not seen.
    WorldText* hidden = Label("ab<color=#00000000>cd</color>");
    EXPECT_FLOAT_EQ(hidden->Width(), Label("abcd")->Width());
    const auto lines = hidden->Lines();
    ASSERT_EQ(lines.size(), 1u);
    // There is one colour for each visible character and none for the tags, so index 2 is the c.
    ASSERT_EQ(lines[0].colors.size(), 4u);
    EXPECT_EQ(lines[0].colors[2].a, 0.f);
}

TEST_F(WorldTextTest, LinesKeepTheirColoursAcrossBreaksAndFadeWithTheLabel) {
    WorldText* t = Label("Total\n<#00ff00>$1.00\n$2.00</color>", Color{1, 1, 1, 0.5f});
    const auto lines = t->Lines();
    // The green tag opens on the second line and closes on the third, so the current colour has to
    // survive the line break.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Total");
    EXPECT_EQ(lines[2].text, "$2.00");
    EXPECT_EQ(lines[0].colors[0], (Color{1, 1, 1, 0.5f}));
    // The tag's colour runs on to the next line; the label's alpha still applies to it.
    EXPECT_EQ(lines[2].colors[0], (Color{0, 1, 0, 0.5f}));
}

TEST_F(WorldTextTest, RichTextOffShowsTagsAsWritten) {
    WorldText* t = Label("<#ff0000>x</color>");
    // The text was set before rich text is turned off, so the tags must not have been stripped for
    // good when it was stored.
    t->SetRichText(false);
    EXPECT_EQ(t->PlainText(), "<#ff0000>x</color>");
    const auto runs = t->ColoredRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].color, Color::White());
}

}  // namespace
}  // namespace eng
