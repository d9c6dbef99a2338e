/*
 * Turns the enabled canvases into flat item lists by walking each one's transform tree. Build
 * picks and sorts the canvases, then gives each to a Walker, which scans an object's components,
 * emits its graphics with their effects, then the items of registered drawers, and only then
 * descends into the children. Clip rectangles are added to the canvas on the way down, and items
 * refer to them by index. The drawer table is shared by all builds and changes only through
 * SetDrawer.
 */
#include "engine/ui/DrawListBuilder.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UITypeCache.h"

namespace eng {

namespace {

// Axis-aligned bounds of the transformed rectangle, shrunk first by inset (left, bottom, right,
// top). A 100 by 50 rect at 0,0 with inset 10,5,10,5 becomes 80 by 40 at 10,5. All four corners
// are transformed because under rotation any of them can be the extreme one.
Rect ScreenBounds(const RectTransform* rt, Vector4 inset = Vector4{0}) {
    Vector3 c[4];
    const Rect r = rt->rect();
    const Rect inner{r.x + inset.x, r.y + inset.y, r.width - inset.x - inset.z, r.height - inset.y - inset.w};
    const Vector2 local[4] = {{inner.xMin(), inner.yMin()},
                              {inner.xMin(), inner.yMax()},
                              {inner.xMax(), inner.yMax()},
                              {inner.xMax(), inner.yMin()}};
    Vector2 mn{std::numeric_limits<float>::max()}, mx{std::numeric_limits<float>::lowest()};
    for (int i = 0; i < 4; ++i) {
        c[i] = rt->TransformPoint({local[i].x, local[i].y, 0.f});
        mn = glm::min(mn, Vector2(c[i]));
        mx = glm::max(mx, Vector2(c[i]));
    }
    return Rect{mn.x, mn.y, std::max(0.f, mx.x - mn.x), std::max(0.f, mx.y - mn.y)};
}

// Disjoint input gives a zero size, not a negative one: x ranges 0..10 and 20..30 give x0 = 20, x1
// = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Created on first use, so it can be filled during static initialisation, and not deleted, so it
// outlasts static destructors.
std::vector<std::pair<const std::type_info*, DrawListBuilder::Drawer>>& Drawers() {
    static auto* d = new std::vector<std::pair<const std::type_info*, DrawListBuilder::Drawer>>;
    return *d;
}

// Compares the dynamic type exactly, so a class derived from a registered one finds no drawer. The
// result points into the table and holds only until SetDrawer changes it.
const DrawListBuilder::Drawer* DrawerOf(const Component* c) {
    const std::type_info& t = typeid(*c);
    for (const auto& [type, fn] : Drawers())
        if (*type == t) return &fn;
    return nullptr;
}

struct Walker {
    DrawCanvas& dc;
    const Transform* root;

