/*
 * Manages a stack of equal stock items standing on generated slots. The first push looks up the
 * layout for the stock type, builds its slots and fixes the type; later pushes must match it and
 * take the next slot. Items leave from the back, so the item count is also the index of the next
 * free slot. Slots are recycled through a pool instead of being destroyed. References to items can
 * die, so pushes and pops drop dead ones before they count.
 */
#include "game/world/objects/VQPfContainerSpace.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/AnimationCurveManager.h"
#include "game/core/hub/Managers.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe {

namespace {

// As long as any move home.
constexpr float kMoveOntoSlotSeconds = 0.5f;

void MoveOntoSlot(VQPfInteractableObjectBase& item, bool withEffect) {
    // The designer curve eases the move itself; added to the height it would leave the item
    // above its slot.
    const eng::AnimationCurve* ease = nullptr;
    if (Managers::HasInstance() && Managers::Instance()->AnimCurves()) {
        ease = &Managers::Instance()->AnimCurves()->PlaceStockInPlate;
    }
    // With effect this call turns the item only, since the tween below moves it; without effect it
    // places position and rotation at once.
    item.DOLocalReset(0.f, !withEffect, true, withEffect, nullptr);
    if (!withEffect) return;
    eng::Transform* t = item.transform();
    eng::TweenHandle move = eng::Tweens::LocalMove(t, eng::Vector3{0}, kMoveOntoSlotSeconds);
    if (ease) move.SetEase(*ease);
    eng::Ref<eng::Transform> slotted(t);
    // An easing curve drawn by hand need not end at exactly 1, so the final position is set
    // outright.
    move.OnComplete([slotted] {
        if (eng::Transform* s = slotted.Get()) s->SetLocalPosition(eng::Vector3{0});
    });
}

using S = VQInteractableType::VQContainerSpaceType;

// Missing static data gives None, which makes the first push fail instead of guessing a layout.
VQInteractableType::VQContainerSpaceType SpaceTypeOfStock(VQInteractableType::VQType stock) {
    if (!VQStaticData::HasInstance()) return S::None;
    const VQStaticDataInventoryItemInfoWrapper* inventory = VQStaticData::Instance()->InventoryItemInfo();
    return inventory ? inventory->GetSpaceTypeOf(stock) : S::None;
}

}  // namespace

void VQPfContainerSpace::Awake() {
    eng::Transform* pivot = _pivot.Get();
    if (!pivot) return;
    pivot->SetLocalPosition(_localOffset);
    // Builds the slots for a space type set in the designer, before any stock arrives.
    _BuildSlots();
}

void VQPfContainerSpace::SetSpaceType(VQContainerSpaceType type) {
    // The count is compared too, because the type can be set while its slots have not been built
    // yet.
    if (type == _spaceType && SlotCount() == VQInteractableType::ContainableCountOf(type)) return;
    _spaceType = type;
    _BuildSlots();
}

eng::Transform* VQPfContainerSpace::SlotAt(int index) const {
    if (index < 0 || index >= SlotCount()) return nullptr;
    return _spaces[size_t(index)].Get();
}

// Lists living items in push order. It can be shorter than GetCurrentOccupyCount, which includes
// dead references until the next push or pop.
std::vector<VQPfInteractableObjectBase*> VQPfContainerSpace::Items() const {
    std::vector<VQPfInteractableObjectBase*> out;
    for (const auto& item : _items) {
        if (item) out.push_back(item.Get());
    }
    return out;
}

void VQPfContainerSpace::_ReturnAllSlots() {
    for (const auto& slot : _spaces) {
        if (!slot) continue;
        // Slots are switched off and kept for _BuildSlots to reuse.
        slot->gameObject()->SetActive(false);
        _spacePool.push_back(slot);
    }
    _spaces.clear();
}

