#pragma once
// The used tray a customer leaves on a table, with any cash tip on it, until it is cleared.
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe {

class IVQPfUITutorialTap;
class VQPfTableBase;

class VQPfCustomerTrayTrash : public VQPfInteractableObjectBase {
    ENG_DESIGNER_ACCESS;

public:
    void ShowTrashCoffeeCup(bool show);
    void ShowTrashGlassCup(bool show);
    void SetCashTip(float amount);
    float CashTip() const { return _cashTip; }
    void TryToShowTutorialHandForClick() override;
    void TryToClearTutorialHandForClick();

    void _OnAwake() override;
    void Cleanup() override;
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* /*targetObject*/) override {
        return {};
    }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* /*holdingObject*/) override {
        return {};
    }

    eng::Ref<VQPfTableBase> ParentTable;
    int ParentChairIndex = -1;

protected:
    void Update() override;

private:
    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Transform> _trashCoffeeCup;
    eng::Ref<eng::Transform> _trashGlassCup;
    eng::Ref<eng::Transform> _rootCash;
    float _cashTip = 0;
    eng::Ref<IVQPfUITutorialTap> _tutorialTap;
};

}  // namespace cafe
