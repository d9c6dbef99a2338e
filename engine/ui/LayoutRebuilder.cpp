/*
 * Keeps one process-wide queue of layout roots and runs the layout passes over their subtrees. A
 * mark climbs from the changed rectangle to the root whose groups depend on it and queues that
 * root once. RebuildPending later hands each queued root to ForceRebuildLayoutImmediate, which
 * runs inputs and then placement for each axis. The rebuilding flag is shared by all of these, so
 * size changes made by a running pass do not queue new work.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypeCache.h"

namespace eng {

namespace {

struct State {
    std::vector<Ref<RectTransform>> pending;
    bool rebuilding = false;
    uint64_t count = 0;
};
State& S() {
    static State s;
    return s;
}

bool HasActive(const GameObject* go, UITypeCache::Flag flag) {
    for (size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->componentAt(i);
        if (c && !c->IsDestroyed() && c->isActiveAndEnabled() && UITypeCache::Has(c, flag)) return true;
    }
    return false;
}

// The flag test comes before the dynamic_cast, so the cast is tried just for components the type
// cache lists. The count is read again on each step, because fn may change the component list.
template <class I, class Fn>
void ForEach(GameObject* go, UITypeCache::Flag flag, Fn&& fn) {
    for (size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->componentAt(i);
        if (!c || c->IsDestroyed() || !c->isActiveAndEnabled() || !UITypeCache::Has(c, flag)) continue;
        if (auto* x = dynamic_cast<I*>(c)) fn(*x);
    }
}

// Children go first, so a group that sums its children's sizes reads values already computed for
// this axis.
void CalculateInputs(RectTransform* rt, int axis) {
    if (!rt->gameObject()->activeInHierarchy()) return;
    for (Transform* t : rt->children())
        if (auto* c = RectTransform::Of(t)) CalculateInputs(c, axis);
    ForEach<ILayoutElement>(rt->gameObject(), UITypeCache::kLayoutElement, [&](ILayoutElement& e) {
        if (axis == 0)
            e.CalculateLayoutInputHorizontal();
        else
            e.CalculateLayoutInputVertical();
    });
}

// Runs in the opposite order to CalculateInputs: a parent must be placed before its children,
// whose own layouts depend on the size it gives them.
void SetLayouts(RectTransform* rt, int axis) {
    if (!rt->gameObject()->activeInHierarchy()) return;
    // Self controllers size the object first, then groups place the children.
    ForEach<ILayoutSelfController>(
        rt->gameObject(), UITypeCache::kLayoutSelfController,
        [&](ILayoutSelfController& c) { axis == 0 ? c.SetLayoutHorizontal() : c.SetLayoutVertical(); });
    ForEach<ILayoutController>(rt->gameObject(), UITypeCache::kLayoutController, [&](ILayoutController& c) {
        // Self controllers already ran in the loop above; without this they would be applied
        // twice.
        if (dynamic_cast<ILayoutSelfController*>(&c)) return;
        axis == 0 ? c.SetLayoutHorizontal() : c.SetLayoutVertical();
    });
    for (Transform* t : rt->children())
        if (auto* c = RectTransform::Of(t)) SetLayouts(c, axis);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) {
    auto& s = S();
    if (s.rebuilding || !rt || rt->IsDestroyed()) return;
    // Walk up through layout groups: a child's size feeds its parent group's layout.
    RectTransform* root = rt;
    for (Transform* p = rt->parent(); p; p = p->parent()) {
        auto* prt = RectTransform::Of(p);
        // The climb stops at the first parent without an active group. With group A holding group
        // B holding a text, a mark on the text queues A.
        if (!prt || !HasActive(prt->gameObject(), UITypeCache::kLayoutGroup)) break;
        root = prt;
    }
    if (!HasActive(root->gameObject(), UITypeCache::kLayoutController)) return;
    for (const auto& p : s.pending)
        if (p.Get() == root) return;
    s.pending.push_back(Ref<RectTransform>(root));
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (!rt || rt->IsDestroyed()) return;
    auto& s = S();
    // The old value is restored at the end, so a nested call does not switch the flag off for the
    // outer rebuild.
    const bool was = s.rebuilding;
    s.rebuilding = true;
    ++s.count;
    // Width is fully settled before height is measured, since a height such as that of wrapped
    // text can depend on the width.
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(rt, axis);
        SetLayouts(rt, axis);
    }
    s.rebuilding = was;
}

void LayoutRebuilder::RebuildPending() {
    auto& s = S();
    if (s.rebuilding || s.pending.empty()) return;
    // The queue is taken out first, so the loop runs over a list that marks cannot grow. Roots
    // destroyed since they were marked resolve to null and are skipped.
    auto pending = std::move(s.pending);
    s.pending.clear();
    for (auto& ref : pending)
        if (RectTransform* rt = ref.Get()) ForceRebuildLayoutImmediate(rt);
}

bool LayoutRebuilder::HasPending() {
    return !S().pending.empty();
}
bool LayoutRebuilder::IsRebuilding() {
    return S().rebuilding;
}
uint64_t LayoutRebuilder::rebuildCount() {
    return S().count;
}

}  // namespace eng
