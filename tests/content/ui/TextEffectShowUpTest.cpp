#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UITestSupport.h"
#include "game/core/fx/VQTextEffectShowUp.h"

template <>
struct eng::Designer<struct TextEffectTestTag> {
    static void Label(cafe::VQTextEffectShowUp& e, eng::Text* t) { e._text = t; }
};

namespace cafe::test {
namespace {

class TextEffectShowUp : public eng::test::UITest {
protected:
    VQTextEffectShowUp* Make(bool withLabel = true) {
        eng::Text* t = eng::UIFactory::CreateText("Text", root(), "", 40, {0, 0}, {800, 200});
        auto* e = t->gameObject()->AddComponent<VQTextEffectShowUp>();
        if (withLabel) eng::Designer<TextEffectTestTag>::Label(*e, t);
        label = t;
        return e;
    }
    eng::Text* label = nullptr;
};

TEST_F(TextEffectShowUp, WordsAppearOneByOneAfterTheOpeningWait) {
    VQTextEffectShowUp* e = Make();
    int done = 0;
    e->StartEffect("Serve  the first customer", [&done] { ++done; });
    EXPECT_EQ(label->text(), "");
    Frames(11);  // 0.18 s: still waiting
    EXPECT_EQ(label->text(), "");
    std::vector<std::string> seen;
    for (int i = 0; i < 30 && done == 0; ++i) {
        Frame(0.01);
        if (seen.empty() || seen.back() != label->text()) seen.push_back(label->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "Serve", "Serve  the", "Serve  the first",
                                              "Serve  the first customer"}));
    EXPECT_EQ(done, 1);
    Frames(5);
    EXPECT_EQ(done, 1);
}

TEST_F(TextEffectShowUp, AnEmptyTextOrAMissingLabelCompletesAtOnce) {
    int done = 0;
    Make()->StartEffect("", [&done] { ++done; });
    EXPECT_EQ(done, 1);
    Make(false)->StartEffect("Hello there", [&done] { ++done; });
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace cafe::test
