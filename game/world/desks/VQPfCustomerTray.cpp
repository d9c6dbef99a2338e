/*
 * Holds a customer's items on fixed place points and notes when one of them is tapped. Items are
 * pushed onto the next point in turn, and SetInteractable then switches on their outlines together
 * with the click detector. A tap on an item of this tray sets a flag that the desk polls through
 * IsClicked. Items leave through the popup methods, which pass them to the caller, or are
 * destroyed by Cleanup, which also clears the flag.
 */
#include "game/world/desks/VQPfCustomerTray.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/Managers.h"
#include "game/core/util/UtilComponentFinder.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/world/links/IVQInputHandler3DClick.h"
#include "game/world/links/IVQPfUITutorialTap.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"
#include "game/world/objects/VQWorldTapHint.h"

namespace cafe {

namespace {
constexpr float kResetDuration = 0.5f;
constexpr float kShowupDuration = 0.25f;
constexpr float kLidDelay = 0.3f;
constexpr int kTrayHintTutorialID = 202;  // tap the order to complete it
constexpr int kTrayHintMaxShows = 3;
}  // namespace

void VQPfCustomerTray::Awake() {
    _VerifyAwake();
}

void VQPfCustomerTray::OnDestroy() {
    _KillTween();
}

// Sets the tray up once and is cheap to repeat. The public methods that depend on the setup call
// it too, so they also work before Awake has run. A missing part leaves the flag false, and the
// next call tries again.
bool VQPfCustomerTray::_VerifyAwake() {
    if (_awakeVerified) return true;
    if (!_pivot || !_rootTray || !_objPlate || _placePoints.empty()) return false;
    for (const auto& point : _placePoints) {
        if (!point) return false;
    }
    IVQInputHandler3DClick* detector = GetComponent<IVQInputHandler3DClick>();
    if (!detector) return false;
    _inputHandlerTapObject = detector;
    // Taps stay off until SetInteractable(true), so an order can't be completed while the tray is
    // still being filled.
    detector->SetEnabled(false);
    // The handler may outlive the tray, so it captures a Ref and tests it before each use.
    eng::Ref<VQPfCustomerTray> self(this);
    detector->OnClickObject() = [self](eng::Collider* collider) {
        if (self) self->_OnClickObject(collider);
    };
    _awakeVerified = true;
    return true;
}

// Only a tap on an item in this tray's set counts; other colliders are ignored. The sound is
// optional, and the flag is set without an audio manager too.
void VQPfCustomerTray::_OnClickObject(eng::Collider* collider) {
    if (!collider) return;
    auto* item = UtilComponentFinder::FindComponent<VQPfInteractableObjectBase>(collider->gameObject());
    if (!item || !_items.Contains(item)) return;
    if (Managers::HasInstance()) {
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxTapCustomerCup();
    }
    _isClicked = true;
}

void VQPfCustomerTray::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

void VQPfCustomerTray::PushItem(VQPfInteractableObjectBase* item, bool withEffect) {
    if (!item) return;
    _VerifyAwake();
    // The number of items held is the index of the next place point: with two items, the third
    // goes to _placePoints[2]. With four points and four items, the index 4 is out of range and
    // the item is destroyed.
    const size_t count = _items.ToList().size();
    if (count >= _placePoints.size() || !_placePoints[count]) {
        // Full: content gives every tray room for the largest order.
        item->DestroySelf(0.f, 0.f);
        return;
    }
    item->transform()->SetParent(_placePoints[count].Get(), true);
    if (withEffect) {
        // An item with a lid waits 0.3 seconds before it moves, and the lid closes with that same
        // delay; one without a lid starts at once.
        const float delay = item->HasLid() ? kLidDelay : 0.f;
        item->DOLocalReset(delay, true, true, true, nullptr);
        if (item->HasLid()) item->CloseLid(delay);
    } else {
        if (item->HasLid()) item->CloseLid(0.f);
        item->transform()->SetLocalPosition(eng::Vector3{0});
        item->transform()->SetLocalRotation(eng::Math::Identity());
    }
    item->transform()->SetLocalScale(eng::Vector3{1});
    item->gameObject()->SetActive(true);
    _items.Add(item);
}

// Affects only the items on the tray at this moment. One pushed later needs another call to get
// its outline and become tappable.
void VQPfCustomerTray::SetInteractable(bool interactable) {
    _VerifyAwake();
    for (VQPfInteractableObjectBase* item : _items.ToList()) {
        item->ShowOutline(interactable, true);
        item->SetInteractable(interactable);
    }
    if (IVQInputHandler3DClick* detector = _inputHandlerTapObject.Get()) detector->SetEnabled(interactable);
}

bool VQPfCustomerTray::HasItems() const {
    return !_items.ToList().empty();
}

std::vector<VQPfInteractableObjectBase*> VQPfCustomerTray::PeekAllFoods() const {
    return _items.ToList();
}

// The caller takes charge of the items: once the set is empty, Cleanup no longer destroys them.
std::vector<VQPfInteractableObjectBase*> VQPfCustomerTray::PopupAllFoods() {
    std::vector<VQPfInteractableObjectBase*> items = _items.ToList();
    _items.Clear();
    return items;
}

// Inventory items are never picked and stay on the tray; null means that no other item is left.
VQPfInteractableObjectBase* VQPfCustomerTray::PopupRandomFood() {
    std::vector<VQPfInteractableObjectBase*> foods;
    for (VQPfInteractableObjectBase* item : _items.ToList()) {
        if (!VQInteractableType::IsInteractableKindInventoryItem(item->InteractableType()))
            foods.push_back(item);
    }
    if (foods.empty()) return nullptr;
    // The index relies on the integer Range leaving out its upper bound: three foods give 0 to 2.
    VQPfInteractableObjectBase* food = foods[size_t(eng::Random::Range(0, int(foods.size())))];
    _items.Remove(food);
    return food;
}

// Moves the tray to the origin of its parent, over 0.5 seconds or at once. Running tweens are
// killed first so that they don't compete with the new pose.
void VQPfCustomerTray::DOLocalReset(bool move, bool rotate, bool withEffect) {
    _VerifyAwake();
    _KillTween();
    eng::Transform* t = transform();
    if (withEffect) {
        if (move) eng::Tweens::LocalMove(t, eng::Vector3{0}, kResetDuration);
        if (rotate) eng::Tweens::LocalRotate(t, eng::Math::Identity(), kResetDuration);
        return;
    }
    if (move) t->SetLocalPosition(eng::Vector3{0});
    if (rotate) t->SetLocalRotation(eng::Math::Identity());
}

void VQPfCustomerTray::ShowShowupEffect() {
    _VerifyAwake();
    _KillTween();
    eng::Transform* pivot = _pivot.Get();
    if (!pivot) return;
    // Must come after _KillTween, which puts the pivot's scale back to 1. OutBack overshoots full
    // size briefly before settling.
    pivot->SetLocalScale(eng::Vector3{0});
    eng::Tweens::LocalScale(pivot, 1.f, kShowupDuration).SetEase(eng::Ease::OutBack);
}

void VQPfCustomerTray::TryToShowTutorialHandForClick() {
    // Without a hand point of its own, the hint is shown at the tray itself.
    VQWorldTapHint::Show(_posTutorialHandClick ? _posTutorialHandClick.Get() : transform(),
                         kTrayHintTutorialID, kTrayHintMaxShows, true);
}

void VQPfCustomerTray::_KillTween() {
    // A show-up effect stopped halfway would leave the pivot partly scaled, so full size is
    // restored here.
    if (eng::Transform* pivot = _pivot.Get()) {
        eng::Tweens::Kill(pivot);
        pivot->SetLocalScale(eng::Vector3{1});
    }
    eng::Tweens::Kill(transform());
    transform()->SetRotation(eng::Math::Identity());
}

void VQPfCustomerTray::Cleanup() {
    _KillTween();
    _isClicked = false;
    std::vector<VQPfInteractableObjectBase*> items = _items.ToList();
    // The set is emptied before the items are destroyed, so anything that looks at the tray
    // meanwhile finds it without items.
    _items.Clear();
    for (VQPfInteractableObjectBase* item : items)
        item->DestroySelf(0.f, 0.f);
}

}  // namespace cafe
