#pragma once
// A transform that places a rectangle inside its parent's rectangle: anchors (fractions of the
// parent rect), a pivot (fraction of its own rect), an anchored position (pivot relative to the
// anchor reference point) and a size delta (size beyond the anchored span). The local position
// of the underlying Transform stays the truth, so moving it directly (tweens, SetPosition) keeps
// the anchored position consistent. In screen-space canvases world units are screen pixels.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

class Canvas;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Moves the pivot; the anchored position keeps its value, so the rectangle shifts.
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Both axes at once, keeping the anchors.
    void SetSize(Vector2 size);
    // Anchors both at one edge of the parent, inset from it, with that size along the axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local space (its origin is the pivot).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // Screen points (pixels) for screen-space canvases: world space is screen space, and a point
    // is projected along the view axis onto the rectangle's plane.
    bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
    Vector2 LocalPointToScreenPoint(Vector2 local) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // The canvas this rectangle belongs to (nearest on itself or a parent), or null.
    Canvas* canvas() const;
    static bool Is(const Transform* t);
    static RectTransform* Of(Transform* t);
    static const RectTransform* Of(const Transform* t);

    // Re-reads the parent rectangle (after a reparent or a clone) and updates this subtree.
    void SyncWithParent() const;

protected:
    void OnParentChanged() override;
    // Children coming, going, moving or switching on and off mark the layout they feed.
    void OnChildrenChanged() override;
    void OnEnable() override { MarkParentLayout(); }
    void OnDisable() override { MarkParentLayout(); }

private:
    friend class Canvas;
    void MarkParentLayout();
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    Vector2 ComputeSize(const Rect& parentRect) const;
    // Applies a change of anchors, pivot or size delta that keeps the anchored position.
    template <class Fn>
    void Change(Fn&& fn);
    void ParentRectChanged(const Rect& oldParent, const Rect& newParent) const;
    void NotifyChildren(const Rect& oldRect) const;
    void EnsureInit() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.f, 100.f};
    mutable Vector2 _size{100.f, 100.f};
    mutable Rect _parentRect;  // the parent rectangle _size and the local position were computed for
    mutable bool _init = false;
};

}  // namespace eng
