/*
 * Passes transform access straight to the object's transform and funnels showing and hiding
 * through one virtual method. The delayed form waits in a routine and then calls that same method,
 * so an override sees immediate and delayed requests alike.
 */
#include "game/core/util/SceneBehaviourProperty.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace cafe {

eng::Vector3 SceneBehaviourProperty::Position() const {
    return transform()->position();
}
void SceneBehaviourProperty::SetPosition(eng::Vector3 p) {
    transform()->SetPosition(p);
}
eng::Vector3 SceneBehaviourProperty::LocalPosition() const {
    return transform()->localPosition();
}
void SceneBehaviourProperty::SetLocalPosition(eng::Vector3 p) {
    transform()->SetLocalPosition(p);
}
eng::Quaternion SceneBehaviourProperty::Rotation() const {
    return transform()->rotation();
}
void SceneBehaviourProperty::SetRotation(eng::Quaternion q) {
    transform()->SetRotation(q);
}
eng::Quaternion SceneBehaviourProperty::LocalRotation() const {
    return transform()->localRotation();
}
void SceneBehaviourProperty::SetLocalRotation(eng::Quaternion q) {
    transform()->SetLocalRotation(q);
}
eng::Vector3 SceneBehaviourProperty::Euler() const {
    return transform()->eulerAngles();
}
void SceneBehaviourProperty::SetEuler(eng::Vector3 degrees) {
    transform()->SetEulerAngles(degrees);
}
eng::Vector3 SceneBehaviourProperty::LocalEuler() const {
    return transform()->localEulerAngles();
}
void SceneBehaviourProperty::SetLocalEuler(eng::Vector3 degrees) {
    transform()->SetLocalEulerAngles(degrees);
}
eng::Vector3 SceneBehaviourProperty::LocalScale() const {
    return transform()->localScale();
}
void SceneBehaviourProperty::SetLocalScale(eng::Vector3 s) {
    transform()->SetLocalScale(s);
}

// Goes through the virtual setters, so a class that overrides them also takes part in the reset.
// Without includeScale the current scale is kept.
void SceneBehaviourProperty::ResetLocalTransform(bool includeScale) {
    SetLocalPosition(eng::Vector3{0});
    SetLocalRotation(eng::Math::Identity());
    if (includeScale) SetLocalScale(eng::Vector3{1});
}

// This version ignores the effect flag; it is there for overrides to use.
void SceneBehaviourProperty::ShowObject(bool bShow, bool /*withEffect*/) {
    if (gameObject()->activeSelf() != bShow) gameObject()->SetActive(bShow);
}

bool SceneBehaviourProperty::IsVisible() const {
    return gameObject()->activeSelf();
}

// Differs from IsVisible when a parent is inactive: the object's own flag can be true while this
// returns false.
bool SceneBehaviourProperty::IsVisibleInHierarchy() const {
    return gameObject()->activeInHierarchy();
}

// In C++, a class that overrides the two-argument ShowObject hides this overload unless it adds a
// using declaration.
void SceneBehaviourProperty::ShowObject(float delay, bool bShow, bool withEffect) {
    if (delay <= 0) {
        ShowObject(bShow, withEffect);
        return;
    }
    // A pending request is not cancelled by a later one. Showing with a delay of 2 and then hiding
    // with a delay of 0 hides at once, and the earlier routine still asks to show after 2 seconds.
    StartRoutine(_DelayedShow(delay, bShow, withEffect));
}

eng::Routine SceneBehaviourProperty::_DelayedShow(float delay, bool bShow, bool withEffect) {
    co_await eng::WaitForSeconds{delay};
    ShowObject(bShow, withEffect);
}

}  // namespace cafe