    void Visit(Transform* t, int clip) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        const Mask* mask = nullptr;
        const RectMask2D* rectMask = nullptr;
        // Union of the type flags of the object's enabled components; the later loops are skipped
        // when it shows nothing for them.
        uint32_t all = 0;
        bool foreign = false;  // a component only a registered drawer knows
        const bool anyDrawers = !Drawers().empty();
        for (size_t i = 0; i < go->componentCount(); ++i) {
            Component* comp = go->componentAt(i);
            if (!comp || comp->IsDestroyed() || !comp->isActiveAndEnabled()) continue;
            const uint32_t flags = UITypeCache::Of(comp);
            all |= flags;
            if (anyDrawers && flags == 0) foreign = true;
            // A nested canvas that draws separately gets its own walk from Build. Leaving before
            // anything is emitted keeps its subtree from being drawn twice. The root is exempt, or
            // its own walk would end here.
            if ((flags & UITypeCache::kCanvas) && t != root && static_cast<Canvas*>(comp)->DrawsSeparately())
                return;
            if (flags & UITypeCache::kMask) mask = static_cast<Mask*>(comp);
            if (flags & UITypeCache::kRectMask2D) rectMask = static_cast<RectMask2D*>(comp);
        }
        for (size_t i = 0; (all & UITypeCache::kGraphic) && i < go->componentCount(); ++i) {
            Component* comp = go->componentAt(i);
            if (!comp || comp->IsDestroyed() || !comp->isActiveAndEnabled()) continue;
            // A hidden mask graphic emits nothing, yet the mask still clips the children below.
            if (!UITypeCache::Has(comp, UITypeCache::kGraphic) || (mask && !mask->showMaskGraphic()))
                continue;
            auto* g = static_cast<Graphic*>(comp);
            const size_t first = dc.items.size();
            g->Populate(dc.items);
            // Each effect is given the same start index, so a second one also receives what the
            // first left in the range.
            for (size_t k = 0; (all & UITypeCache::kShadow) && k < go->componentCount(); ++k) {
                Component* e = go->componentAt(k);
                if (e && !e->IsDestroyed() && e->isActiveAndEnabled() &&
                    UITypeCache::Has(e, UITypeCache::kShadow))
                    static_cast<Shadow*>(e)->ModifyItems(dc.items, first);
            }
            // Set after the effects so that items they add are clipped too. This is the incoming
            // clip: a mask limits its children, not its own graphic.
            for (size_t k = first; k < dc.items.size(); ++k)
                dc.items[k].clip = clip;
        }
        for (size_t i = 0; foreign && i < go->componentCount(); ++i) {
            Component* comp = go->componentAt(i);
            if (!comp || comp->IsDestroyed() || !comp->isActiveAndEnabled() || UITypeCache::Of(comp) != 0)
                continue;
            if (const DrawListBuilder::Drawer* draw = DrawerOf(comp)) {
                const size_t first = dc.items.size();
                (*draw)(*comp, dc.items);
                for (size_t k = first; k < dc.items.size(); ++k)
                    dc.items[k].clip = clip;
            }
        }
        int childClip = clip;
        // Clips are made for screen-space canvases only; in a world-space one the index stays -1
        // all the way down.
        if ((mask || rectMask) && !dc.worldSpace) {
            if (const auto* rt = RectTransform::Of(t)) {
                Rect r = ScreenBounds(rt, rectMask ? rectMask->padding() : Vector4{0});
                // Intersecting with the inherited clip lets an item carry one index however deeply
                // masks nest.
                if (clip >= 0) r = Intersect(r, dc.clips[size_t(clip)].rect);
                dc.clips.push_back(DrawClip{r});
                childClip = int(dc.clips.size()) - 1;
            }
        }
        const auto& kids = t->children();
        for (size_t i = 0; i < kids.size(); ++i)
            Visit(kids[i], childClip);
    }
};

}  // namespace

void DrawListBuilder::SetDrawer(const std::type_info& type, Drawer drawer) {
    auto& d = Drawers();
    // Removing first keeps at most one entry per type, so registering again replaces the drawer.
    std::erase_if(d, [&](const auto& e) { return *e.first == type; });
    if (drawer) d.emplace_back(&type, std::move(drawer));
}

void DrawListBuilder::Build(DrawList& out) {
    out.screenSize = Vector2{float(Screen::width()), float(Screen::height())};
    // Static to keep its capacity between builds, so Build must not run on two threads or inside
    // itself.
    static std::vector<Canvas*> canvases;
    Canvas::CollectEnabled(canvases);
    std::erase_if(canvases,
                  [](Canvas* c) { return !c->DrawsSeparately() || !c->gameObject()->activeInHierarchy(); });
    // Ties go by registration order: with sort orders 5, 0, 0 the two zeros come first, the
    // earlier registered one at the very back.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        if (a->EffectiveSortingOrder() != b->EffectiveSortingOrder())
            return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
        return a->registrationOrder() < b->registrationOrder();
    });
    // Resizing instead of clearing keeps the item and clip storage of the canvases that remain,
    // which is why both lists are emptied one by one below.
    out.canvases.resize(canvases.size());
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* c = canvases[i];
        DrawCanvas& dc = out.canvases[i];
        dc.canvasId = c->GetInstanceID();
        dc.sortOrder = c->EffectiveSortingOrder();
        dc.worldSpace = c->isWorldSpace();
        dc.items.clear();
        dc.clips.clear();
        Walker w{dc, c->transform()};
        w.Visit(c->transform(), -1);
    }
}

}  // namespace eng
