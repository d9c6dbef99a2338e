/*
 * Turns a draw item into a plain triangle list. Tessellate picks a path by the item's kind, and
 * each path cuts the rectangle or the glyphs into pieces that go out through Emitter. The cutting
 * and the UV lookup work in the item's local space; the transform is applied last, as each vertex
 * is made. Vertices are appended and the vector is not cleared, so several items can share one,
 * and an item with nothing to show adds nothing.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Holds references to the item and the output, so it must not outlive either of them.
struct Emitter {
    const DrawItem& item;
    std::vector<UIVertex>& out;

    // Maps a local point into the UV rectangle in proportion. With x = 25 in a rectangle from 0 to
    // 100 and UVs from 0.5 to 1, the result is 0.625. A zero width or height gives the starting UV
    // edge instead of a division by zero.
    Vector2 UvAt(Vector2 local) const {
        const Rect& r = item.rect;
        const float u = r.width != 0 ? (local.x - r.x) / r.width : 0.f;
        const float v = r.height != 0 ? (local.y - r.y) / r.height : 0.f;
        return {item.uv.x + u * item.uv.width, item.uv.y + v * item.uv.height};
    }
    UIVertex Vertex(Vector2 local, Vector2 uv, Color c) const {
        // The fourth component is 1 so that the matrix's translation applies.
        const Vector4 p = item.transform * Vector4(local.x, local.y, 0.f, 1.f);
        return UIVertex{Vector3(p), uv, c};
    }
    void Triangle(Vector2 a, Vector2 b, Vector2 c) {
        out.push_back(Vertex(a, UvAt(a), item.color));
        out.push_back(Vertex(b, UvAt(b), item.color));
        out.push_back(Vertex(c, UvAt(c), item.color));
    }
    // Rectangle with explicit UVs (sliced patches, glyphs).
    void Quad(Vector2 mn, Vector2 mx, Vector2 uvMn, Vector2 uvMx, Color c) {
        // Drops empty and inverted pieces, such as the patches of a zero-width border.
        if (mx.x <= mn.x || mx.y <= mn.y) return;
        const UIVertex v0 = Vertex(mn, uvMn, c);
        const UIVertex v1 = Vertex({mn.x, mx.y}, {uvMn.x, uvMx.y}, c);
        const UIVertex v2 = Vertex(mx, uvMx, c);
        const UIVertex v3 = Vertex({mx.x, mn.y}, {uvMx.x, uvMn.y}, c);
        // Both triangles use the diagonal v0 to v2; its corners are repeated because there are no
        // indices.
        out.insert(out.end(), {v0, v1, v2, v0, v2, v3});
    }
    void Quad(Vector2 mn, Vector2 mx) { Quad(mn, mx, UvAt(mn), UvAt(mx), item.color); }
};

// Where a ray from p (inside or on the edge of r) along d leaves the rectangle.
Vector2 ExitPoint(const Rect& r, Vector2 p, Vector2 d) {
    // Holds the smallest distance to a side that d heads for. In a 100 by 60 rectangle at the
    // origin, p = {50, 30} and d = {0.6, 0.8} give 83.3 for x and 37.5 for y, so the ray leaves at
    // {72.5, 60}.
    float t = 1e30f;
    if (d.x > 1e-7f) t = std::min(t, (r.xMax() - p.x) / d.x);
    if (d.x < -1e-7f) t = std::min(t, (r.xMin() - p.x) / d.x);
    if (d.y > 1e-7f) t = std::min(t, (r.yMax() - p.y) / d.y);
    if (d.y < -1e-7f) t = std::min(t, (r.yMin() - p.y) / d.y);
    if (t > 1e29f) t = 0.f;
    return p + d * std::max(t, 0.f);
}

// Builds a fan of triangles around the pivot. Its rim runs from the start ray through the corners
// inside the sweep to the end ray; without those corners the fan would cut straight across them.
void RadialFill(Emitter& e, Vector2 pivot, float startDeg, float sweepDeg, bool clockwise) {
    const Rect& r = e.item.rect;
    const float dir = clockwise ? -1.f : 1.f;
    auto at = [&](float deg) {
        const float a = (startDeg + dir * deg) * Math::Deg2Rad;
        return ExitPoint(r, pivot, {std::cos(a), std::sin(a)});
    };
    // Corners in sweep order, by their angle from the start direction.
    struct Corner {
        float angle;
        Vector2 p;
    };
    Corner corners[4];
    int n = 0;
    for (Vector2 c : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()},
                      Vector2{r.xMax(), r.yMin()}}) {
        const Vector2 d = c - pivot;
        if (d.x * d.x + d.y * d.y < 1e-12f) continue;  // the pivot itself
        float a = std::atan2(d.y, d.x) * Math::Rad2Deg;
        float rel = dir * (a - startDeg);
        // fmod keeps the sign, so negative angles are moved up by a turn. For a clockwise sweep
        // from 90, a corner at 180 gives -90 and becomes 270.
        rel = std::fmod(rel, 360.f);
        if (rel < 0) rel += 360.f;
        // A corner on the start ray can land just under 360 through rounding; as 0 it stays out of
        // the rim, where at(0) already supplies it.
        if (rel > 359.999f) rel = 0.f;
        corners[n++] = {rel, c};
    }
    for (int i = 1; i < n; ++i)  // at most four corners
        for (int j = i; j > 0 && corners[j].angle < corners[j - 1].angle; --j)
            std::swap(corners[j], corners[j - 1]);
    std::vector<Vector2> rim;
    rim.push_back(at(0.f));
    for (int i = 0; i < n; ++i)
        if (corners[i].angle > 1e-4f && corners[i].angle < sweepDeg - 1e-4f) rim.push_back(corners[i].p);
    rim.push_back(at(sweepDeg));
    for (size_t i = 0; i + 1 < rim.size(); ++i)
        e.Triangle(pivot, rim[i], rim[i + 1]);
}

void Filled(Emitter& e) {
    const DrawItem& it = e.item;
    const Rect& r = it.rect;
    const float amount = Math::Clamp01(it.fillAmount);
    if (amount <= 0.f) return;
    const Vector2 mn{r.xMin(), r.yMin()}, mx{r.xMax(), r.yMax()};
    switch (it.fillMethod) {
        case FillMethod::Horizontal: {
            // The bar is cut, not squeezed: this Quad takes UVs from local positions, so an amount
            // of 0.5 shows half of the picture.
            if (it.fillOrigin == int(OriginHorizontal::Right))
                e.Quad({mx.x - r.width * amount, mn.y}, mx);
            else
                e.Quad(mn, {mn.x + r.width * amount, mx.y});
            return;
        }
        case FillMethod::Vertical: {
            if (it.fillOrigin == int(OriginVertical::Top))
                e.Quad({mn.x, mx.y - r.height * amount}, mx);
            else
                e.Quad(mn, {mx.x, mn.y + r.height * amount});
            return;
        }
        case FillMethod::Radial90: {
            // Clockwise sweeps start along the edge that runs away from the origin corner.
            static const Vector2 kPivot[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float kStartCw[4] = {90, 0, 270, 180};
            const int o = std::clamp(it.fillOrigin, 0, 3);
            const Vector2 p{r.x + r.width * kPivot[o].x, r.y + r.height * kPivot[o].y};
            // The other direction starts from the opposite edge, so both fill the same quarter:
            // for origin 0, clockwise runs from 90 down to 0 and counterclockwise from 0 up to 90.
            const float start = it.fillClockwise ? kStartCw[o] : kStartCw[o] - 90.f;
            RadialFill(e, p, start, 90.f * amount, it.fillClockwise);
            return;
        }
        case FillMethod::Radial180: {
            static const Vector2 kPivot[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float kStartCw[4] = {180, 90, 0, 270};
            const int o = std::clamp(it.fillOrigin, 0, 3);
            const Vector2 p{r.x + r.width * kPivot[o].x, r.y + r.height * kPivot[o].y};
            // As above with a half turn: origin 0 sweeps from 180 down to 0, or from 0 up to 180.
            const float start = it.fillClockwise ? kStartCw[o] : kStartCw[o] - 180.f;
            RadialFill(e, p, start, 180.f * amount, it.fillClockwise);
            return;
        }
        case FillMethod::Radial360: {
            // The start rays point down, right, up and left. A full turn covers the same area
            // either way, so one table serves both directions.
            static const float kStart[4] = {270, 0, 90, 180};
            const int o = std::clamp(it.fillOrigin, 0, 3);
            RadialFill(e, r.center(), kStart[o], 360.f * amount, it.fillClockwise);
            return;
        }
    }
}

void Sliced(Emitter& e) {
    const DrawItem& it = e.item;
    const Rect& r = it.rect;
    Vector4 b = it.border;  // left, bottom, right, top
    // Borders wider than the rect shrink in proportion so the patches never overlap.
    const float sx = (b.x + b.z) > r.width && (b.x + b.z) > 0 ? r.width / (b.x + b.z) : 1.f;
    const float sy = (b.y + b.w) > r.height && (b.y + b.w) > 0 ? r.height / (b.y + b.w) : 1.f;
    // Borders of 60 and 40 on a width of 80 scale by 0.8 to 48 and 32, which leaves no middle
    // column.
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;
    const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    const Rect& uv = it.uv;
    // UV borders are not scaled, so a shrunken border still shows its whole part of the texture,
    // compressed.
    const Vector4 ub = it.uvBorder;
    const float us[4] = {uv.xMin(), uv.xMin() + ub.x, uv.xMax() - ub.z, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + ub.y, uv.yMax() - ub.w, uv.yMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !it.fillCenter) continue;
            e.Quad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, it.color);
        }
}

}  // namespace

void Tessellate(const DrawItem& item, std::vector<UIVertex>& out) {
    Emitter e{item, out};
    switch (item.kind) {
        case DrawItemKind::Quad:
            e.Quad({item.rect.xMin(), item.rect.yMin()}, {item.rect.xMax(), item.rect.yMax()});
            return;
        case DrawItemKind::Sliced:
            Sliced(e);
            return;
        case DrawItemKind::Filled:
            Filled(e);
            return;
        case DrawItemKind::Text:
            // Glyphs bring their own UVs and colours, so the item's are not used here.
            for (const GlyphQuad& g : item.glyphs)
                e.Quad(g.min, g.max, g.uvMin, g.uvMax, g.color);
            return;
    }
}

}  // namespace eng
