#pragma once
// A customer's tray: fixed place points, the items on it and a tap detector that tells the desk
// when the player taps an item on it.
#include <vector>

#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/world/managers/WeakSet.h"

namespace eng {
class Collider;
}

namespace cafe {

class IVQInputHandler3DClick;
class VQPfInteractableObjectBase;

class VQPfCustomerTray : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // Back to the pool at once; both arguments ignored.
    void DestroySelf(float delay, float durationEffect) override;

    void PushItem(VQPfInteractableObjectBase* item, bool withEffect);
    void SetInteractable(bool interactable);
    bool HasItems() const;
    bool IsClicked() const { return _isClicked; }
    std::vector<VQPfInteractableObjectBase*> PeekAllFoods() const;
    // Empty when the tray holds nothing.
    std::vector<VQPfInteractableObjectBase*> PopupAllFoods();
    VQPfInteractableObjectBase* PopupRandomFood();
    void DOLocalReset(bool move, bool rotate, bool withEffect);
    void ShowShowupEffect();
    void TryToShowTutorialHandForClick();
    void Cleanup();
    int PlacePointCount() const { return int(_placePoints.size()); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _VerifyAwake();
    void _KillTween();
    void _OnClickObject(eng::Collider* collider);

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Transform> _rootTray;
    eng::Ref<eng::GameObject> _objPlate;
    std::vector<eng::Ref<eng::Transform>> _placePoints;
    eng::Ref<eng::Transform> _posTutorialHandClick;
    WeakSet<VQPfInteractableObjectBase> _items;
    eng::Ref<IVQInputHandler3DClick> _inputHandlerTapObject;
    bool _isClicked = false;
    bool _awakeVerified = false;
};

}  // namespace cafe
