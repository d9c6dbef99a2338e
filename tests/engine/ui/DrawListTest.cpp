/*
 * Checks how draw items become triangles and how a UI scene becomes a draw list. The first group
 * builds items by hand, passes them to Tessellate and measures the resulting triangle soup by area
 * and by point coverage, with no scene needed. The second group builds canvases through the UI
 * fixture, calls BuildDrawList and inspects the order, clip rects, glyphs and units of the items
 * it returns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UITestSupport.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UISystem.h"

namespace eng::test {
namespace {

// Adds half the absolute cross product of each vertex triple, so winding does not matter.
// Overlapping triangles are counted twice, which makes an area check fail on overlap as well as on
// gaps.
float Area(const std::vector<UIVertex>& v) {
    float a = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vector3 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

// Whether a point lies in one of the triangles.
bool Covers(const std::vector<UIVertex>& v, Vector2 pt) {
    // A point is inside when the three edge tests do not have mixed signs. This accepts either
    // winding, and a point exactly on an edge counts as covered, so test points should stay off
    // the boundaries.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vector2 a(v[i].position), b(v[i + 1].position), c(v[i + 2].position);
        auto side = [](Vector2 p, Vector2 q, Vector2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        const float d1 = side(a, b, pt), d2 = side(b, c, pt), d3 = side(c, a, pt);
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

// The rect is 100 by 100 around the origin, so its area is 10000 and the sign of x and y names the
// quadrant. The origin is a plain int because its meaning depends on the fill method.
DrawItem FilledItem(FillMethod m, int origin, float amount, bool clockwise = true) {
    DrawItem it;
    it.kind = DrawItemKind::Filled;
    it.rect = Rect{-50, -50, 100, 100};
    it.fillMethod = m;
    it.fillOrigin = origin;
    it.fillAmount = amount;
    it.fillClockwise = clockwise;
    return it;
}

TEST(DrawListTests, RadialFillCoversItsShareOfTheRect) {
    struct Case {
        FillMethod method;
        float amount;
        float expectedArea;
    };
    // The amounts are ones where the share of the angle equals the share of the area. An eighth of
    // a turn from the middle of a side is the triangle from the centre to that middle and the next
    // corner: 50 * 50 / 2 = 1250. An amount that ends between a corner and a middle would not
    // scale this simply.
    for (Case c : {Case{FillMethod::Radial360, 0.25f, 2500}, Case{FillMethod::Radial360, 0.5f, 5000},
                   Case{FillMethod::Radial360, 0.125f, 1250}, Case{FillMethod::Radial360, 1.f, 10000},
                   Case{FillMethod::Radial90, 0.5f, 5000}, Case{FillMethod::Radial180, 0.5f, 5000},
                   Case{FillMethod::Radial360, 0.f, 0}}) {
        std::vector<UIVertex> v;
        Tessellate(FilledItem(c.method, 0, c.amount), v);
        EXPECT_NEAR(Area(v), c.expectedArea, 0.5f) << int(c.method) << " " << c.amount;
    }
}

TEST(DrawListTests, RadialFillSweepsFromItsOriginInItsDirection) {
    // From the bottom, clockwise: the first quarter is the lower-left quadrant.
    std::vector<UIVertex> v;
    Tessellate(FilledItem(FillMethod::Radial360, int(Origin360::Bottom), 0.25f), v);
    EXPECT_TRUE(Covers(v, {-25, -25}));
    EXPECT_FALSE(Covers(v, {25, -25}));
    EXPECT_FALSE(Covers(v, {-25, 25}));
    v.clear();
    // Counter-clockwise from the bottom mirrors the previous case, so the quarter falls in the
    // lower right.
    Tessellate(FilledItem(FillMethod::Radial360, int(Origin360::Bottom), 0.25f, false), v);
    EXPECT_TRUE(Covers(v, {25, -25}));
    EXPECT_FALSE(Covers(v, {-25, -25}));
    v.clear();
    // Half a turn clockwise from the top covers the right half; y grows upward in these
    // coordinates.
    Tessellate(FilledItem(FillMethod::Radial360, int(Origin360::Top), 0.5f), v);
    EXPECT_TRUE(Covers(v, {25, 0}));
    EXPECT_FALSE(Covers(v, {-25, 0}));
}

TEST(DrawListTests, LinearFillsShrinkFromTheirOrigin) {
    std::vector<UIVertex> v;
    // A fill of 0.3 from the right keeps x from 20 to 50 over the full height: 30 * 100 = 3000.
    Tessellate(FilledItem(FillMethod::Horizontal, int(OriginHorizontal::Right), 0.3f), v);
    EXPECT_NEAR(Area(v), 3000, 0.1f);
    EXPECT_TRUE(Covers(v, {45, 0}));
    EXPECT_FALSE(Covers(v, {-45, 0}));
    v.clear();
    Tessellate(FilledItem(FillMethod::Vertical, int(OriginVertical::Bottom), 0.5f), v);
    EXPECT_TRUE(Covers(v, {0, -40}));
    EXPECT_FALSE(Covers(v, {0, 40}));
}

TEST(DrawListTests, SlicedBordersKeepTheirSizeAndShrinkWhenTooWide) {
    DrawItem it;
    it.kind = DrawItemKind::Sliced;
    it.rect = Rect{0, 0, 200, 100};
    it.border = {10, 10, 10, 10};
    it.uvBorder = {0.25f, 0.25f, 0.25f, 0.25f};
    std::vector<UIVertex> v;
    Tessellate(it, v);
    // Nine patches of two triangles each, with three vertices per triangle and no sharing, give 54
    // vertices.
    EXPECT_EQ(v.size(), 9u * 6u);
    EXPECT_NEAR(Area(v), 20000, 0.1f);
    // The corner patch maps its 10 units to a quarter of the texture.
    bool foundCorner = false;
    // Four patches meet at (10, 10), so several vertices match and the last one decides the
    // result. Only u is compared.
    for (const UIVertex& x : v)
        if (x.position.x == 10.f && x.position.y == 10.f) foundCorner = std::fabs(x.uv.x - 0.25f) < 1e-5f;
    EXPECT_TRUE(foundCorner);
    // Two borders of 10 do not fit into a side of 10, so each must shrink to 5. The four 5 by 5
    // corners then fill the rect, 4 * 25 = 100, even with the centre left out; unshrunk corners
    // would give 400.
    it.rect = Rect{0, 0, 10, 10};
    it.fillCenter = false;
    v.clear();
    Tessellate(it, v);
    EXPECT_NEAR(Area(v), 100, 0.1f);
}

class DrawListBuildTests : public UITest {};

TEST_F(DrawListBuildTests, CanvasesDrawBySortOrderAndItemsInHierarchyOrder) {
    // Created after the fixture's own canvas but with sort order 3, so it must come second in the
    // list. B is a child of A and therefore follows it within the first canvas.
    Canvas* front = UIFactory::CreateCanvas("Front", nullptr, 3);
    UIFactory::CreateImage("F", front->transform(), {0, 0}, {10, 10});
    Image* a = UIFactory::CreateImage("A", root(), {0, 0}, {10, 10});
    Image* b = UIFactory::CreateImage("B", a->transform(), {0, 0}, {10, 10});
    const DrawList& dl = UISystem::BuildDrawList();
    ASSERT_EQ(dl.canvases.size(), 2u);
    EXPECT_EQ(dl.canvases[0].canvasId, canvas->GetInstanceID());
    EXPECT_EQ(dl.canvases[1].sortOrder, 3);
    ASSERT_EQ(dl.canvases[0].items.size(), 2u);
    EXPECT_EQ(dl.canvases[0].items[0].sourceId, a->GetInstanceID());
    EXPECT_EQ(dl.canvases[0].items[1].sourceId, b->GetInstanceID());
    EXPECT_EQ(dl.screenSize, (Vector2{1920, 1080}));
}

TEST_F(DrawListBuildTests, MasksGiveTheirChildrenIntersectedClipRects) {
    // Anchored to the lower-left corner with its centre at (100, 100), this rect spans 50 to 150
    // on both axes. The inner image is shifted by 25 and spans 75 to 175 in x, so the two masks
    // overlap from 75 to 150.
    RectTransform* outer = UIFactory::CreateRect("Outer", root(), {0, 0}, {0, 0}, {100, 100}, {100, 100});
    outer->gameObject()->AddComponent<RectMask2D>();
    Image* inner = UIFactory::CreateImage("Inner", outer, {25, 0}, {100, 100});
    inner->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    Image* leaf = UIFactory::CreateImage("Leaf", inner->transform(), {0, 0}, {10, 10});
    const DrawList& dl = UISystem::BuildDrawList();
    const DrawCanvas& dc = dl.canvases[0];
    ASSERT_EQ(dc.items.size(), 1u);  // the mask graphic itself is hidden
    EXPECT_EQ(dc.items[0].sourceId, leaf->GetInstanceID());
    // The index must be known to be non-negative before the cast below, which would turn a
    // negative value into a huge one.
    ASSERT_GE(dc.items[0].clip, 0);
    const Rect clip = dc.clips[size_t(dc.items[0].clip)].rect;
    EXPECT_NEAR(clip.x, 75.f, 1e-3f);  // inner starts at 75, outer ends at 150
    EXPECT_NEAR(clip.width, 75.f, 1e-3f);
}

TEST_F(DrawListBuildTests, TextRunsCarryGlyphsAndOutlinesDrawBehind) {
    Text* t = UIFactory::CreateText("T", root(), "Hi", 40, {0, 0}, {400, 100});
    t->SetColor(Color::Red());
    t->gameObject()->AddComponent<Outline>()->SetEffectColor(Color::Black());
    const DrawList& dl = UISystem::BuildDrawList();
    const auto& items = dl.canvases[0].items;
    // The text comes last because later items draw over earlier ones, which leaves the outline
    // copies behind it.
    ASSERT_EQ(items.size(), 5u);  // four outline copies, then the text
    const DrawItem& text = items.back();
    EXPECT_EQ(text.kind, DrawItemKind::Text);
    ASSERT_NE(text.font, nullptr);
    ASSERT_EQ(text.glyphs.size(), 2u);
    EXPECT_EQ(text.glyphs[0].codepoint, uint32_t('H'));
    EXPECT_EQ(text.glyphs[0].color, Color::Red());
    EXPECT_LT(text.glyphs[0].max.x, text.glyphs[1].max.x);
    // The red channel tells the two apart: the outline colour has none, while the text colour is
    // pure red.
    EXPECT_EQ(items[0].glyphs[0].color.r, 0.f);
    EXPECT_GT(text.glyphs[0].uvMax.x, text.glyphs[0].uvMin.x);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

// A world-space canvas keeps its transform's units: 2 wide and centred at x = 10, it spans 9 to 11
// at depth 5. The screen point (10, 2) uses the same numbers as the world position, so the last
// check would fail if world coordinates were taken for pixels.
TEST_F(DrawListBuildTests, WorldSpaceCanvasesDrawInWorldUnitsAndTakeNoScreenHits) {
    GameObject* go = GameObject::CreateWith<RectTransform>("Bubble");
    Canvas* world = go->AddComponent<Canvas>();
    world->SetRenderMode(Canvas::RenderMode::WorldSpace);
    auto* rt = RectTransform::Of(go->transform());
    rt->SetSizeDelta({2, 1});
    rt->SetPosition({10, 2, 5});
    Image* img = UIFactory::CreateImage("Back", rt, {0, 0}, {2, 1});
    (void)img;
    const DrawList& dl = UISystem::BuildDrawList();
    const DrawCanvas* wc = nullptr;
    // The canvas is found by its flag because the fixture's canvas may share the list, and its
    // position there is not part of the check.
    for (const auto& c : dl.canvases)
        if (c.worldSpace) wc = &c;
    ASSERT_NE(wc, nullptr);
    ASSERT_EQ(wc->items.size(), 1u);
    std::vector<UIVertex> v;
    Tessellate(wc->items[0], v);
    // Starting from opposite extremes lets the first vertex replace both bounds.
    Vector3 mn{1e9f}, mx{-1e9f};
    for (const UIVertex& x : v) {
        mn = glm::min(mn, x.position);
        mx = glm::max(mx, x.position);
    }
    EXPECT_NEAR(mn.x, 9.f, 1e-4f);
    EXPECT_NEAR(mx.x, 11.f, 1e-4f);
    EXPECT_NEAR(mn.z, 5.f, 1e-4f);
    EXPECT_FALSE(UIRaycaster::IsPointOverUI({10, 2}));
}

}  // namespace
}  // namespace eng::test