void VQPfContainerSpace::_BuildSlots() {
    // Old slots go to the pool before the count is checked, so a type without slots leaves the
    // space with none.
    _ReturnAllSlots();
    const int count = VQInteractableType::ContainableCountOf(_spaceType);
    eng::Transform* pivot = _pivot.Get();
    if (count <= 0 || !pivot) return;
    for (int n = 1; n <= count; ++n) {
        eng::Transform* slot = nullptr;
        // Pooled slots may have been destroyed meanwhile; dead ones are discarded until a living
        // one turns up or the pool is empty.
        while (!slot && !_spacePool.empty()) {
            slot = _spacePool.front().Get();
            _spacePool.erase(_spacePool.begin());
        }
        if (slot) {
            slot->gameObject()->SetActive(true);
        } else {
            slot = eng::GameObject::Create("Space", pivot)->transform();
        }
        // Names count from 1 while SlotAt counts from 0, so Space_1 is index 0.
        slot->gameObject()->SetName("Space_" + std::to_string(n) + "(Clone)");
        _spaces.emplace_back(slot);
    }
    _Layout();
}

void VQPfContainerSpace::_Layout() {
    switch (_spaceType) {
        case S::Space1x1:
            return _LayoutRectangle(1, 1, 0.f, 0.f);
        case S::Space2x2Narrow:
            return _LayoutRectangle(2, 2, 0.19f, 0.19f);
        case S::Space2x2Medium:
            return _LayoutRectangle(2, 2, 0.26f, 0.26f);
        case S::Space2x2Wide:
            return _LayoutRectangle(2, 2, 0.33f, 0.33f);
        case S::Space3x3Narrow:
            return _LayoutRectangle(3, 3, 0.15f, 0.15f);
        case S::Space3x3Medium:
            return _LayoutRectangle(3, 3, 0.175f, 0.175f);
        case S::Space3x3Wide:
            return _LayoutRectangle(3, 3, 0.2f, 0.2f);
        case S::Space4x2Narrow:
            return _LayoutRectangle(4, 2, 0.1f, 0.1f);
        case S::Space4x2Medium:
            return _LayoutRectangle(4, 2, 0.15f, 0.15f);
        case S::Space4x2Wide:
            return _LayoutRectangle(4, 2, 0.2f, 0.2f);
        case S::Space4x3Narrow:
            return _LayoutRectangle(4, 3, 0.1f, 0.1f);
        case S::Space4x3Medium:
            return _LayoutRectangle(4, 3, 0.15f, 0.15f);
        case S::Space4x3Wide:
            return _LayoutRectangle(4, 3, 0.2f, 0.2f);
        case S::SpaceCircle12Narrow:
            return _LayoutCircle(0.12f);
        case S::SpaceCircle12Medium:
            return _LayoutCircle(0.22f);
        case S::SpaceCircle12Wide:
            return _LayoutCircle(0.32f);
        default:
            return;
    }
}

// Centres the grid on the pivot and fills it row by row, from low x to high x and from high z to
// low z. It places nothing if there are fewer slots than cells.
void VQPfContainerSpace::_LayoutRectangle(int columns, int rows, float w, float h) {
    if (SlotCount() < columns * rows) return;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            eng::Transform* slot = SlotAt(row * columns + column);
            if (!slot) continue;
            // For 4 columns and 2 rows at 0.2, x runs -0.3, -0.1, 0.1, 0.3 and z is 0.1, then
            // -0.1.
            slot->SetLocalPosition({-float(columns - 1) * w / 2.f + float(column) * w, 0.f,
                                    float(rows - 1) * h / 2.f - float(row) * h});
            slot->SetLocalRotation(eng::Math::Identity());
        }
    }
}

void VQPfContainerSpace::_LayoutCircle(float radius) {
    for (int i = 0; i < SlotCount(); ++i) {
        eng::Transform* slot = SlotAt(i);
        if (!slot) continue;
        // Slot 0 lies on +z, and each further slot is 30 degrees on: slot 3 is at 180 degrees, on
        // -x. Twelve slots close the circle.
        const float angle = (90.f + 30.f * float(i)) * eng::Math::Deg2Rad;
        const eng::Vector3 position{std::cos(angle) * radius, 0.f, std::sin(angle) * radius};
        slot->SetLocalPosition(position);
        // Round items on a display face its middle.
        slot->SetLocalRotation(eng::Math::LookRotation(-position, eng::Math::Up));
    }
}

// A space with no slots is never full, yet GetRemainedSpaceCount gives 0 for it. Ask CanPushItem
// whether stock may enter.
bool VQPfContainerSpace::IsFull() const {
    return SlotCount() > 0 && GetCurrentOccupyCount() >= SlotCount();
}

