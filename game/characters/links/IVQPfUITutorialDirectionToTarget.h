#pragma once
// What the player needs of the flowing guide line that leads it to a box or a plate: start it
// between two points, read what it points at and let it show or not.
namespace eng {
class Transform;
}

namespace cafe {

class VQPfInteractableObjectBase;

class IVQPfUITutorialDirectionToTarget {
public:
    virtual ~IVQPfUITutorialDirectionToTarget() = default;

    // The line shows only while `target` is within `minDistance` of `from`.
    virtual void ShowLineToTarget(VQPfInteractableObjectBase* targetInteractable, eng::Transform* from,
                                  eng::Transform* target, float minDistance) = 0;
    virtual VQPfInteractableObjectBase* GetTargetObject() const = 0;
    virtual void SetCanShow(bool canShow) = 0;
};

}  // namespace cafe
