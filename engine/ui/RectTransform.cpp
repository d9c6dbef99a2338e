/*
 * Derives size and anchored position from the anchors, the pivot and a cached copy of the parent's
 * rectangle. Readers call SyncWithParent first, which asks the parent for its rectangle and so
 * brings the whole chain of ancestors up to date. Setters go through Change, which holds the
 * anchored position fixed, recomputes the size and pushes a changed rectangle down to the
 * children. Size changes also mark the layout. The cached size and parent rectangle must be
 * updated together, as later differences are measured against them.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITypeCache.h"

namespace eng {

namespace {
// The origin is the pivot: size 100 x 40 with pivot (0.5, 0.5) gives x -50, y -20.
Rect RectOf(Vector2 pivot, Vector2 size) {
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}
}  // namespace

bool RectTransform::Is(const Transform* t) {
    return UITypeCache::Has(t, UITypeCache::kRectTransform);
}
RectTransform* RectTransform::Of(Transform* t) {
    return Is(t) ? static_cast<RectTransform*>(t) : nullptr;
}
const RectTransform* RectTransform::Of(const Transform* t) {
    return Is(t) ? static_cast<const RectTransform*>(t) : nullptr;
}

// Calling rect() on the parent syncs it in turn, up to the first ancestor that is not a rectangle.
Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = Of(parent())) return p->rect();
    return Rect{};
}

// The pivot picks a point between the two anchors. For a parent from x -50 with width 100, anchors
// 0 and 1 and pivot 0.25 give -50 + 25 = -25.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    const Vector2 a = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return Vector2{pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

// A parent 400 wide with anchors 0.25 and 0.75 and a delta of 20 gives 200 + 20 = 220.
Vector2 RectTransform::ComputeSize(const Rect& pr) const {
    return Vector2{pr.width * (_anchorMax.x - _anchorMin.x), pr.height * (_anchorMax.y - _anchorMin.y)} +
           _sizeDelta;
}

void RectTransform::EnsureInit() const {
    if (_init) return;
    // Set before the work below, so a nested call returns at once instead of starting over.
    _init = true;
    _parentRect = ParentRect();
    _size = ComputeSize(_parentRect);
    // Reads are const but may have to place the rectangle on first use. A local x or y that is
    // already non-zero is kept and read as an offset from the anchor reference.
    auto* self = const_cast<RectTransform*>(this);
    const Vector3 lp = localPosition();
    // A fresh rectangle sits at its anchor reference (anchored position zero).
    if (lp.x == 0.f && lp.y == 0.f) {
        const Vector2 ref = AnchorReference(_parentRect);
        if (ref.x != 0.f || ref.y != 0.f) self->SetLocalPosition({ref.x, ref.y, lp.z});
    }
}

void RectTransform::SyncWithParent() const {
    EnsureInit();
    const Rect pr = ParentRect();
    if (!(pr == _parentRect)) ParentRectChanged(_parentRect, pr);
}

void RectTransform::ParentRectChanged(const Rect& oldParent, const Rect& newParent) const {
    auto* self = const_cast<RectTransform*>(this);
    const Vector3 lp = localPosition();
    // Must come before _parentRect is assigned: NotifyChildren passes that very member as
    // oldParent by reference. If a right-anchored reference moves from 50 to 100, a local x of 40
    // has offset -10 and becomes 90.
    const Vector2 ap = Vector2(lp) - AnchorReference(oldParent);
    const Rect oldRect = RectOf(_pivot, _size);
    _parentRect = newParent;
    _size = ComputeSize(newParent);
    const Vector2 ref = AnchorReference(newParent);
    const Vector3 np{ref.x + ap.x, ref.y + ap.y, lp.z};
    if (np != lp) self->SetLocalPosition(np);
    NotifyChildren(oldRect);
}

void RectTransform::NotifyChildren(const Rect& oldRect) const {
    const Rect now = RectOf(_pivot, _size);
    // Stops the walk down the tree when nothing changed. A pivot change alone shifts the
    // rectangle, so children are moved, but the size is the same and no layout is marked.
    if (now == oldRect) return;
    if (now.size() != oldRect.size()) LayoutRebuilder::MarkLayoutForRebuild(const_cast<RectTransform*>(this));
    for (Transform* c : children()) {
        RectTransform* rc = Of(c);
        // A child that was never initialised reads the parent rectangle itself on first use.
        if (!rc || !rc->_init) continue;
        rc->ParentRectChanged(rc->_parentRect, now);
    }
}

template <class Fn>
void RectTransform::Change(Fn&& fn) {
    // Syncing first makes the offset below relative to the parent's present rectangle, not an
    // outdated one.
    SyncWithParent();
    const Vector3 lp = localPosition();
    const Vector2 ap = Vector2(lp) - AnchorReference(_parentRect);
    const Rect oldRect = RectOf(_pivot, _size);
    fn();
    _size = ComputeSize(_parentRect);
    const Vector2 ref = AnchorReference(_parentRect);
    const Vector3 np{ref.x + ap.x, ref.y + ap.y, lp.z};
    if (np != lp) SetLocalPosition(np);
    NotifyChildren(oldRect);
}

Vector2 RectTransform::anchoredPosition() const {
    SyncWithParent();
    return Vector2(localPosition()) - AnchorReference(_parentRect);
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 ap = anchoredPosition();
    return {ap.x, ap.y, localPosition().z};
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Change([&] { _anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Change([&] { _anchorMax = v; });
}
// Both anchors change in one step, so children and layout never see a mix of old and new.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    Change([&] { _pivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Change([&] { _sizeDelta = v; });
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    SyncWithParent();
    const Vector2 ref = AnchorReference(_parentRect);
    const Vector3 lp = localPosition();
    const Vector3 np{ref.x + v.x, ref.y + v.y, lp.z};
    // The rectangle in local space does not depend on position, so children need no notice here.
    if (np != lp) SetLocalPosition(np);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - _sizeDelta * _pivot;
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + _sizeDelta * (Vector2{1, 1} - _pivot);
}

// Moves the lower-left corner and leaves the upper-right in place. With position 0, delta 100 and
// pivot 0.5 the offsets are -50 and 50; setting -30 gives delta 80 and position 10, so the offsets
// are -30 and 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    const Vector2 ap = anchoredPosition();
    SetSizeDelta(_sizeDelta - offset);
    SetAnchoredPosition(ap + offset * (Vector2{1, 1} - _pivot));
}

// The mirror case: the lower-left corner stays, so the position moves by the pivot's share of the
// growth.
void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 ap = anchoredPosition();
    SetSizeDelta(_sizeDelta + offset);
    SetAnchoredPosition(ap + offset * _pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    SyncWithParent();
    const int i = int(axis);
    Vector2 sd = _sizeDelta;
    const Vector2 span{_parentRect.width * (_anchorMax.x - _anchorMin.x),
                       _parentRect.height * (_anchorMax.y - _anchorMin.y)};
    // ComputeSize adds the anchored span back, so it is taken off here. A size of 300 in a parent
    // 400 wide with anchors 0 and 1 stores -100.
    sd[i] = size - span[i];
    SetSizeDelta(sd);
}

void RectTransform::SetSize(Vector2 size) {
    SyncWithParent();
    const Vector2 span{_parentRect.width * (_anchorMax.x - _anchorMin.x),
                       _parentRect.height * (_anchorMax.y - _anchorMin.y)};
    SetSizeDelta(size - span);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    Vector2 amin = _anchorMin, amax = _anchorMax, sd = _sizeDelta;
    amin[axis] = amax[axis] = end ? 1.f : 0.f;
    sd[axis] = size;
    Change([&] {
        _anchorMin = amin;
        _anchorMax = amax;
        _sizeDelta = sd;
    });
    Vector2 ap = anchoredPosition();
    // Places the pivot so the chosen edge lands on the inset. For the right edge with inset 10,
    // size 50 and pivot 0.5 the position is -35, and the edge sits at -35 + 25 = -10.
    ap[axis] = end ? -inset - size * (1.f - _pivot[axis]) : inset + size * _pivot[axis];
    SetAnchoredPosition(ap);
}

Rect RectTransform::rect() const {
    SyncWithParent();
    return RectOf(_pivot, _size);
}

void RectTransform::GetLocalCorners(Vector3 c[4]) const {
    const Rect r = rect();
    c[0] = {r.xMin(), r.yMin(), 0};
    c[1] = {r.xMin(), r.yMax(), 0};
    c[2] = {r.xMax(), r.yMax(), 0};
    c[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 c[4]) const {
    // Comes before the matrix is read, because syncing can move this transform.
    GetLocalCorners(c);
    const Matrix4& m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        c[i] = Vector3(m * Vector4(c[i], 1.f));
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
    const Matrix4& m = localToWorldMatrix();
    const Vector3 origin = Vector3(m[3]);
    const Vector3 normal = Vector3(m[2]);
    const Vector3 rayOrigin{screen.x, screen.y, 0.f};
    const Vector3 dir{0, 0, 1};
    const float denom = glm::dot(dir, normal);
    // The plane is seen edge-on, so the ray has no single hit point; `local` is left untouched.
    // The hit distance may be negative, so planes on both sides of z = 0 count.
    if (std::fabs(denom) < 1e-8f) return false;
    const float t = glm::dot(origin - rayOrigin, normal) / denom;
    const Vector3 hit = rayOrigin + dir * t;
    local = Vector2(InverseTransformPoint(hit));
    return std::isfinite(local.x) && std::isfinite(local.y);
}

Vector2 RectTransform::LocalPointToScreenPoint(Vector2 local) const {
    return Vector2(TransformPoint({local.x, local.y, 0.f}));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screen, local)) return false;
    const Rect r = rect();
    // Edges are inclusive, so a point on an edge shared by two rectangles is inside both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Canvas* RectTransform::canvas() const {
    return Canvas::FindCanvasOf(this);
}

// After a reparent the local position is kept and the anchored position is re-read against the new
// parent, unlike ParentRectChanged, which keeps the anchored position. Updating the cache here
// stops the next sync from moving the rectangle.
void RectTransform::OnParentChanged() {
    if (!_init) {
        EnsureInit();
        return;
    }
    const Rect oldRect = RectOf(_pivot, _size);
    _parentRect = ParentRect();
    _size = ComputeSize(_parentRect);
    NotifyChildren(oldRect);
    MarkParentLayout();
}

void RectTransform::OnChildrenChanged() {
    if (!IsDestroyed()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::MarkParentLayout() {
    if (RectTransform* p = Of(parent()); p && !p->IsDestroyed()) LayoutRebuilder::MarkLayoutForRebuild(p);
}

}  // namespace eng
