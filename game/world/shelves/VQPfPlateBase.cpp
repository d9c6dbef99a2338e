/*
 * Forwards stock pushes and pops to the plate's container space and keeps the price tag and the
 * stock registry in step with them. The tag is priced when the first item lands on an empty plate
 * and hidden when the last one leaves. The registry is told after a successful push or pop, if the
 * stock type can change what is purchasable. Space and tag are both optional, so the queries have
 * a fixed answer without them.
 */
#include "game/world/shelves/VQPfPlateBase.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataRecipeInfo.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/shelves/VQPfPriceTag.h"

namespace cafe {

namespace {

using IT = VQInteractableType;

void NotifyRegistry(VQPfPlateBase* plate, IT::VQType stock, bool refreshRetainingStock) {
    // Types that cannot change a purchasable recipe are dropped here, so callers may report any
    // stock.
    if (!IT::DoesItemChangePurchasableRecipe(stock) || !VQGameManager::HasInstance()) return;
    if (VQGameManagerStock* registry = VQGameManager::Instance()->Stock()) {
        registry->NotifyPurchasableItemChanged(plate, refreshRetainingStock);
    }
}

// A product that is its own recipe shows that recipe's menu price; drink ingredients show none.
void ShowPriceOf(VQPfPriceTag& tag, IT::VQType stock) {
    // Each early return leaves the tag as it was, neither shown nor hidden.
    if (!VQStaticData::HasInstance() || IT::IsInteractableKindFoodIngredient(stock)) return;
    const VQStaticDataRecipeInfo* recipes = VQStaticData::Instance()->RecipeInfo();
    if (!recipes) return;
    const IT::VQRecipeType recipe = recipes->RecipeTypeByOneItem(stock);
    if (recipe == IT::VQRecipeType::None) return;
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return;
    ArchiveCityDataWrapper* city = Managers::Instance()->Archive()->CurrentCityData();
    if (!city) return;
    tag.ShowPriceWith(recipe, city->MenuPrice().GetPriceOf(recipe));
}

}  // namespace

VQPfContainerSpace* VQPfPlateBase::ContainerSpace() const {
    return _containerSpace.Get();
}

void VQPfPlateBase::_OnAwake() {
    // A space that is already assigned is kept; the lookup on the plate's own object is only the
    // fallback.
    if (!_containerSpace) _containerSpace = GetComponent<VQPfContainerSpace>();
    eng::Collider* collider = GetInteractableCollider();
    // Stock and hands pass through a plate; the aim's rays still find it.
    if (_containerSpace && collider) collider->SetIsTrigger(true);
}

void VQPfPlateBase::Cleanup() {
    VQPfInteractableObjectBase::Cleanup();
    if (_containerSpace) _containerSpace->Cleanup();
}

void VQPfPlateBase::EnableGravity(bool /*enable*/) {
    if (eng::Rigidbody* body = _Rigidbody()) body->SetIsKinematic(true);
}

bool VQPfPlateBase::PushInventoryItemInContainerSpace(VQPfInteractableObjectBase* item, bool withEffect,
                                                      bool refreshRetainingStock) {
    if (!_containerSpace || !eng::IsAlive(item)) return false;
    // Must be read before the push, since afterwards the space holds the new item. Going from 0
    // items to 1 prices the tag; going from 1 to 2 leaves it alone.
    const bool wasEmpty = _containerSpace->IsEmpty();
    // A refused push returns before the item is marked valid, the tag is priced or the registry is
    // told.
    if (!_containerSpace->TryToPushInventoryItem(item, withEffect)) return false;
    item->SetIsValid(true);
    const IT::VQType stock = item->InteractableType();
    if (VQPfPriceTag* tag = _priceTag.Get(); tag && wasEmpty) ShowPriceOf(*tag, stock);
    NotifyRegistry(this, stock, refreshRetainingStock);
    return true;
}

VQPfInteractableObjectBase* VQPfPlateBase::PopupInventoryItemInContainerSpace(eng::Transform* parent,
                                                                              bool withEffect,
                                                                              bool refreshRetainingStock) {
    if (!_containerSpace) return nullptr;
    VQPfInteractableObjectBase* item = _containerSpace->TryToPopupInventoryItem(parent, withEffect);
    if (!item) return nullptr;
    // Tested after the pop, so the tag disappears only with the last item.
    if (_containerSpace->IsEmpty() && _priceTag) _priceTag->HidePrice();
    // The type is taken from the popped item, because GetCurrentStockType answers None once the
    // plate is empty.
    NotifyRegistry(this, item->InteractableType(), refreshRetainingStock);
    return item;
}

bool VQPfPlateBase::CanPushItemInSpace(IT::VQType type) const {
    return !_containerSpace || _containerSpace->CanPushItem(type);
}

bool VQPfPlateBase::IsContainerSpaceEmpty() const {
    // A plate without a space is neither empty nor full, so false here does not prove there is
    // stock; GetContainingStockCount gives 0 in that case.
    return _containerSpace && _containerSpace->IsEmpty();
}

bool VQPfPlateBase::IsContainerSpaceFull() const {
    return _containerSpace && _containerSpace->IsFull();
}

int VQPfPlateBase::GetContainingStockCount() const {
    return _containerSpace ? _containerSpace->GetCurrentOccupyCount() : 0;
}

IT::VQType VQPfPlateBase::GetCurrentStockType() const {
    // None covers both an empty plate and a plate without a space.
    if (!_containerSpace || _containerSpace->IsEmpty()) return IT::VQType::None;
    return _containerSpace->CurrentInventoryItemType();
}

VQPfPriceTag* VQPfPlateBase::PriceTag_GetTag() const {
    return _priceTag.Get();
}

bool VQPfPlateBase::PriceTag_IsVisible() const {
    return _priceTag && _priceTag->IsVisible();
}

IT::VQRecipeType VQPfPlateBase::PriceTag_GetCurrentSellingMenuType() const {
    return _priceTag ? _priceTag->SellingMenuType() : IT::VQRecipeType::None;
}

void VQPfPlateBase::PriceTag_SetPrice(float price) {
    if (_priceTag) _priceTag->SetPrice(price);
}

VQCustomerWaitLine* VQPfPlateBase::WaitLine() const {
    VQPfPlateContainer* container = PlateContainerRef.Get();
    return container ? container->WaitLine() : nullptr;
}

bool VQPfPlateBase::_CanPlaceStockInStorage(VQPfInteractableObjectBase* stockItem,
                                            VQPfInteractableObjectBase* target) const {
    // A null stock item is refused; otherwise the item's type and the target decide through
    // _InventoryAllowsStock.
    return stockItem && _InventoryAllowsStock(stockItem->InteractableType(), target);
}

}  // namespace cafe
