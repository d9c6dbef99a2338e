/*
 * Tests the layout groups, the size fitter and the rebuild logic by comparing child rects with
 * positions worked out by hand. Some tests force a rebuild at once and read the result; others
 * only run frames, which shows that changes mark the layout dirty by themselves. The latter also
 * watch a shared rebuild counter, always as a difference from a settled value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng::test {
namespace {

// Shared helpers for reading positions in layout terms and for filling a group with children of a
// fixed starting size.
class LayoutTests : public UITest {
protected:
    // Position of a child's top-left corner relative to the parent's top-left, y growing down.
    static Vector2 TopLeftOf(RectTransform* child, RectTransform* parent) {
        // Corner 1 is the top left. World y grows upward, so the parent's y minus the child's
        // gives a distance downward.
        Vector3 c[4], p[4];
        child->GetWorldCorners(c);
        parent->GetWorldCorners(p);
        return {c[1].x - p[1].x, p[1].y - c[1].y};
    }
    // The returned order is the creation order, which is also the sibling order the groups lay out
    // by.
    std::vector<RectTransform*> AddChildren(RectTransform* parent, int n, Vector2 size = {50, 50}) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(UIFactory::CreateRect("C" + std::to_string(i), parent, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                {0, 0}, size));
        return out;
    }
};

TEST_F(LayoutTests, GridPlacesSevenItemsInThreeColumns) {
    RectTransform* panel =
        UIFactory::CreateRect("Grid", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 500});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 80});
    grid->SetSpacing({10, 5});
    grid->SetPadding(RectOffset{20, 0, 30, 0});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    auto kids = AddChildren(panel, 7);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    for (int i = 0; i < 7; ++i) {
        // Items fill row by row. Item 4 is in column 1 and row 1, so its corner is at x = 20 + 110
        // = 130 and y = 30 + 85 = 115, each step being a cell plus its spacing.
        const int col = i % 3, row = i / 3;
        SCOPED_TRACE(i);
        const Vector2 tl = TopLeftOf(kids[size_t(i)], panel);
        EXPECT_NEAR(tl.x, 20.f + col * 110.f, 1e-3f);
        EXPECT_NEAR(tl.y, 30.f + row * 85.f, 1e-3f);
        EXPECT_EQ(kids[size_t(i)]->rect().size(), (Vector2{100, 80}));
    }
    // The last column and row have no spacing after them, hence the subtraction: 20 + 330 - 10 =
    // 340 wide and 30 + 255 - 5 = 280 high.
    EXPECT_NEAR(grid->preferredWidth(), 20 + 3 * 110 - 10, 1e-3f);
    EXPECT_NEAR(grid->preferredHeight(), 30 + 3 * 85 - 5, 1e-3f);
}

TEST_F(LayoutTests, GridFromTheLowerRightCornerFillsBackwards) {
    RectTransform* panel =
        UIFactory::CreateRect("Grid", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    auto kids = AddChildren(panel, 4);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // A width of 300 holds three cells of 100. Filling starts at the lower right and runs left, so
    // item 3 wraps to the row above, again at the right edge.
    EXPECT_EQ(TopLeftOf(kids[0], panel), (Vector2{200, 100}));
    EXPECT_EQ(TopLeftOf(kids[3], panel), (Vector2{200, 0}));
}

TEST_F(LayoutTests, VerticalGroupStacksChildrenAndAFitterSizesTheGroup) {
    RectTransform* panel = UIFactory::CreateRect("List", root(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 10});
    panel->SetPivot({0.5f, 1});
    auto* v = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(10);
    v->SetPadding(RectOffset{5, 5, 5, 5});
    // Without this, spare height would be shared among the children and they would not keep their
    // preferred heights.
    v->SetChildForceExpandHeight(false);
    auto* fit = panel->gameObject()->AddComponent<ContentSizeFitter>();
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto kids = AddChildren(panel, 3);
    for (size_t i = 0; i < kids.size(); ++i)
        kids[i]->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(40.f + 10.f * float(i));
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // The children are 40, 50 and 60 high, so with gaps and padding the fitter must replace the
    // starting height of 10 with 180.
    EXPECT_NEAR(panel->rect().height, 5 + 40 + 10 + 50 + 10 + 60 + 5, 1e-3f);
    EXPECT_EQ(TopLeftOf(kids[0], panel), (Vector2{5, 5}));
    // 5 of padding, 40 for the first child and 10 of spacing put the second at 55; the third
    // follows at 55 + 50 + 10 = 115.
    EXPECT_EQ(TopLeftOf(kids[1], panel), (Vector2{5, 55}));
    EXPECT_EQ(TopLeftOf(kids[2], panel), (Vector2{5, 115}));
    EXPECT_NEAR(kids[2]->rect().width, 290.f, 1e-3f);  // controlled and expanded across
}

TEST_F(LayoutTests, HorizontalGroupAlignsAndSharesFlexibleSpace) {
    RectTransform* bar = UIFactory::CreateRect("Bar", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto* h = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    // The group leaves the height alone, so the children stay 50 high and are only centred: (100 -
    // 50) / 2 = 25.
    h->SetChildControlHeight(false);
    h->SetChildAlignment(TextAnchor::MiddleCenter);
    auto kids = AddChildren(bar, 2);
    for (auto* k : kids)
        k->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(100);
    LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
    EXPECT_EQ(TopLeftOf(kids[0], bar),
              (Vector2{100, 25}));  // 200 wide block centred, 50 tall children centred
    EXPECT_EQ(TopLeftOf(kids[1], bar), (Vector2{200, 25}));

    kids[1]->gameObject()->GetComponent<LayoutElement>()->SetFlexibleWidth(1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
    // The two preferred widths use 200 of the 400. Only this child is flexible, so it takes all of
    // the remaining 200 and ends at 300.
    EXPECT_NEAR(kids[1]->rect().width, 300.f, 1e-3f);
}

TEST_F(LayoutTests, LayoutRebuildsWhenMarkedDirtyAndNotEveryFrame) {
    RectTransform* panel =
        UIFactory::CreateRect("List", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    auto kids = AddChildren(panel, 2);
    Frame();
    // The counter covers all layouts, so any other group changing in the scene would upset the
    // exact counts below.
    const uint64_t settled = LayoutRebuilder::rebuildCount();
    Frames(5);
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), settled);
    // The height of 300 is shared equally by two children, giving 150 each; a third brings it down
    // to 100.
    EXPECT_NEAR(kids[0]->rect().height, 150.f, 1e-3f);

    // A child appearing, and one switched off, each trigger one rebuild.
    RectTransform* extra =
        UIFactory::CreateRect("Extra", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    Frame();
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), settled + 1);
    EXPECT_NEAR(extra->rect().height, 100.f, 1e-3f);
    extra->gameObject()->SetActive(false);
    Frame();
    EXPECT_NEAR(kids[0]->rect().height, 150.f, 1e-3f);
    Frames(3);
    // One rebuild for the added child and one for the child switched off. The extra frames show
    // that neither keeps the layout dirty.
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), settled + 2);
}

TEST_F(LayoutTests, ReorderingMovingAndDestroyingChildrenReflowTheGroup) {
    RectTransform* panel =
        UIFactory::CreateRect("Row", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100});
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // With neither width control nor expansion the children keep their width of 50, so their left
    // edges fall at 0, 50 and 100.
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    RectTransform* other =
        UIFactory::CreateRect("Other", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto kids = AddChildren(panel, 3);
    Frame();
    EXPECT_NEAR(TopLeftOf(kids[2], panel).x, 100.f, 1e-3f);

    // Only the sibling order changes here, with no size or count altered, and that alone must
    // trigger a new layout.
    kids[2]->SetAsFirstSibling();
    Frame();
    EXPECT_NEAR(TopLeftOf(kids[2], panel).x, 0.f, 1e-3f);
    EXPECT_NEAR(TopLeftOf(kids[0], panel).x, 50.f, 1e-3f);
    EXPECT_NEAR(TopLeftOf(kids[1], panel).x, 100.f, 1e-3f);

    // Moved to another parent: the two left behind close the gap.
    kids[2]->SetParent(other, false);
    Frame();
    EXPECT_NEAR(TopLeftOf(kids[0], panel).x, 0.f, 1e-3f);
    EXPECT_NEAR(TopLeftOf(kids[1], panel).x, 50.f, 1e-3f);

    Object::Destroy(kids[0]->gameObject());
    // Two frames leave room for the destruction to take effect and for the layout to follow. The
    // pointer in kids[0] must not be used from here on.
    Frames(2);
    EXPECT_NEAR(TopLeftOf(kids[1], panel).x, 0.f, 1e-3f);
    const uint64_t settled = LayoutRebuilder::rebuildCount();
    Frames(3);
    // After all the changes the layout must come to rest again instead of rebuilding every frame.
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), settled);
}

TEST_F(LayoutTests, TextChangesResizeAFittedLabel) {
    RectTransform* rt = UIFactory::CreateRect("Label", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetFontSize(40);
    // With overflow the text is not wrapped, so the preferred width follows the length of the
    // line.
    t->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    auto* fit = rt->gameObject()->AddComponent<ContentSizeFitter>();
    fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    t->SetText("abc");
    Frame();
    const float w3 = rt->rect().width;
    // The rect started 10 wide, so this shows that the fitter has already resized it to the text.
    EXPECT_GT(w3, 30.f);
    t->SetText("abcabc");
    Frame();
    // Twice the text should be about twice as wide; the tolerance of 2 allows for rounding and for
    // spacing where the halves join.
    EXPECT_NEAR(rt->rect().width, 2 * w3, 2.f);
    EXPECT_NEAR(rt->rect().height, t->preferredHeight(), 1e-3f);
}

}  // namespace
}  // namespace eng::test
