#pragma once
// Position, rotation and scale in a parent-child hierarchy. Every object has exactly one,
// always its first component.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class WalkOrder {
    PreOrder,       // each object before its children, children in order
    ChildrenFirst,  // all direct children in order, then below each child by the same rule
    PostOrder,      // each object's descendants before the object
};
enum class WalkResult { Continue, SkipChildren, Stop };
struct WalkOptions {
    WalkOrder order = WalkOrder::PreOrder;
    bool includeInactive = true;  // false skips inactive objects and everything under them
    bool includeRoot = true;
};

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    // Local pose.
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);
    void SetLocalPositionAndRotation(Vector3 p, Quaternion q);

    // World pose.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    Vector3 lossyScale() const;
    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;

    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    void SetForward(Vector3 f);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3{0, 1, 0});
    void LookAt(const Transform* target, Vector3 worldUp = Vector3{0, 1, 0});
    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    // Hierarchy. A null parent means the active scene's root. With worldPositionStays the world
    // pose is kept; otherwise the local pose is kept.
    Transform* parent() const { return _parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return int(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view nameOrPath) const;
    // True when this is `other` or one of its descendants.
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    // Visits this subtree; the callback may return SkipChildren or Stop.
    void Walk(const std::function<WalkResult(Transform*)>& visit, WalkOptions options = {}) const;

    // Set by every pose change of this transform or an ancestor; cleared by whoever consumes it.
    bool hasChanged() const { return _hasChanged; }
    void SetHasChanged(bool v) { _hasChanged = v; }
    // Bumped by every pose change of this transform or an ancestor; any number of readers can
    // compare it with the value they saw last.
    uint32_t changeCount() const { return _changeCount; }

protected:
    // Called after the parent changed (derived transforms refresh their layout, say).
    virtual void OnParentChanged() {}
    // Called after a child was added, removed or moved among its siblings, so derived
    // transforms can react without comparing their children every frame.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class ObjectCloner;

    void MarkDirty();
    void UpdateWorld() const;
    void RemoveChild(Transform* child);
    bool WalkImpl(const std::function<WalkResult(Transform*)>& visit, const WalkOptions& o, bool isRoot) const;

    Vector3 _localPosition{0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    mutable bool _worldDirty = true;
    mutable bool _hasChanged = true;
    uint32_t _changeCount = 0;
    mutable Matrix4 _localToWorld{1};
    mutable Vector3 _worldPosition{0};
    mutable Quaternion _worldRotation{1, 0, 0, 0};
};

}  // namespace eng

#define ENG_TRANSFORM_DEFINED 1
#include "engine/core/GameObject.h"
#include "engine/core/GameObjectInl.h"
