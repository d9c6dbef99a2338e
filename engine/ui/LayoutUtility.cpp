/*
 * Answers size queries by scanning an object's active layout elements, and lists the children a
 * layout group should arrange. The three size getters share one scan, Property, and differ in the
 * value they ask for. Nothing is cached, so a result reflects the components as they are at the
 * call.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypeCache.h"

namespace eng {

namespace {

// Picks the value of the highest priority; on a tie the larger value wins. With 50 and 80 at
// priority 0 and 30 at priority 1, the value goes 50, 80, then 30. The fallback is returned for a
// null rt or when no element has a value.
template <class Get>
float Property(const RectTransform* rt, float fallback, Get get) {
    if (!rt) return fallback;
    const GameObject* go = rt->gameObject();
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    for (size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->componentAt(i);
        if (!c || c->IsDestroyed() || !c->isActiveAndEnabled() ||
            !UITypeCache::Has(c, UITypeCache::kLayoutElement))
            continue;
        const auto* e = dynamic_cast<const ILayoutElement*>(c);
        if (!e) continue;
        const float v = get(*e);
        // A negative value means no opinion, so such an element does not block one of lower
        // priority. Zero is a real answer.
        if (v < 0.f) continue;
        const int p = e->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
    return axis == 0 ? Property(rt, 0.f, [](const ILayoutElement& e) { return e.minWidth(); })
                     : Property(rt, 0.f, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    const float pref = axis == 0
                           ? Property(rt, 0.f, [](const ILayoutElement& e) { return e.preferredWidth(); })
                           : Property(rt, 0.f, [](const ILayoutElement& e) { return e.preferredHeight(); });
    // A minimum of 60 with a preferred size of 40 gives 60, so callers can rely on preferred never
    // being below minimum.
    return std::max(GetMinSize(rt, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    return axis == 0 ? Property(rt, 0.f, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : Property(rt, 0.f, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

// Needs a non-null rt. One active override that asks to be ignored is enough, whatever its
// priority.
bool LayoutUtility::IgnoresLayout(const RectTransform* rt) {
    const GameObject* go = rt->gameObject();
    for (size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->componentAt(i);
        if (!c || c->IsDestroyed() || !c->isActiveAndEnabled() ||
            !UITypeCache::Has(c, UITypeCache::kLayoutElementOverride))
            continue;
        // The static_cast relies on the override flag being set just for LayoutElement types.
        if (static_cast<const LayoutElement*>(c)->ignoreLayout()) return true;
    }
    return false;
}

// Lists direct children in sibling order. The vector is cleared even for a null rt, so a reused
// buffer never keeps old entries.
void LayoutUtility::GetLayoutChildren(const RectTransform* rt, std::vector<RectTransform*>& out) {
    out.clear();
    if (!rt) return;
    for (Transform* t : rt->children()) {
        auto* c = RectTransform::Of(t);
        if (!c || c->IsDestroyed() || !c->gameObject()->activeInHierarchy()) continue;
        if (LayoutUtility::IgnoresLayout(c)) continue;
        out.push_back(c);
    }
}

}  // namespace eng
