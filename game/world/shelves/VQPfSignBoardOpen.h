#pragma once
// The cafe's open sign: an open face and a closed face that flip. It decides nothing itself; the
// saved open flag lives in the cafe's global record.
#include <string>

#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe {

class IVQPfUITutorialTap;

class VQPfSignBoardOpen : public VQPfInteractableObjectBase {
    ENG_DESIGNER_ACCESS;

public:
    void SetOpened(bool opened, bool withEffect);
    bool GetOpened() const { return _isOpened; }
    eng::Transform* GetGuidePathTargetPoint() const;
    std::string GetDescriptionWhatToDo() override;
    // At most once in the player's lifetime.
    void TryToShowTutorialHandForClick() override;
    void _TryToShowTutorialHandClick() {}
    void ShowObject(bool /*bShow*/, bool /*withEffect*/) override {}
    bool IsVisible() const override;
    void _KillTween() override;
    void Cleanup() override;
    void EnableGravity(bool enable) override;
    bool _CanPlaceStockInStorage(VQPfInteractableObjectBase* stockItem,
                                 VQPfInteractableObjectBase* target) const;
    void _OnAwake() override;
    void _OnStart() override {}
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* /*targetObject*/) override {
        return {};
    }
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* /*holdingObject*/) override {
        return {};
    }

    IVQPfUITutorialTap* TutorialTap() const;

protected:
    void Update() override;

private:
    void _ClearTutorialTap();

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Transform> _rootOpened;
    eng::Ref<eng::Transform> _rootClosed;
    eng::Ref<eng::Transform> _posGuideLinePathTarget;
    bool _isOpened = false;
    eng::Ref<IVQPfUITutorialTap> _tutorialTap;
};

}  // namespace cafe
