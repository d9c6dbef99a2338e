/*
 * Flattens a draw list into one vertex array plus batches that index ranges of it. Build
 * tessellates each item into a scratch list, clips or copies it into the shared array, then
 * extends the last batch or opens a new one. Only the last batch is considered for merging, so
 * items are still drawn in list order. The results stand until the next Build.
 */
#include "engine/render/UIBatcher.h"

namespace eng {
namespace {

UIVertex Lerp(const UIVertex& a, const UIVertex& b, float t) {
    UIVertex v;
    v.position = a.position + (b.position - a.position) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    v.color = Math::LerpUnclamped(a.color, b.color, t);
    return v;
}

// Keeps the part of the polygon where sign * (coord - edge) >= 0.
void ClipAgainst(std::vector<UIVertex>& poly, int axis, float edge, float sign, std::vector<UIVertex>& tmp) {
    tmp.clear();
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const UIVertex& a = poly[i];
        const UIVertex& b = poly[(i + 1) % n];
        const float da = sign * (a.position[axis] - edge), db = sign * (b.position[axis] - edge);
        if (da >= 0.f) tmp.push_back(a);
        // The edge crosses the line, so a new vertex goes at the crossing. The signs differ, so da
        // - db cannot be zero. With edge 0, a at -2 and b at 6, t is -2 / -8 = 0.25, which lands
        // on 0.
        if ((da >= 0.f) != (db >= 0.f)) tmp.push_back(Lerp(a, b, da / (da - db)));
    }
    poly.swap(tmp);
}

bool SameTexture(const TextureRef& a, const TextureRef& b) {
    return a.object == b.object && a.path == b.path;
}

}  // namespace

// `in` and `out` must be different vectors, because `t` points into `in` while `out` grows. One or
// two leftover vertices at the end are ignored.
void UIBatcher::ClipTriangles(const std::vector<UIVertex>& in, const Rect& clip, std::vector<UIVertex>& out) {
    std::vector<UIVertex> poly, tmp;
    for (size_t i = 0; i + 2 < in.size(); i += 3) {
        const UIVertex* t = &in[i];
        bool inside = true, outside = false;
        for (int k = 0; k < 3; ++k) {
            const Vector3& p = t[k].position;
            inside = inside && p.x >= clip.xMin() && p.x <= clip.xMax() && p.y >= clip.yMin() &&
                     p.y <= clip.yMax();
        }
        const auto allBeyond = [&](auto pred) { return pred(t[0]) && pred(t[1]) && pred(t[2]); };
        // All three vertices must lie beyond the same edge. A triangle that passes a corner
        // diagonally fails this test and is clipped away to nothing further down.
        outside = allBeyond([&](const UIVertex& v) { return v.position.x < clip.xMin(); }) ||
                  allBeyond([&](const UIVertex& v) { return v.position.x > clip.xMax(); }) ||
                  allBeyond([&](const UIVertex& v) { return v.position.y < clip.yMin(); }) ||
                  allBeyond([&](const UIVertex& v) { return v.position.y > clip.yMax(); });
        if (outside) continue;
        if (inside) {
            out.insert(out.end(), t, t + 3);
            continue;
        }
        poly.assign(t, t + 3);
        ClipAgainst(poly, 0, clip.xMin(), 1.f, tmp);
        if (!poly.empty()) ClipAgainst(poly, 0, clip.xMax(), -1.f, tmp);
        if (!poly.empty()) ClipAgainst(poly, 1, clip.yMin(), 1.f, tmp);
        if (!poly.empty()) ClipAgainst(poly, 1, clip.yMax(), -1.f, tmp);
        // Clipping a triangle by four lines leaves a convex polygon, so a fan from its first
        // vertex covers it. Five corners give three triangles, nine vertices; fewer than three
        // corners give none.
        for (size_t k = 1; k + 1 < poly.size(); ++k) {
            out.push_back(poly[0]);
            out.push_back(poly[k]);
            out.push_back(poly[k + 1]);
        }
    }
}

void UIBatcher::Build(const DrawList& list) {
    _vertices.clear();
    _batches.clear();
    for (size_t ci = 0; ci < list.canvases.size(); ++ci) {
        const DrawCanvas& canvas = list.canvases[ci];
        for (const DrawItem& item : canvas.items) {
            _scratch.clear();
            Tessellate(item, _scratch);
            const size_t before = _vertices.size();
            if (item.clip >= 0 && item.clip < int(canvas.clips.size())) {
                ClipTriangles(_scratch, canvas.clips[size_t(item.clip)].rect, _vertices);
            } else if (item.clip >= 0) {
                continue;  // a clip that does not exist hides the item rather than showing it unclipped
            } else {
                _vertices.insert(_vertices.end(), _scratch.begin(), _scratch.end());
            }
            const size_t added = _vertices.size() - before;
            // An item that was clipped away leaves no batch, so its neighbours on either side can
            // still merge.
            if (added == 0) continue;
            const Font* font = item.kind == DrawItemKind::Text ? item.font : nullptr;
            // Text is told apart by its font alone, so a texture left on a text item does not
            // split a batch.
            const TextureRef tex = item.kind == DrawItemKind::Text ? TextureRef{} : item.texture;
            if (!_batches.empty()) {
                UIBatch& last = _batches.back();
                // The canvas must match because worldSpace is set per canvas. The range must also
                // be contiguous: a batch at 0 with 6 vertices takes an item that starts at 6, and
                // then counts 6 more.
                if (last.canvasIndex == int(ci) && last.font == font && SameTexture(last.texture, tex) &&
                    last.firstVertex + last.vertexCount == before) {
                    last.vertexCount += added;
                    continue;
                }
            }
            UIBatch b;
            b.texture = tex;
            b.font = font;
            b.worldSpace = canvas.worldSpace;
            b.canvasIndex = int(ci);
            b.firstVertex = before;
            b.vertexCount = added;
            _batches.push_back(std::move(b));
        }
    }
}

}  // namespace eng
