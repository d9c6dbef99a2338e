/*
 * Keeps the state of an offered crate (stock type, amount, seconds left, shown or hidden) and
 * mirrors it to the scene. ShowBox records the offer and then shows the pivot through ShowObject,
 * while SetRemainedTime updates the label separately. Cleanup takes the same routes back, so the
 * stored state and the scene change together.
 */
#include "game/world/objects/VQPfADContainerBox.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/WorldText.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

void VQPfADContainerBox::_OnAwake() {
    if (!_pivot || !_frameAD || !_textRemainedSecond) return;
    if (InteractableType() != VQType::ADContainerBox) return;
    // Brings the pivot in line with the flag once. ShowObject skips equal values, so a first call
    // that hides an already hidden crate would never correct a pivot authored as active.
    _pivot->gameObject()->SetActive(_bShow);
}

void VQPfADContainerBox::Update() {
    if (!_frameAD) return;
    eng::Camera* camera = MyHelper::GetCamera();
    if (!camera) return;
    eng::Vector3 target = camera->transform()->position();
    // Only the yaw follows the camera: the frame stays upright.
    target.y = _frameAD->position().y;
    _frameAD->LookAt(target);
}

void VQPfADContainerBox::Cleanup() {
    VQPfInteractableObjectBase::Cleanup();
    _adProductType = VQType::None;
    _adProductCount = 0;
    ShowObject(false, false);
    SetRemainedTime(0);
}

void VQPfADContainerBox::ShowBox(VQType type, int count) {
    // An empty offer is ignored rather than treated as a request to hide, so the earlier offer and
    // visibility stay.
    if (type == VQType::None || count <= 0) return;
    _adProductType = type;
    _adProductCount = count;
    ShowObject(true, false);
}

void VQPfADContainerBox::SetRemainedTime(int seconds) {
    if (seconds == _remainedSecond) return;
    _remainedSecond = seconds;
    // The number is stored even without a label, so RemainedSecond answers either way.
    if (_textRemainedSecond)
        _textRemainedSecond->SetText(AfxGlobal::TimeToString(double(seconds), false, true));
}

void VQPfADContainerBox::ShowObject(bool bShow, bool /*withEffect*/) {
    if (bShow == _bShow) return;
    _bShow = bShow;
    if (_pivot) _pivot->gameObject()->SetActive(bShow);
}

bool VQPfADContainerBox::IsBoxUsing() const {
    // Tests the whole object and not the pivot: a crate hidden by ShowObject still counts as in
    // use while its own object is active.
    return gameObject()->activeInHierarchy();
}

VQPfInteractableObjectBase::ActionList VQPfADContainerBox::GetInteractableActionsForHolding(
    VQPfInteractableObjectBase* /*targetObject*/) {
    return {};
}

VQPfInteractableObjectBase::ActionList VQPfADContainerBox::GetInteractableActionsForTarget(
    VQPfInteractableObjectBase* holdingObject) {
    // The crate is tapped, never carried: with empty hands it would offer a pick-up it refuses.
    if (!holdingObject && CanPickUp()) return {VQInteractionType::CommonPickUp};
    return {};
}

eng::Transform* VQPfADContainerBox::GetCenterPoint() {
    return transform();
}

bool VQPfADContainerBox::_CanPlaceStockInStorage(VQType stock, VQPfInteractableObjectBase* target) const {
    return _InventoryAllowsStock(stock, target);
}

}  // namespace cafe
