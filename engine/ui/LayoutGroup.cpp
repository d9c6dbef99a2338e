#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
std::vector<Ref<LayoutGroup>>& Groups() {
    static std::vector<Ref<LayoutGroup>> groups;
    return groups;
}
}  // namespace

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::Of(transform());
}

void LayoutGroup::SetPadding(RectOffset p) {
    _padding = p;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    _childAlignment = a;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnEnable() {
    Groups().push_back(Ref<LayoutGroup>(this));
    _signature = 0;
    SetDirty();
}

void LayoutGroup::OnDisable() {
    const Object* self = this;
    std::erase_if(Groups(), [self](const Ref<LayoutGroup>& g) { return !g.IsAlive() || g.Get() == self; });
    SetDirty();
}

uint64_t LayoutGroup::ChildSignature() const {
    uint64_t h = 1469598103934665603ull;
    for (Transform* t : transform()->children()) {
        const bool on = t->gameObject()->activeSelf();
        const RectTransform* rt = RectTransform::Of(t);
        const bool ignored = rt && LayoutUtility::IgnoresLayout(rt);
        h = (h ^ (uint64_t(t->GetInstanceID()) * 2 + (on && !ignored ? 1 : 0))) * 1099511628211ull;
    }
    return h;
}

void LayoutGroup::CheckAllForChildChanges() {
    auto& groups = Groups();
    for (size_t i = 0; i < groups.size(); ++i) {
        LayoutGroup* g = groups[i].Get();
        if (!g) continue;
        const uint64_t sig = g->ChildSignature();
        if (sig != g->_signature) {
            g->_signature = sig;
            g->SetDirty();
        }
    }
    std::erase_if(groups, [](const Ref<LayoutGroup>& g) { return !g.IsAlive(); });
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutUtility::GetLayoutChildren(rectTransform(), _rectChildren);
    _signature = ChildSignature();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(_childAlignment) : VerticalFractionFromTop(_childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? _padding.horizontal() : _padding.vertical());
    const RectTransform* rt = rectTransform();
    const float available = rt ? rt->rect().size()[axis] : 0.f;
    const float surplus = available - required;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    if (!child) return;
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         pos, size);
}

}  // namespace eng
