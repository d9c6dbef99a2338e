// The page base on hand-built pages: verification of the sub-page list and the slides.
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"

using Tab = cafe::VQPfUIOrderAppPageBase::VQTabMenuItemType;

// Fills the page's underscore fields in place of a designer. Sub pages are appended as given, so a
// null pointer becomes an empty entry, which the verification test relies on.
template <>
struct eng::Designer<struct PageBaseTestTag> {
    static void Set(cafe::VQPfUIOrderAppPageBase& p, Tab type, eng::RectTransform* show, eng::RectTransform* move,
                    const std::vector<cafe::VQPfUIOrderAppPageBase*>& subs, eng::Vector3 hide, float duration) {
        p._tabpageType = type;
        p._pivotShow = show;
        p._pivotMove = move;
        p._hideLocalPos = hide;
        p._durationMove = duration;
        for (auto* s : subs)
            p._tabPages.emplace_back(s);
    }
};

namespace cafe::test {
namespace {

using D = eng::Designer<PageBaseTestTag>;

// Pages are built as three nested rects: the page's root holds the show pivot, which holds the
// pivot that slides.
class PageBase : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = eng::UIFactory::CreateCanvas("Canvas");
    }
    // A page with its two pivots; its sub pages are set by the caller before it wakes.
    VQPfUIOrderAppPageBase* Page(eng::Transform* parent, Tab type, const std::vector<VQPfUIOrderAppPageBase*>& subs,
                                 float duration = 0) {
        auto* root = eng::UIFactory::CreateRect("Page", parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* show = eng::UIFactory::CreateRect("Show", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* move = eng::UIFactory::CreateRect("Move", show, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // The non-zero pose is the resting place, and it shows that the hide position works as an
        // offset: a page hidden with {400, 0, 0} ends at x = 410, not 400.
        move->SetLocalPosition({10, 20, 0});
        auto* page = root->gameObject()->AddComponent<VQPfUIOrderAppPageBase>();
        D::Set(*page, type, show, move, subs, {400, 0, 0}, duration);
        return page;
    }
    static bool Shown(const VQPfUIOrderAppPageBase* p) { return p->IsPageShown(); }
    // The first child is Show and its first child is Move, so this reads the sliding pivot.
    // Another child placed ahead of either in Page() would make it read the wrong rect.
    static eng::Vector3 At(const VQPfUIOrderAppPageBase* p) {
        return p->transform()->GetChild(0)->GetChild(0)->localPosition();
    }
    eng::Canvas* canvas = nullptr;
};

// Sub pages are taken in list order up to the first bad entry. What came before it stays
// registered and hidden, what follows is not registered, and the parent is left shown.
TEST_F(PageBase, VerificationStopsAtAnEmptyNoneOrRepeatedEntryLeavingThePageAsDesigned) {
    struct Case {
        const char* what;
        int bad;  // 0 none, 1 empty entry, 2 None type, 3 repeated type
    };
    for (const Case c : {Case{"all good", 0}, Case{"empty entry", 1}, Case{"None type", 2}, Case{"repeated", 3}}) {
        SCOPED_TRACE(c.what);
        VQPfUIOrderAppPageBase *first = nullptr, *page = nullptr;
        {
            // Pages must not wake until their lists are complete, so the whole tree is built
            // within one scope and the checks start after it closes.
            eng::BuildScope scope;
            auto* holder = eng::UIFactory::CreateRect("Holder", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
            first = Page(holder, Tab::Store_Procuct, {});
            std::vector<VQPfUIOrderAppPageBase*> subs{first};
            if (c.bad == 1) subs.push_back(nullptr);
            if (c.bad == 2) subs.push_back(Page(holder, Tab::None, {}));
            // A different page with the type of the first one; the lookup below must still give
            // the first.
            if (c.bad == 3) subs.push_back(Page(holder, Tab::Store_Procuct, {}));
            // Placed after the bad entry, so whether it can be found tells if the walk went past
            // that entry.
            subs.push_back(Page(holder, Tab::Store_Decorator, {}));
            page = Page(holder, Tab::Store, subs);
        }
        const bool good = c.bad == 0;
        EXPECT_EQ(page->IsVerified(), good);
        // A verified page is hidden once it has woken, so being shown here is the mark of a failed
        // verification.
        EXPECT_EQ(Shown(page), !good) << "an unverified page stays in its designer state";
        EXPECT_EQ(page->SubPageOf(Tab::Store_Procuct), first);
        EXPECT_FALSE(Shown(first));
        EXPECT_EQ(page->SubPageOf(Tab::Store_Decorator) != nullptr, good);
    }
}

// A zero duration puts both pages in place at once, while 0.25 s passes through positions in
// between that can be checked.
TEST_F(PageBase, PagesEnterFromOneSideAndLeaveToTheOtherOrJumpWithoutADuration) {
    for (const float duration : {0.f, 0.25f}) {
        SCOPED_TRACE(duration);
        VQPfUIOrderAppPageBase *a = nullptr, *b = nullptr, *page = nullptr;
        {
            eng::BuildScope scope;
            auto* holder = eng::UIFactory::CreateRect("Holder", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
            a = Page(holder, Tab::Store_Procuct, {});
            b = Page(holder, Tab::Store_Furniture, {});
            page = Page(holder, Tab::Store, {a, b}, duration);
        }
        page->ShowPage(0);
        Frame();
        ASSERT_EQ(page->CurrentTabPage(), a) << "the first sub page when no default is set";
        page->SetActiveTabMenu(Tab::Store_Furniture);
        if (duration == 0) {
            EXPECT_FALSE(Shown(a));
            // 410 is the resting x of 10 plus the hide offset of 400; the new page already rests
            // at 10.
            EXPECT_FLOAT_EQ(At(a).x, 410);
            EXPECT_FLOAT_EQ(At(b).x, 10);
        } else {
            // One frame in, both pages are on their way. The old one must stay shown while it
            // slides, or its exit would not be seen.
            Frame();
            EXPECT_TRUE(Shown(a));
            EXPECT_LT(At(b).x, 10.f) << "coming in from the left";
            EXPECT_GT(At(a).x, 10.f) << "leaving to the right";
            // With the frame already run this makes 21, about 0.35 s at 60 a second and so past
            // the 0.25 s slide. By then the old page is hidden and the new one is at rest.
            Frames(20);
            EXPECT_FALSE(Shown(a));
            EXPECT_NEAR(At(b).x, 10, 1e-3f);
        }
        EXPECT_TRUE(Shown(b));
    }
}

}  // namespace
}  // namespace cafe::test
