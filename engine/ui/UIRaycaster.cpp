/*
 * Collects the ray-cast targets under a screen point by walking each canvas in drawing order and
 * then reversing what was found. RaycastAll brings layouts up to date, sorts the canvases front to
 * back and runs one Walker per canvas, all appending to the same result list. The canvas list and
 * the hit list of IsPointOverUI are static and reused, so overlapping calls would disturb each
 * other.
 */
#include "engine/ui/UIRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITypeCache.h"

namespace eng {

namespace {

// Walks one canvas depth first, parent before children and siblings in order, so later hits lie in
// front of earlier ones.
struct Walker {
    Vector2 point;
    std::vector<RaycastResult>& out;
    int sortingOrder;
    int depth = 0;
    const Transform* root;

    void Visit(Transform* t) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        bool clips = false;
        for (size_t i = 0; i < go->componentCount(); ++i) {
            Component* comp = go->componentAt(i);
            if (!comp || comp->IsDestroyed() || !comp->isActiveAndEnabled()) continue;
            // A nested canvas that draws separately has its own entry in RaycastAll, so walking it
            // here would report its hits twice. The root is exempt, or the walk would stop at
            // once.
            const uint32_t flags = UITypeCache::Of(comp);
            if ((flags & UITypeCache::kCanvas) && t != root && static_cast<Canvas*>(comp)->DrawsSeparately())
                return;
            if (flags & UITypeCache::kGraphic) {
                auto* g = static_cast<Graphic*>(comp);
                // Counted for missed graphics too, so depth is a place in the canvas, not in the
                // hit list: if the second of three is missed, the hits have depths 1 and 3.
                ++depth;
                if (g->raycastTarget() && g->Raycast(point)) {
                    RaycastResult r;
                    r.gameObject = go;
                    r.layer = go->layer();
                    r.sortingOrder = sortingOrder;
                    r.depth = depth;
                    r.screenPosition = point;
                    out.push_back(r);
                }
            } else if (flags & (UITypeCache::kMask | UITypeCache::kRectMask2D)) {
                clips = true;
            }
        }
        // Tested after the component loop, so a mask cuts off its children but not a graphic on
        // its own object.
        if (clips) {
            const auto* rt = RectTransform::Of(t);
            if (rt && !rt->ContainsScreenPoint(point)) return;
        }
        const auto& kids = t->children();
        for (size_t i = 0; i < kids.size(); ++i)
            Visit(kids[i]);
    }
};

std::vector<Canvas*>& Scratch() {
    static std::vector<Canvas*> v;
    return v;
}

}  // namespace

void UIRaycaster::RaycastAll(Vector2 p, std::vector<RaycastResult>& out) {
    out.clear();
    UISystem::Prepare();
    auto& canvases = Scratch();
    Canvas::CollectEnabled(canvases);
    std::erase_if(canvases, [](Canvas* c) {
        return !c->DrawsSeparately() || c->isWorldSpace() || !c->gameObject()->activeInHierarchy();
    });
    // Front to back: higher sort order first; among equals the later canvas is in front.
    std::sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        if (a->EffectiveSortingOrder() != b->EffectiveSortingOrder())
            return a->EffectiveSortingOrder() > b->EffectiveSortingOrder();
        return a->registrationOrder() > b->registrationOrder();
    });
    for (Canvas* c : canvases) {
        const size_t first = out.size();
        Walker w{p, out, c->EffectiveSortingOrder(), 0, c->transform()};
        w.Visit(c->transform());
        // Only this canvas's part is turned round: a parent and then its child become child,
        // parent, while hits of canvases further in front stay ahead.
        std::reverse(out.begin() + long(first), out.end());
    }
}

bool UIRaycaster::IsPointOverUI(Vector2 p) {
    static std::vector<RaycastResult> hits;
    RaycastAll(p, hits);
    const bool any = !hits.empty();
    hits.clear();
    return any;
}

}  // namespace eng
