/*
 * Writes a price on the tag's two faces and shows or hides the tag by switching its pivot object.
 * ShowPriceWith stores the recipe, sets the text and then activates the pivot. HidePrice only
 * deactivates it, so the recipe stays readable until the next show or Cleanup.
 */
#include "game/world/shelves/VQPfPriceTag.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/WorldText.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"

namespace cafe {

void VQPfPriceTag::_OnAwake() {
    // The pivot is the tag's own transform, so hiding the tag deactivates its whole object.
    _pivot = transform();
    if (_textPriceFront && _textPriceRear) HidePrice();
}

void VQPfPriceTag::Cleanup() {
    VQPfInteractableObjectBase::Cleanup();
    // Reset here because HidePrice leaves the recipe in place.
    _sellingMenuType = VQRecipeType::None;
    HidePrice();
}

void VQPfPriceTag::SetPrice(float price) {
    std::string text = AfxGlobal::PriceToString(price, false, true, true);
    // Without a locale handler the key itself becomes the text.
    if (price <= 0.f)
        text = VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance()->GetLocalizedString("TextFree")
                                              : std::string("TextFree");
    if (_textPriceFront) _textPriceFront->SetText(text);
    if (_textPriceRear) _textPriceRear->SetText(text);
}

void VQPfPriceTag::ShowPriceWith(VQRecipeType sellingRecipe, float price) {
    // Until _OnAwake has set the pivot the call is dropped whole, recipe included.
    if (!_pivot) return;
    _sellingMenuType = sellingRecipe;
    SetPrice(price);
    if (!_pivot->gameObject()->activeSelf()) _pivot->gameObject()->SetActive(true);
}

void VQPfPriceTag::HidePrice() {
    if (_pivot && _pivot->gameObject()->activeSelf()) _pivot->gameObject()->SetActive(false);
}

bool VQPfPriceTag::IsVisible() const {
    return _pivot && _pivot->gameObject()->activeSelf();
}

void VQPfPriceTag::EnableGravity(bool /*enable*/) {
    if (eng::Rigidbody* body = _Rigidbody()) body->SetIsKinematic(true);
}

VQPfInteractableObjectBase* VQPfPriceTag::ConnectedContainer() const {
    return _connectedContainer.Get();
}

bool VQPfPriceTag::_CanPlaceStockInStorage(VQPfInteractableObjectBase* stockItem,
                                           VQPfInteractableObjectBase* target) const {
    return stockItem && _InventoryAllowsStock(stockItem->InteractableType(), target);
}

}  // namespace cafe
