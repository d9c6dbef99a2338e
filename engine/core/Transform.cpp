/*
 * Keeps each object's local pose and derives its world pose on demand. Local setters store a value
 * and mark the subtree dirty; world setters convert into the parent's space and go through the
 * local ones. World reads call UpdateWorld, which refreshes dirty ancestors first. The rest
 * maintains the hierarchy: sibling order, path lookup, reparenting and tree walks, where a child's
 * _parent and the parent's _children must change together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/EngineImpl.h"

namespace eng {

// Parent and children are not copied, so the new transform belongs to no hierarchy until
// ObjectCloner links it.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale) {}

Transform::~Transform() = default;

void Transform::MarkDirty() {
    // Already dirty and changed: so is every descendant, since reading a pose cleans its
    // ancestors first and the change mark's consumers (the physics sync) read the pose before
    // they clear the mark. A run of sets before the next read then walks the subtree once.
    if (_worldDirty && _hasChanged) return;
    _worldDirty = true;
    _hasChanged = true;
    // Does not count every set: two SetLocalPosition calls with no read between them raise it at
    // most once.
    ++_changeCount;
    for (Transform* c : _children) c->MarkDirty();
}

// Recurses upwards until it meets a clean ancestor, then combines poses on the way back. For
// example, a parent at x = 10 with scale 2 and no rotation puts a child with local x = 3 at 10 + 2
// * 3 = 16. World rotation is multiplied separately as a quaternion, so scale in the matrix does
// not distort it.
void Transform::UpdateWorld() const {
    if (!_worldDirty) return;
    const Quaternion lr = Math::Sanitize(_localRotation);
    const Matrix4 local = Math::TRS(_localPosition, lr, _localScale);
    if (_parent) {
        _parent->UpdateWorld();
        _localToWorld = _parent->_localToWorld * local;
        _worldRotation = glm::normalize(_parent->_worldRotation * glm::normalize(lr));
    } else {
        _localToWorld = local;
        _worldRotation = glm::normalize(lr);
    }
    // The fourth column of a glm matrix holds the translation.
    _worldPosition = Vector3(_localToWorld[3]);
    _worldDirty = false;
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
    _localRotation = Math::Sanitize(q);
    MarkDirty();
}
Vector3 Transform::localEulerAngles() const { return Math::ToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(Vector3 d) { SetLocalRotation(Math::Euler(d)); }
void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    MarkDirty();
}
void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    _localPosition = p;
    _localRotation = Math::Sanitize(q);
    MarkDirty();
}

Vector3 Transform::position() const {
    UpdateWorld();
    return _worldPosition;
}
// The reverse of the UpdateWorld example: world x = 16 under that parent becomes (16 - 10) / 2 =
// 3.
void Transform::SetPosition(Vector3 p) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p); }
Quaternion Transform::rotation() const {
    UpdateWorld();
    return _worldRotation;
}
void Transform::SetRotation(Quaternion q) {
    q = Math::Sanitize(q);
    // World rotation is parent * local, so local is inverse(parent) * world.
    SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->rotation()) * q) : q);
}
Vector3 Transform::eulerAngles() const { return Math::ToEuler(rotation()); }
void Transform::SetEulerAngles(Vector3 d) { SetRotation(Math::Euler(d)); }
// Either order gives the same result, since both conversions depend only on the parent's pose.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies local scales axis by axis and ignores rotations between levels, so it matches the
// matrix's scale only when those rotations do not mix unequal axes.
Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    for (const Transform* t = _parent; t; t = t->_parent) s *= t->_localScale;
    return s;
}

const Matrix4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return _localToWorld;
}
Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

void Transform::SetForward(Vector3 f) { SetRotation(Math::LookRotation(f, Vector3{0, 1, 0})); }

Vector3 Transform::TransformPoint(Vector3 p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.f)); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // Inverse of T * R * S, without building a general inverse.
    const Vector3 s = lossyScale();
    Vector3 local = glm::inverse(rotation()) * (p - position());
    // An axis scaled to zero has no inverse; it yields 0 instead of a division by zero.
    return Vector3{s.x != 0 ? local.x / s.x : 0.f, s.y != 0 ? local.y / s.y : 0.f, s.z != 0 ? local.z / s.z : 0.f};
}
Vector3 Transform::TransformDirection(Vector3 d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return glm::inverse(rotation()) * d; }
// With w = 0 the translation drops out, while rotation and scale still apply; TransformDirection
// applies rotation alone.
Vector3 Transform::TransformVector(Vector3 v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0.f)); }
Vector3 Transform::InverseTransformVector(Vector3 v) const {
    const Vector3 s = lossyScale();
    Vector3 l = glm::inverse(rotation()) * v;
    return Vector3{s.x != 0 ? l.x / s.x : 0.f, s.y != 0 ? l.y / s.y : 0.f, s.z != 0 ? l.z / s.z : 0.f};
}

void Transform::LookAt(Vector3 p, Vector3 up) {
    const Vector3 d = p - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is left alone.
    if (Math::SqrMagnitude(d) < 1e-12f) return;
    SetRotation(Math::LookRotation(d, up));
}
void Transform::LookAt(const Transform* target, Vector3 up) {
    if (IsAlive(target)) LookAt(target->position(), up);
}

// In Self space the delta is rotated but not scaled, so its length is in world units either way.
void Transform::Translate(Vector3 delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 euler, Space space) {
    const Quaternion q = Math::Euler(euler);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's.
        SetLocalRotation(glm::normalize(_localRotation * q));
    } else {
        SetRotation(glm::normalize(q * rotation()));
    }
}

// Moves the object along the arc and turns it by the same angle: 180 degrees about Y around the
// origin takes (1, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = Math::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(glm::normalize(q * rotation()));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < int(_children.size()) ? _children[size_t(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto& v = _parent->_children;
        return int(std::find(v.begin(), v.end(), this) - v.begin());
    }
    if (Scene* s = gameObject()->_scene) {
        auto& v = s->_roots;
        return int(std::find(v.begin(), v.end(), gameObject()) - v.begin());
    }
    return 0;
}

// The index is the final position, counted after the item is taken out: moving A to 2 in A B C D
// gives B C A D. Values out of range are clamped to the ends.
template <class V, class T>
static void MoveWithin(V& v, T item, int index) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it == v.end()) return;
    v.erase(it);
    index = std::clamp(index, 0, int(v.size()));
    v.insert(v.begin() + index, item);
}

void Transform::SetSiblingIndex(int index) {
    if (_parent) {
        const int before = GetSiblingIndex();
        MoveWithin(_parent->_children, this, index);
        // The parent is told only when the position really changed, so setting the same index
        // raises no callback.
        if (GetSiblingIndex() != before) _parent->OnChildrenChanged();
    } else if (Scene* s = gameObject()->_scene) {
        MoveWithin(s->_roots, gameObject(), index);
    }
}

// MoveWithin clamps this large index to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Matches one name per slash-separated part and takes the first child that fits, without going
// back: if two children are called A, "A/B" searches only the first. An empty path returns null,
// and "A/" finds A.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->_children) {
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

// A transform counts as a child of itself, which is how SetParent also refuses to parent an object
// to itself.
bool Transform::IsChildOf(const Transform* other) const {
    if (!other) return false;
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent removes each child from _children, so the loop needs its own copy.
    auto copy = _children;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

// Removes only the list entry; the caller must update the child's _parent.
void Transform::RemoveChild(Transform* child) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    _children.erase(it);
    if (!IsDestroyed()) OnChildrenChanged();
}

// Relinks the object, then restores its pose if asked, then updates active state, and notifies
// last, so the callbacks see the finished hierarchy. A destroyed new parent is treated as none.
void Transform::SetParent(Transform* p, bool stays) {
    if (IsDestroyed()) return;
    if (p && p->IsDestroyed()) p = nullptr;
    if (p == _parent) return;
    if (p && p->IsChildOf(this)) return;  // would make a cycle
    auto& I = detail::Impl();
    GameObject* go = gameObject();
    // Read while the old parent is still linked; after the relink these would give a different
    // pose.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();
    if (_parent) {
        _parent->RemoveChild(this);
    } else {
        I.RemoveRoot(go);
    }
    _parent = p;
    if (p) {
        p->_children.push_back(this);
    } else {
        // Moved to the root: joins the active scene.
        I.AddRoot(go, I.EnsureActiveScene());
    }
    if (stays) {
        if (p) {
            const Vector3 ps = p->lossyScale();
            _localPosition = p->InverseTransformPoint(wp);
            _localRotation = glm::normalize(glm::inverse(p->rotation()) * wr);
            // World scale 6 under a parent of scale 2 gives local 3. Where the parent's scale is
            // zero, the world value is kept.
            _localScale = Vector3{ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                  ps.z != 0 ? ws.z / ps.z : ws.z};
        } else {
            _localPosition = wp;
            _localRotation = wr;
            _localScale = ws;
        }
    }
    // The fields above are written directly, and even an unchanged local pose gives a new world
    // pose under another parent.
    MarkDirty();
    // Still the state from under the old parent. Only a flip is passed down: an active object
    // moved from an inactive parent to an active one goes from false to true.
    const bool was = go->_activeInHierarchy;
    const bool now = go->_activeSelf && (p ? p->gameObject()->_activeInHierarchy : true);
    if (was && !now) {
        detail::DeactivateSubtree(go);
    } else if (!was && now) {
        detail::ActivateSubtree(go);
    }
    OnParentChanged();
    // Checked again because the callbacks above may have destroyed the new parent.
    if (p && !p->IsDestroyed()) p->OnChildrenChanged();
}

void Transform::Walk(const std::function<WalkResult(Transform*)>& visit, WalkOptions o) const {
    if (!o.includeInactive && !gameObject()->activeInHierarchy()) return;
    WalkImpl(visit, o, true);
}

// Returns false only after a Stop, which ends the walk through every level of the recursion.
bool Transform::WalkImpl(const std::function<WalkResult(Transform*)>& visit, const WalkOptions& o,
                         bool isRoot) const {
    Transform* self = const_cast<Transform*>(this);
    const bool visitSelf = !isRoot || o.includeRoot;
    // The object's own flag is enough here, since Walk checked the starting point's whole chain
    // and each level below is tested on the way down.
    auto usable = [&](Transform* c) { return o.includeInactive || c->gameObject()->activeSelf(); };
    // A copy lets the visitor reparent or add children; ones added to this node after this point
    // are not visited.
    const std::vector<Transform*> kids = _children;
    switch (o.order) {
        case WalkOrder::PreOrder: {
            if (visitSelf) {
                const WalkResult r = visit(self);
                if (r == WalkResult::Stop) return false;
                if (r == WalkResult::SkipChildren) return true;
            }
            for (Transform* c : kids)
                if (usable(c) && !c->IsDestroyed() && !c->WalkImpl(visit, o, false)) return false;
            return true;
        }
        // SkipChildren has no effect in this order, as the children have already been walked.
        case WalkOrder::PostOrder: {
            for (Transform* c : kids)
                if (usable(c) && !c->IsDestroyed() && !c->WalkImpl(visit, o, false)) return false;
            if (visitSelf && visit(self) == WalkResult::Stop) return false;
            return true;
        }
        // Visits all children of a node before going below any of them, but then finishes one
        // branch at a time. With A above a1 above x, and B above b1, the order is root, A, B, a1,
        // x, b1.
        case WalkOrder::ChildrenFirst: {
            if (isRoot && visitSelf) {
                const WalkResult r = visit(self);
                if (r == WalkResult::Stop) return false;
                if (r == WalkResult::SkipChildren) return true;
            }
            std::vector<Transform*> descend;
            for (Transform* c : kids) {
                if (!usable(c) || c->IsDestroyed()) continue;
                const WalkResult r = visit(c);
                if (r == WalkResult::Stop) return false;
                if (r == WalkResult::Continue) descend.push_back(c);
            }
            // Everything in descend was visited above, so each inner walk begins with that node's
            // children.
            WalkOptions inner = o;
            inner.includeRoot = false;
            for (Transform* c : descend)
                if (!c->WalkImpl(visit, inner, true)) return false;
            return true;
        }
    }
    return true;
}

}  // namespace eng
