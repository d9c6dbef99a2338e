/*
 * Runs the life of a stock box: lid, hands, throw and rest. OpenBox and CloseBox drive both flaps
 * and keep the inner space visible only while it can be seen. Once StartTrackingTransform has been
 * called, Update waits for the box to lie still and saves its pose, and FixedUpdate limits its
 * speed in the meantime. The action lists offered to the player follow from the lid state, the
 * stock in the space and the target. Cleanup returns all of this to the idle state.
 */
#include "game/world/objects/VQPfContainerBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/hub/Managers.h"
#include "game/core/util/VQTransformValue.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/world/mechanics/VQRotatingDoor.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/trash/VQPfTrashCan.h"

namespace cafe {

namespace {

// The box counts as resting when it stays within this distance and angle of a reference pose for
// the given seconds.
constexpr float kStableDistance = 0.1f;
constexpr float kStableAngle = 1.f;
constexpr float kStableSeconds = 0.5f;
constexpr float kMaxSpeed = 6.f;

using IT = VQInteractableType;
using Action = IT::VQInteractionType;

}  // namespace

VQPfContainerSpace* VQPfContainerBox::ContainerSpace() const {
    return _containerSpace.Get();
}

void VQPfContainerBox::_OnAwake() {
    // Without both flaps the setup stops here, and OpenBox and CloseBox do nothing either.
    if (!IT::IsInteractableKindContainerBox(InteractableType()) || !_leftDoor || !_doorRight) return;
    if (!_containerSpace) _containerSpace = GetComponent<VQPfContainerSpace>();
    // CloseBox returns at once on a box marked closed. Marking it open first forces a real close,
    // which shuts the flaps and hides the space whatever pose they were authored in.
    _isBoxOpened = true;
    CloseBox(false);
}

void VQPfContainerBox::Cleanup() {
    VQPfInteractableObjectBase::Cleanup();
    // The stock goes first, while the box is still in its old state; the lid and flags follow.
    if (_containerSpace) _containerSpace->Cleanup();
    CloseBox(false);
    _isBoxHeld = false;
    _isBoxReserved = false;
    _isFlying = false;
    StopTrackingTransform();
}

bool VQPfContainerBox::IsEmptyBox() const {
    return !_containerSpace || _containerSpace->IsEmpty();
}

bool VQPfContainerBox::IsBoxUsing() const {
    return gameObject()->activeInHierarchy();
}

void VQPfContainerBox::OpenBox(bool withAnimation) {
    // Repeated calls stop here, so a swing under way is not restarted.
    if (_isBoxOpened || !_leftDoor || !_doorRight) return;
    _leftDoor->OpenDoor(withAnimation);
    _doorRight->OpenDoor(withAnimation);
    _isBoxOpened = true;
    // The contents appear as the lid starts to move, whereas CloseBox hides them only at the end
    // of its swing.
    if (_containerSpace) _containerSpace->ShowObject(true, false);
}

void VQPfContainerBox::CloseBox(bool withAnimation) {
    if (!_isBoxOpened || !_leftDoor || !_doorRight) return;
    // Set before the doors are told to close: the callback below tests this flag and may run
    // inside CloseDoor when there is no animation.
    _isBoxOpened = false;
    _leftDoor->CloseDoor(withAnimation);
    // The swing can outlast the box, so the callback holds a checked reference instead of a bare
    // this.
    eng::Ref<VQPfContainerBox> self(this);
    // One flap carries the callback for both, so the space is hidden once per close.
    _doorRight->CloseDoor(withAnimation, [self] {
        // The space hides only once the lid is shut, and only if nobody opened it meanwhile.
        if (self && !self->_isBoxOpened && self->_containerSpace)
            self->_containerSpace->ShowObject(false, false);
    });
}

// Takes the current pose as the reference and restarts the rest timer, so calling it again begins
// a full new wait.
void VQPfContainerBox::StartTrackingTransform() {
    _flagTrackingTransform = true;
    _elapsedStable = 0.f;
    _previousPosition = transform()->position();
    _previousRotation = transform()->rotation();
}

void VQPfContainerBox::StopTrackingTransform() {
    _flagTrackingTransform = false;
}

void VQPfContainerBox::Update() {
    _UpdateTracking(eng::Time::deltaTime());
}

// Compares the pose with a reference that moves only when a limit is exceeded, not with the
// previous frame. Slow creep therefore adds up: at 0.04 per frame the third frame is 0.12 away,
// over 0.1, and the timer starts again.
void VQPfContainerBox::_UpdateTracking(float dt) {
    if (!_flagTrackingTransform) return;
    const eng::Vector3 position = transform()->position();
    const eng::Quaternion rotation = transform()->rotation();
    const float distance = eng::Math::Distance(position, _previousPosition);
    const float angle = eng::Math::Angle(rotation, _previousRotation);
    if (distance <= kStableDistance && angle <= kStableAngle) {
        _elapsedStable += dt;
        // At 0.02 seconds a frame this takes about 25 still frames. Tracking then ends, so each
        // watch saves at most once.
        if (_elapsedStable >= kStableSeconds) {
            _SavePose();
            StopTrackingTransform();
        }
        return;
    }
    _elapsedStable = 0.f;
    _previousPosition = position;
    _previousRotation = rotation;
}

// Stores world position and rotation but local scale under the box's ID. Without managers, an
// archive or a current city it returns and saves nothing.
void VQPfContainerBox::_SavePose() {
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return;
    ArchiveCityDataWrapper* city = Managers::Instance()->Archive()->CurrentCityData();
    if (!city) return;
    VQTransformValue value;
    value.OriginalPosition = transform()->position();
    value.OriginalRotation = transform()->rotation();
    value.OriginalScale = transform()->localScale();
    city->StockContainerBox().SetTransformValue(ID(), value, true);
}

void VQPfContainerBox::FixedUpdate() {
    if (!_flagTrackingTransform) return;
    eng::Rigidbody* body = _Rigidbody();
    eng::Collider* collider = GetInteractableCollider();
    // Speed is limited only for a box that physics really moves, not for a trigger or kinematic
    // one.
    if (!body || !collider || collider->isTrigger() || body->isKinematic()) return;
    const eng::Vector3 velocity = body->velocity();
    const float speed = eng::Math::Magnitude(velocity);
    // Scales the vector and so keeps its direction: (0, -9, 0) times 6/9 becomes (0, -6, 0). The
    // test also rules out a division by zero.
    if (speed > kMaxSpeed) body->SetVelocity(velocity * (kMaxSpeed / speed));
}

// Contact is reported here when a trigger is involved and in OnCollisionEnter for solid colliders;
// either one ends the flight.
void VQPfContainerBox::OnTriggerEnter(eng::Collider* /*other*/) {
    _isFlying = false;
}

void VQPfContainerBox::OnCollisionEnter(const eng::Collision& /*collision*/) {
    _isFlying = false;
}

bool VQPfContainerBox::CanPickUp() const {
    // A reservation alone does not block a pick-up; OnPickUp then clears it.
    return !IsObjectPooled() && !_isBoxHeld;
}

void VQPfContainerBox::OnPickUp() {
    _isBoxHeld = true;
    _isBoxReserved = false;
}

void VQPfContainerBox::OnDrop() {
    _isBoxHeld = false;
    _isBoxReserved = false;
}

// Tags and trash cans can be aimed at with any box. Plates are added only for the stock inside, so
// an empty box without a stock type gets just the three fixed types.
VQPfInteractableObjectBase::AimingTypes VQPfContainerBox::GetAvailableAimingTypesOnHolding() const {
    std::vector<IT::VQType> types{IT::VQType::PriceTag_PriceTag, IT::VQType::PriceTag_MenuTag,
                                  IT::VQType::TrashCan_TrashCan};
    const IT::VQType stock = _containerSpace ? _containerSpace->CurrentInventoryItemType() : IT::VQType::None;
    if (stock != IT::VQType::None && VQStaticData::HasInstance()) {
        if (const auto* inventory = VQStaticData::Instance()->InventoryItemInfo()) {
            if (const auto* plates = inventory->GetAllPlateTypesToPlace(stock))
                types.insert(types.end(), plates->begin(), plates->end());
        }
    }
    return types;
}

// Builds the list in order: lid actions first, then exactly one way to let go. An open box over a
// fitting plate gives place, close, drop; a closed box with no target gives open, drop.
VQPfInteractableObjectBase::ActionList VQPfContainerBox::GetInteractableActionsForHolding(
    VQPfInteractableObjectBase* target) {
    ActionList actions;
    if (_isBoxOpened) {
        const IT::VQType stock =
            _containerSpace ? _containerSpace->CurrentInventoryItemType() : IT::VQType::None;
        if (target && _CanPlaceStockInStorage(stock, target)) actions.push_back(Action::BoxPlaceItem);
        actions.push_back(Action::BoxClose);
    } else {
        actions.push_back(Action::BoxOpen);
    }
    // Only the outdoor can with its lid takes a box; offering the throw at an indoor can would show
    // a button that does nothing, so the box is dropped there like anywhere else.
    const bool aimsAtTrash = target && IT::IsInteractableKindTrashCan(target->InteractableType()) &&
                             target->GetComponent<VQPfTrashCan>();
    actions.push_back(aimsAtTrash ? Action::BoxThrowAway : Action::CommonDrop);
    return actions;
}

VQPfInteractableObjectBase::ActionList VQPfContainerBox::GetInteractableActionsForTarget(
    VQPfInteractableObjectBase* holding) {
    if (!holding && CanPickUp()) return {Action::CommonPickUp};
    return {};
}

eng::Transform* VQPfContainerBox::GetCenterPoint() {
    return _centerPoint ? _centerPoint.Get() : transform();
}

bool VQPfContainerBox::_DoesContainInstallableItem() const {
    // The empty test comes first because a space can keep its stock type after its last item has
    // left.
    return _containerSpace && !_containerSpace->IsEmpty() &&
           IT::CanInstallInteractableTypeAtPlace(_containerSpace->CurrentInventoryItemType());
}

bool VQPfContainerBox::_CanPlaceStockInStorage(IT::VQType stock, VQPfInteractableObjectBase* target) const {
    return _InventoryAllowsStock(stock, target);
}

}  // namespace cafe