int VQPfContainerSpace::GetRemainedSpaceCount() const {
    if (SlotCount() == 0) return 0;
    return SlotCount() - GetCurrentOccupyCount();
}

bool VQPfContainerSpace::CanPushItem(VQType type) const {
    if (type == VQType::None) return false;
    // With no stock type yet there is no layout to measure, so any real type is welcome; the push
    // picks the layout.
    if (_currentInventoryItemType == VQType::None) return true;
    if (SlotCount() == 0) return true;
    return type == _currentInventoryItemType && GetCurrentOccupyCount() < SlotCount();
}

bool VQPfContainerSpace::TryToPushInventoryItem(VQPfInteractableObjectBase* item, bool withEffect) {
    // On a false return the item has not been moved or changed.
    if (!eng::IsAlive(item)) return false;
    std::erase_if(_items, [](const auto& i) { return !i; });
    const VQType type = item->InteractableType();
    // Checked here as well because CanPushItem accepts any real type while there are no slots.
    if (_currentInventoryItemType != VQType::None && _currentInventoryItemType != type) return false;
    if (!CanPushItem(type)) return false;
    if (_currentInventoryItemType == VQType::None) {
        const VQContainerSpaceType layout = SpaceTypeOfStock(type);
        if (layout == VQContainerSpaceType::None) return false;
        SetSpaceType(layout);
    }
    // With three items in place this is index 3, the fourth slot. It is null when no slots could
    // be built, for example without a pivot.
    eng::Transform* slot = SlotAt(GetCurrentOccupyCount());
    if (!slot) return false;

    // Keeps the world pose, so an animated move starts where the item is now.
    item->transform()->SetParent(slot, true);
    item->ResetLocalScale();
    MoveOntoSlot(*item, withEffect);
    // Stored stock neither falls nor reacts by itself. The pop methods do not turn these back on;
    // that is up to whoever takes the item.
    item->EnableGravity(false);
    item->SetInteractable(false);
    _items.emplace_back(item);
    // Set last, so a failed first push does not tie the space to a type.
    if (_currentInventoryItemType == VQType::None) _currentInventoryItemType = type;
    return true;
}

VQPfInteractableObjectBase* VQPfContainerSpace::TryToPopupInventoryItem(eng::Transform* parent,
                                                                        bool withEffect) {
    std::erase_if(_items, [](const auto& i) { return !i; });
    if (_items.empty()) return nullptr;
    VQPfInteractableObjectBase* item = _items.back().Get();
    _items.pop_back();
    if (_items.empty()) {
        // The emptied space forgets its layout, so the next push may bring another type.
        _ReturnAllSlots();
        _spaceType = VQContainerSpaceType::None;
        _currentInventoryItemType = VQType::None;
    }
    // Without a parent the item is only taken off the stack, and the caller has to attach it.
    if (parent) {
        item->transform()->SetParent(parent, true);
        if (withEffect) item->DOLocalReset(0.f, true, true, true, nullptr);
    }
    return item;
}

// Because type and layout survive, an emptied space still accepts only the same stock and puts it
// in slot 0 again.
VQPfInteractableObjectBase* VQPfContainerSpace::PopupInventoryItem(eng::Transform* parent) {
    std::erase_if(_items, [](const auto& i) { return !i; });
    if (_items.empty()) return nullptr;
    VQPfInteractableObjectBase* item = _items.back().Get();
    _items.pop_back();
    item->transform()->SetParent(parent, true);
    return item;
}

// Cannot drop dead references, being const, so it skips them from the back and finds the item the
// next pop would return.
VQPfInteractableObjectBase* VQPfContainerSpace::PeekInventoryItem() const {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (*it) return it->Get();
    }
    return nullptr;
}

void VQPfContainerSpace::Cleanup() {
    std::vector<eng::Ref<VQPfInteractableObjectBase>> items;
    // The list is emptied before anything is destroyed, so code run by DestroySelf would find no
    // stock here.
    items.swap(_items);
    for (const auto& item : items) {
        if (item) item->DestroySelf(0.f, 0.f);
    }
    _ReturnAllSlots();
    _spaceType = VQContainerSpaceType::None;
    _currentInventoryItemType = VQType::None;
}

}  // namespace cafe
