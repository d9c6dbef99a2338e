/*
 * Checks how a draw list becomes triangles grouped into batches. Each test fills a canvas by hand,
 * or passes bare triangles to the clipper, and then measures the resulting vertices. Filling and
 * clipping must shorten the geometry itself and carry texture coordinates and colours along with
 * the cut. Batches follow the item order, because later items draw over earlier ones.
 */
#include <gtest/gtest.h>

#include "engine/render/UIBatcher.h"
#include "engine/ui/Font.h"

namespace eng {
namespace {

DrawItem FilledBar(float amount) {
    DrawItem it;
    it.kind = DrawItemKind::Filled;
    it.rect = {0, 0, 200, 20};
    it.fillMethod = FillMethod::Horizontal;
    it.fillOrigin = int(OriginHorizontal::Left);
    it.fillAmount = amount;
    it.texture.path = "Sprites/Bar";
    return it;
}

// Makes one glyph 10 wide and 20 high for each x, so the visible area can be worked out by hand.
DrawItem TextRun(const Font* font, std::vector<float> xs) {
    DrawItem it;
    it.kind = DrawItemKind::Text;
    it.font = font;
    it.fontSize = 20;
    for (float x : xs) {
        GlyphQuad g;
        g.min = {x, 0};
        g.max = {x + 10, 20};
        g.uvMin = {0, 0};
        g.uvMax = {1, 1};
        g.color = Color::White();
        it.glyphs.push_back(g);
    }
    return it;
}

// Takes a start and a count, so one batch can be measured inside the shared vertex array. An empty
// range gives -1e9.
float MaxX(const std::vector<UIVertex>& v, size_t from, size_t n) {
    float m = -1e9f;
    for (size_t i = from; i < from + n; ++i)
        m = std::max(m, v[i].position.x);
    return m;
}

TEST(UIBatcher, FilledImageCoversOnlyItsFilledPart) {
    DrawList list;
    list.canvases.push_back({});
    list.canvases[0].items.push_back(FilledBar(0.25f));
    UIBatcher b;
    b.Build(list);
    ASSERT_EQ(b.batches().size(), 1u);
    const UIBatch& batch = b.batches()[0];
    EXPECT_EQ(batch.texture.path, "Sprites/Bar");
    ASSERT_GE(batch.vertexCount, 6u);
    // A quarter of a 200 wide bar filled from the left ends at x = 50.
    EXPECT_NEAR(MaxX(b.vertices(), batch.firstVertex, batch.vertexCount), 50.f, 1e-3f);
    // UVs follow the cut.
    float maxU = 0;
    for (auto& v : b.vertices())
        maxU = std::max(maxU, v.uv.x);
    EXPECT_NEAR(maxU, 0.25f, 1e-4f);

    // With nothing filled there must be no batch at all, not an empty one.
    list.canvases[0].items[0] = FilledBar(0.f);
    b.Build(list);
    EXPECT_TRUE(b.batches().empty());
}

TEST(UIBatcher, ClippedTextLosesHiddenGlyphsAndCutsTheEdgeOne) {
    DrawList list;
    list.canvases.push_back({});
    auto& canvas = list.canvases[0];
    canvas.clips.push_back({Rect{0, 0, 25, 100}});
    DrawItem text = TextRun(Font::Default(), {0, 15, 40, 60});
    // The value is an index into the canvas's clips, here the rectangle from x = 0 to 25.
    text.clip = 0;
    canvas.items.push_back(text);
    UIBatcher b;
    b.Build(list);
    ASSERT_EQ(b.batches().size(), 1u);
    const auto& v = b.vertices();
    for (const auto& p : v) {
        EXPECT_GE(p.position.x, -1e-4f);
        EXPECT_LE(p.position.x, 25.f + 1e-4f);
    }
    EXPECT_NEAR(MaxX(v, 0, v.size()), 25.f, 1e-4f);
    // The cut glyph (15..25 shown of 15..25) keeps its UV span; the one at 40 and 60 are gone:
    // two whole quads' worth of area at most.
    float area = 0;
    // Vertices come in threes, and half the cross product of two edges is a triangle's area. The
    // glyphs at 0 and 15 add 10 * 20 each, which makes 400.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vector3 e1 = v[i + 1].position - v[i].position, e2 = v[i + 2].position - v[i].position;
        area += std::abs(e1.x * e2.y - e1.y * e2.x) * 0.5f;
    }
    EXPECT_NEAR(area, 20.f * 20.f, 1e-2f);
    EXPECT_EQ(b.batches()[0].font, Font::Default());
}

TEST(UIBatcher, NeighboursWithTheSameTextureShareABatchOthersSplit) {
    DrawList list;
    list.canvases.push_back({});
    auto& items = list.canvases[0].items;
    DrawItem a;
    a.rect = {0, 0, 10, 10};
    a.texture.path = "A";
    items = {a, a};
    items[1].rect.x = 20;
    DrawItem other = a;
    other.texture.path = "B";
    items.push_back(other);
    items.push_back(a);
    // A clip index with no clip hides the item instead of drawing it unclipped.
    DrawItem broken = a;
    broken.clip = 7;
    items.push_back(broken);
    UIBatcher b;
    b.Build(list);
    // The item order is A, A, B, A. The first two join, but the last A cannot move past B without
    // changing what covers what, so it gets its own batch.
    ASSERT_EQ(b.batches().size(), 3u);
    EXPECT_EQ(b.batches()[0].vertexCount, 12u);
    EXPECT_EQ(b.batches()[1].texture.path, "B");
    // Four visible quads at six vertices each make 24, so the item with the bad clip index adds
    // nothing.
    EXPECT_EQ(b.vertices().size(), 24u);
}

TEST(UIBatcher, TriangleClippingInterpolatesColourAndUv) {
    std::vector<UIVertex> tri(3);
    tri[0] = {{0, 0, 0}, {0, 0}, Color::Black()};
    tri[1] = {{0, 10, 0}, {0, 1}, Color::Black()};
    tri[2] = {{10, 0, 0}, {1, 0}, Color::White()};
    std::vector<UIVertex> out;
    UIBatcher::ClipTriangles(tri, {0, 0, 5, 10}, out);
    ASSERT_FALSE(out.empty());
    // The checks in the loop run only for a vertex at (5, 0), so this flag makes the test fail if
    // there is none.
    bool sawMid = false;
    for (auto& v : out) {
        EXPECT_LE(v.position.x, 5.f + 1e-5f);
        if (std::abs(v.position.x - 5.f) < 1e-5f && std::abs(v.position.y) < 1e-5f) {
            sawMid = true;
            // The edge from (0, 0) to (10, 0) crosses the clip at x = 5, halfway along. Both u and
            // the black to white colour are therefore 0.5.
            EXPECT_NEAR(v.uv.x, 0.5f, 1e-5f);
            EXPECT_NEAR(v.color.r, 0.5f, 1e-5f);
        }
    }
    EXPECT_TRUE(sawMid);
    out.clear();
    // The triangle stays within x + y <= 10, so a rectangle starting at (20, 20) misses it
    // completely.
    UIBatcher::ClipTriangles(tri, {20, 20, 5, 5}, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace eng
