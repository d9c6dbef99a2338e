/*
 * Builds one gallery screen after another by name and measures what is on it. The kit entries are
 * registered once; each screen is then prepared with a temporary folder of its own, given three
 * frames and searched by component type, so its labels and buttons need not be named here.
 * Failures carry the screen's name through the scoped trace.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "EngineFixture.h"
#include "TempDir.h"
#include "content/ui/gallery/UIGallery.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "game/ui/widgets/VQPfUISimpleContinuousButton.h"

namespace cafe::test {
namespace {

class Readability : public eng::test::EngineTest {};

// Every label the kit's screens show is at least 28 units high and fits its rectangle whole;
// every button is at least 96 x 96.
TEST_F(Readability, TextsAreLargeEnoughAndFitAndControlsAreBigEnoughToTouch) {
    content::UIGallery::RegisterKitEntries();
    for (const char* name : {"widgets", "overlays", "hud", "hud_actions", "skin_event", "checkout_card",
                             "checkout_cash", "settings", "close_cafe", "energy_guide", "intro", "intro_task",
                             "dialog_apply_skin", "dialog_tip_box", "daily_report", "cafe_level_up"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        ASSERT_TRUE(content::UIGallery::Prepare(dir.Path().string(), name));
        Frames(3);
        int checked = 0;
        for (eng::Text* t : eng::FindObjectsOfType<eng::Text>()) {
            // Empty or fully transparent labels are skipped and not counted either, so they cannot
            // help a screen reach the minimum below.
            if (t->text().empty() || t->alpha() <= 0) continue;
            const std::string who = t->gameObject()->name() + " \"" + t->text() + "\"";
            const auto& l = t->layout();
            EXPECT_GE(l.fontSize, 28.f - 1e-3f) << who;
            const eng::Vector2 box = t->rectTransform()->rect().size();
            EXPECT_LE(l.blockSize.x, box.x + 1) << who;
            EXPECT_LE(l.blockSize.y, box.y + 1) << who;
            // Characters, not bytes, and not the tags of a rich text.
            size_t visible = 0;
            bool inTag = false;
            // In UTF-8 a continuation byte has 10 as its top bits, so "é" (C3 A9) adds one, not
            // two. With rich text on, "<b>Hi</b>" adds two.
            for (char c : t->text()) {
                const auto u = static_cast<unsigned char>(c);
                if (t->supportRichText() && (c == '<' || inTag)) {
                    inTag = c != '>';
                    continue;
                }
                visible += std::isspace(u) || (u & 0xC0) == 0x80 ? 0 : 1;
            }
            EXPECT_GE(l.glyphs.size(), visible) << who << " is cut off";
            ++checked;
        }
        // The kit's own panels are full of labels; a dialog shows a few.
        const bool kit = std::string(name) == "widgets" || std::string(name) == "overlays";
        // Guards against an empty pass: a screen that shows no labels would meet the size checks
        // without testing anything. Kit panels need at least six labels, the others three.
        EXPECT_GT(checked, kit ? 5 : 2);
        for (auto* b : eng::FindObjectsOfType<VQPfUISimpleButton>()) {
            EXPECT_GE(b->GetButtonSize().x, 96.f) << b->gameObject()->name();
            EXPECT_GE(b->GetButtonSize().y, 96.f) << b->gameObject()->name();
        }
        for (auto* b : eng::FindObjectsOfType<VQPfUISimpleContinuousButton>()) {
            EXPECT_GE(b->GetButtonSize().x, 96.f);
            EXPECT_GE(b->GetButtonSize().y, 96.f);
        }
    }
}

}  // namespace
}  // namespace cafe::test
