#pragma once
// The rewarded-ad bonus crate: shows which stock it offers and how much, a countdown and a frame
// that turns towards the camera. It is tapped, never carried.
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace eng {
class WorldText;
}

namespace cafe {

class VQPfADContainerBox : public VQPfInteractableObjectBase {
    ENG_DESIGNER_ACCESS;

public:
    VQType ADProductType() const { return _adProductType; }
    int ADProductCount() const { return _adProductCount; }
    void ShowBox(VQType type, int count);
    // mm:ss; only when the value changes.
    void SetRemainedTime(int seconds);
    int RemainedSecond() const { return _remainedSecond; }
    void ShowObject(bool bShow, bool withEffect) override;
    bool IsVisible() const override { return _bShow; }
    bool IsBoxUsing() const;
    bool _CanPlaceStockInStorage(VQType stockType, VQPfInteractableObjectBase* target) const;

    void _OnAwake() override;
    void _OnStart() override {}
    void Cleanup() override;
    bool CanPickUp() const override { return false; }
    void OnPickUp() override {}
    void OnDrop() override {}
    AimingTypes GetAvailableAimingTypesOnHolding() const override { return std::nullopt; }
    ActionList GetInteractableActionsForHolding(VQPfInteractableObjectBase* targetObject) override;
    ActionList GetInteractableActionsForTarget(VQPfInteractableObjectBase* holdingObject) override;
    eng::Transform* GetCenterPoint() override;

protected:
    void Update() override;

private:
    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::WorldText> _textRemainedSecond;
    eng::Ref<eng::Transform> _frameAD;
    VQType _adProductType = VQType::None;
    int _adProductCount = 0;
    bool _bShow = false;
    int _remainedSecond = 0;
};

}  // namespace cafe
