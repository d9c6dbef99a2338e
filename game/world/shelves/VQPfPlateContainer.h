#pragma once
// A piece of furniture carrying an ordered array of plates (bean shelf, pastry case, fridges,
// product shelf, basket); the array index is the plate index the records use.
#include <vector>

#include "game/world/objects/VQPfInventoryItemBase.h"

namespace cafe {

class VQPfPlateBase;

class VQPfPlateContainer : public VQPfInventoryItemBase {
    ENG_DESIGNER_ACCESS;

public:
    int GetPlateCount() const { return int(_plates.size()); }
    VQPfPlateBase* GetPlateOf(int index) const;
    VQPfPlateBase* _GetPlateOf(int index) const { return GetPlateOf(index); }
    eng::Transform* StaffPlacePoint() const;

    void ShowAllPlates(bool bShow) override;
    void SetInteractable(bool interactable) override;
    bool CanPickUp() const override { return true; }
    void Cleanup() override;
    void _OnAwake() override;
    void _OnStart() override {}
    void _OnDrawGizmos() override {}

private:
    std::vector<eng::Ref<VQPfPlateBase>> _plates;
    eng::Ref<eng::GameObject> _rootRaycastBlocker;
    eng::Ref<eng::Transform> _staffStockPlacePoint;
    bool _isPlateShowing = true;
};

}  // namespace cafe
