/*
 * Builds fit rows and grids with real child rectangles, runs one frame, and compares the resulting
 * sizes and local centres with worked numbers. The fixture creates each hierarchy inside a build
 * scope, and the Designer specialisation writes the layout settings straight into the components'
 * fields. Each test reads its results after Frame(), because the children still have their
 * starting size of 10 by 10 before that.
 */
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "engine/ui/UITestSupport.h"
#include "game/ui/layout/VQUILayoutFit.h"
#include "game/ui/layout/VQUILayoutGrid.h"

// The tag type is declared on the spot, which makes this a specialisation of its own that cannot
// clash with those of other test sources.
template <>
struct eng::Designer<struct LayoutsTestTag> {
    static void Fit(cafe::VQUILayoutFit& f, float gap,
                    std::vector<cafe::VQUILayoutFit::_VQLayoutOption> options) {
        f._gap = gap;
        f._layoutOptions = std::move(options);
    }
    static void Grid(cafe::VQUILayoutGrid& g, int perLine, eng::Vector2 item, int vAlign, int hAlign) {
        g._countPerLine = perLine;
        g._sizeOfItem = item;
        // The cases pass plain numbers. Horizontally 0, 1 and 2 mean the left edge, the centre and
        // the right edge of the parent. Vertically the block hangs below the parent's centre line,
        // straddles it or stands above it, so the parent's height of 400 never enters the expected
        // values.
        g._verticalAlignment = cafe::VQUILayoutGrid::_VQLayoutVerticalAlign(vAlign);
        g._horizontlAlignment = cafe::VQUILayoutGrid::_VQLayoutHorizontalAlign(hAlign);
    }
};

namespace cafe::test {
namespace {

using D = eng::Designer<LayoutsTestTag>;

class Layouts : public eng::test::UITest {
protected:
    eng::RectTransform* Rect(const char* name, eng::Transform* parent, eng::Vector2 size) {
        return eng::UIFactory::CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    }
    VQUILayoutFit* Fit(std::vector<float> weights, float gap, std::vector<eng::RectTransform*>& kids) {
        // The scope stays open until the fields are filled and closes on return, before the test's
        // first frame.
        eng::BuildScope scope;
        auto* row = Rect("Row", root(), {300, 60});
        std::vector<VQUILayoutFit::_VQLayoutOption> options;
        for (size_t i = 0; i < weights.size(); ++i) {
            kids.push_back(Rect("Cell", row, {10, 10}));
            options.push_back({weights[i], 1, kids.back()});
        }
        auto* fit = row->gameObject()->AddComponent<VQUILayoutFit>();
        D::Fit(*fit, gap, std::move(options));
        return fit;
    }
    VQUILayoutGrid* Grid(int items, int perLine, eng::Vector2 size, int vAlign, int hAlign,
                         std::vector<eng::RectTransform*>& kids) {
        eng::BuildScope scope;
        auto* grid = Rect("Grid", root(), {1000, 400});
        for (int i = 0; i < items; ++i)
            kids.push_back(Rect("Item", grid, {10, 10}));
        auto* g = grid->gameObject()->AddComponent<VQUILayoutGrid>();
        D::Grid(*g, perLine, size, vAlign, hAlign);
        return g;
    }
};

TEST_F(Layouts, FitSharesTheRowByWeight) {
    std::vector<eng::RectTransform*> kids;
    VQUILayoutFit* fit = Fit({1, 2, 1}, 10, kids);
    Frame();
    // Two gaps of 10 leave 280 of the 300, and the weights add up to 4, so one unit is 70. The
    // first centre is -150 + 35 = -115.
    const float widths[] = {70, 140, 70}, centres[] = {-115, 0, 115};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(kids[size_t(i)]->sizeDelta().x, widths[i]);
        EXPECT_FLOAT_EQ(kids[size_t(i)]->localPosition().x, centres[i]);
        EXPECT_FLOAT_EQ(kids[size_t(i)]->sizeDelta().y, 60);
        EXPECT_FLOAT_EQ(kids[size_t(i)]->localPosition().y, 0);
    }
    EXPECT_EQ(fit->PreviousSize(), (eng::Vector2{300, 60}));
}

TEST_F(Layouts, FitWithAllWeightsZeroChangesNothing) {
    std::vector<eng::RectTransform*> kids;
    VQUILayoutFit* fit = Fit({0, 0}, 0, kids);
    Frame();
    // Weights that add up to zero give no share to work out, so the cells keep their size and the
    // row is not even recorded as laid out.
    EXPECT_EQ(kids[0]->sizeDelta(), (eng::Vector2{10, 10}));
    EXPECT_EQ(fit->PreviousSize(), (eng::Vector2{0, 0}));
}

TEST_F(Layouts, GridRowsAndAlignments) {
    struct Case {
        const char* name;
        int items, perLine, vAlign, hAlign;
        eng::Vector2 block;
        eng::Vector2 first, last;  // local centres of the first and the last item
    };
    // The items are 128 by 64 and the expected spacing is 16 both ways, which the test does not
    // set. Six columns give 6 * 128 + 5 * 16 = 848, and two rows give 2 * 64 + 16 = 144. The
    // seventh item starts the second row, 80 lower.
    const std::vector<Case> cases = {
        {"seven in rows of six", 7, 6, 0, 1, {848, 144}, {-424 + 64, -32}, {-424 + 64, -32 - 80}},
        {"one centred", 1, 6, 1, 1, {128, 64}, {0, 0}, {0, 0}},
        {"left", 2, 6, 0, 0, {272, 64}, {-500 + 64, -32}, {-500 + 64 + 144, -32}},
        {"right mirrors left", 2, 6, 2, 2, {272, 64}, {500 - 272 + 64, 64 - 32}, {500 - 64, 32}},
        {"a count below one is one", 3, 0, 0, 1, {128, 224}, {0, -32}, {0, -32 - 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<eng::RectTransform*> kids;
        VQUILayoutGrid* grid = Grid(c.items, c.perLine, {128, 64}, c.vAlign, c.hAlign, kids);
        Frame();
        EXPECT_EQ(grid->GetLayoutSize(), c.block);
        EXPECT_EQ(kids.front()->sizeDelta(), (eng::Vector2{128, 64}));
        EXPECT_NEAR(kids.front()->localPosition().x, c.first.x, 1e-3f);
        EXPECT_NEAR(kids.front()->localPosition().y, c.first.y, 1e-3f);
        EXPECT_NEAR(kids.back()->localPosition().x, c.last.x, 1e-3f);
        EXPECT_NEAR(kids.back()->localPosition().y, c.last.y, 1e-3f);
        eng::Object::Destroy(grid->gameObject());
    }
}

TEST_F(Layouts, InactiveGridChildrenTakeNoCell) {
    std::vector<eng::RectTransform*> kids;
    VQUILayoutGrid* grid = Grid(3, 6, {128, 64}, 0, 1, kids);
    kids[1]->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(grid->GetLayoutSize(), (eng::Vector2{272, 64}));
    // Two active items make a block of 272 that starts at -136. The third child moves up into the
    // second cell, with its centre at 72.
    EXPECT_NEAR(kids[2]->localPosition().x, -136 + 64 + 144, 1e-3f);
}

}  // namespace
}  // namespace cafe::test
