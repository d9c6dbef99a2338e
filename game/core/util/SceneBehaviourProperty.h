#pragma once
// Common base of the game's scene components: overridable transform accessors and one way to
// show and hide the component's object, now or after a delay of game time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cafe {

class SceneBehaviourProperty : public eng::Component {
public:
    virtual eng::Vector3 Position() const;
    virtual void SetPosition(eng::Vector3 p);
    virtual eng::Vector3 LocalPosition() const;
    virtual void SetLocalPosition(eng::Vector3 p);
    virtual eng::Quaternion Rotation() const;
    virtual void SetRotation(eng::Quaternion q);
    virtual eng::Quaternion LocalRotation() const;
    virtual void SetLocalRotation(eng::Quaternion q);
    virtual eng::Vector3 Euler() const;
    virtual void SetEuler(eng::Vector3 degrees);
    virtual eng::Vector3 LocalEuler() const;
    virtual void SetLocalEuler(eng::Vector3 degrees);
    virtual eng::Vector3 LocalScale() const;
    virtual void SetLocalScale(eng::Vector3 s);
    virtual void ResetLocalTransform(bool includeScale);
    // Changes the object's own active flag only when it differs from bShow.
    virtual void ShowObject(bool bShow, bool withEffect);
    virtual bool IsVisible() const;
    virtual bool IsVisibleInHierarchy() const;

    // Calls the virtual ShowObject after `delay` seconds of game time; at once when delay <= 0.
    void ShowObject(float delay, bool bShow, bool withEffect);

private:
    eng::Routine _DelayedShow(float delay, bool bShow, bool withEffect);
};

}  // namespace cafe
