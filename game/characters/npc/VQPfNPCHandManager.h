#pragma once
// The character's hands: left slots that fill strictly in order (their objects hidden below
// inactive slot points) and one right hand that stays visible.
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Transform;
}

namespace cafe {

class VQPfInteractableObjectBase;

class VQPfNPCHandManager : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::Transform* GetRightHand() const;
    // Entry `index` of the designer list, null entries included.
    eng::Transform* GetHandOf(int index) const;
    bool IsLeftHandFull() const;
    bool IsRightHandFull() const;
    eng::Transform* PeekNextEmptyLeftHand();
    bool PushInteractableObjectInRightHand(VQPfInteractableObjectBase* obj, bool resetPosition,
                                           bool withEffect);
    bool PushInteractableObjectInLeftHand(VQPfInteractableObjectBase* obj, bool withEffect);
    void ResetStockItemInRightHand(bool withEffect);
    bool HandOverFoodInRightHandToLeft(bool withEffect);
    // The right-hand object first, then the left slots in slot order; empty when nothing was held.
    std::vector<VQPfInteractableObjectBase*> PopupAllInteractableObjects();
    void ClearAllInteractableObjects();
    int GetInteractableObjectCount() const;
    int GetTotalHandCount() const;
    void Cleanup();

    void SetHands(std::vector<eng::Transform*> hands, eng::Transform* rightHand);

protected:
    void Awake() override { _Verify(); }

private:
    void _Verify();
    int _HeldLeftCount() const;
    static void _Reset(VQPfInteractableObjectBase* obj, bool withEffect);

    std::vector<eng::Ref<eng::Transform>> _hands;
    eng::Ref<eng::Transform> _rightHand;
    std::vector<eng::Ref<eng::Transform>> _availableLeftHands;
    eng::Ref<VQPfInteractableObjectBase> _foodInRightHand;
    // Slot and object, in the order the slots were filled (which is slot order).
    std::vector<std::pair<eng::Ref<eng::Transform>, eng::Ref<VQPfInteractableObjectBase>>>
        _leftHandOccupiedObject;
    bool _verified = false;
};

}  // namespace cafe
