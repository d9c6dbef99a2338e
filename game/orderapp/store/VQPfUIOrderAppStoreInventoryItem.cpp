/*
 * Fills one product card from the data row of its type and reports taps on it. SetItemType is the
 * way in: it stores the type, redraws the card and then decides whether the tutorial hand belongs
 * on it. Unlock level and recipe use pick one of three state roots, and the tap on a locked card
 * tests the same conditions to choose its message. Cards are given new types as rows are reused,
 * so whatever belonged to the previous type, the hand above all, has to be removed first.
 */
#include "game/orderapp/store/VQPfUIOrderAppStoreInventoryItem.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "game/core/flow/GameState.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/data/static/VQStaticData.h"
#include "game/orderapp/shell/OrderAppLookup.h"
#include "game/data/vocabulary/VQTaskType.h"
#include "game/orderapp/store/VQPfUIOrderAppCart.h"
#include "game/ui/banners/InventoryLookup.h"

namespace cafe {

namespace {

void SetActive(const eng::Ref<eng::Transform>& t, bool on) {
    if (eng::Transform* p = t.Get()) p->gameObject()->SetActive(on);
}

void SetText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (eng::Text* p = t.Get()) p->SetText(s);
}

// The value is already in percent and is not multiplied: 12.5 reads 12.5% and 10 reads 10%.
std::string FormatTip(float percent) {
    return eng::Format("{0:0.##}%", percent);
}

}  // namespace

bool VQPfUIOrderAppStoreInventoryItem::IsFoodOrItem(VQType type) {
    const auto kind = VQInteractableType::InteractableKindOf(type);
    return kind == VQInteractableType::VQInteractableKind::InventoryFood ||
           kind == VQInteractableType::VQInteractableKind::InventoryItem;
}

// A type without a data row counts as locked at every level. The unlock level itself is enough:
// level 5 opens a row that asks for 5.
bool VQPfUIOrderAppStoreInventoryItem::IsUnlocked(VQType type, int cafeLevel) {
    const auto* row = InventoryLookup::RowOf(type);
    return row && cafeLevel >= row->UnlockCafeLevel;
}

bool VQPfUIOrderAppStoreInventoryItem::IsUsable(VQType type, int cafeLevel) {
    if (!IsUnlocked(type, cafeLevel)) return false;
    // Furniture, decorations and the like need no recipe, so being unlocked is enough for them.
    if (!IsFoodOrItem(type)) return true;
    // Food and items need the recipe data to be judged; while it is absent they count as not
    // usable.
    if (!VQStaticData::HasInstance()) return false;
    const VQStaticDataRecipeInfo* recipes = VQStaticData::Instance()->RecipeInfo();
    return recipes && recipes->HasRecipeUsingIngredient(type);
}

void VQPfUIOrderAppStoreInventoryItem::Awake() {
    // If one of these references is unset the card stays unbound: its buttons are not wired and no
    // hand is shown. The locked buttons and the hand's anchor are left out of the test because the
    // card can do without them.
    if (!_pivot || !_rootRecipeUnlocked || !_rootNoRecipeUnlocked || !_rootRecipeLocked || !_textNoRecipe ||
        !_textUnlocked || !_iconItem || !_rootUnitCount || !_rootTextStorage || !_textStorageTitle ||
        !_textStorage || !_textUnitCount || !_textInventoryItemName || !_textUnitPrice || !_textTotalPrice ||
        !_btnAddToCart)
        return;
    _alive = true;
    eng::Ref<VQPfUIOrderAppStoreInventoryItem> self(this);
    _btnAddToCart->OnButtonClicked = [self](VQPfUISimpleButton*) {
        if (auto* c = self.Get()) c->_OnButtonAddToCart();
    };
    for (const auto& ref : _btnForLocked) {
        if (VQPfUISimpleButton* b = ref.Get()) {
            b->OnButtonClicked = [self](VQPfUISimpleButton*) {
                if (auto* c = self.Get()) c->_OnButtonForLocked();
            };
        }
    }
}

void VQPfUIOrderAppStoreInventoryItem::OnDisable() {
    _RemoveHand();
}

void VQPfUIOrderAppStoreInventoryItem::SetItemType(VQType type) {
    // Stored first, since both calls below read the type from the field.
    _inventoryItemType = type;
    _UpdateUI();
    _TryToShowArrowTutorial();
}

void VQPfUIOrderAppStoreInventoryItem::ShowItem(bool show) {
    SetActive(_pivot, show);
}

void VQPfUIOrderAppStoreInventoryItem::_UpdateUI() {
    if (_inventoryItemType == VQType::None || !OrderAppLookup::City()) return;
    SetText(_textInventoryItemName, InventoryLookup::NameOf(_inventoryItemType));
    const auto* row = InventoryLookup::RowOf(_inventoryItemType);
    if (!row) return;
    if (eng::Image* icon = _iconItem.Get()) icon->SetSprite(InventoryLookup::IconOf(_inventoryItemType));
    const int level = OrderAppLookup::CafeLevel();
    const bool unlocked = level >= row->UnlockCafeLevel;
    const bool usable = IsUsable(_inventoryItemType, level);
    // Exactly one root ends up active. At cafe level 3, a row that unlocks at 5 shows the locked
    // root; one that unlocks at 2 shows the no-recipe root if it is food that no recipe uses,
    // otherwise the orderable root.
    if (_rootRecipeLocked && _rootRecipeUnlocked) {
        if (!unlocked) {
            std::string text = OrderAppLookup::Term("TextUnlockAt");
            // The level is put in only if the translated text has a place for it; otherwise the
            // text is shown as it is.
            text = InventoryLookup::HasPlaceholder(text) ? eng::Format(text, row->UnlockCafeLevel) : text;
            SetText(_textUnlocked, text);
        } else if (!usable) {
            SetText(_textNoRecipe, OrderAppLookup::Term("TextAcquireRecipeFirst"));
        }
        SetActive(_rootRecipeLocked, !unlocked);
        SetActive(_rootRecipeUnlocked, unlocked && usable);
        SetActive(_rootNoRecipeUnlocked, unlocked && !usable);
    }
    const bool hasPlate = row->PlateTypes != VQType::None;
    // The line has room for one fact. A plate type goes before the tip, so a row with both shows
    // only its storage, and a row with neither hides the line.
    if (!hasPlate && row->CustomerAdditionalTip <= 0) {
        SetActive(_rootTextStorage, false);
    } else {
        SetActive(_rootTextStorage, true);
        SetText(_textStorageTitle, "");
        SetText(_textStorage, "");
        if (hasPlate) {
            SetText(_textStorageTitle, OrderAppLookup::Term("TextStorageColon"));
            SetText(_textStorage, InventoryLookup::NameOf(row->PlateTypes));
        } else {
            SetText(_textStorageTitle, OrderAppLookup::Term("TextAdditionalTipColon"));
            SetText(_textStorage, FormatTip(row->CustomerAdditionalTip));
        }
    }
    const int units = VQInteractableType::ContainableCountOf(row->SpaceType);
    SetText(_textUnitCount, "x " + std::to_string(units));
    // A box of one needs no count, so the label is hidden although its text is set.
    SetActive(_rootUnitCount, units > 1);
    SetText(_textUnitPrice, AfxGlobal::PriceToString(row->UnitPrice, false, true, true));
    SetText(_textTotalPrice, AfxGlobal::PriceToString(row->BoxPrice(), false, true, true));
}

void VQPfUIOrderAppStoreInventoryItem::_RemoveHand() {
    if (VQPfUIHandClick* hand = _handClick.Get()) hand->DestroySelf(0, 0);
    _handClick = nullptr;
}

void VQPfUIOrderAppStoreInventoryItem::_TryToShowArrowTutorial() {
    // Runs before all the early returns, so a reused card loses its old hand even when the new
    // type gets none.
    _RemoveHand();
    if (!_alive || _inventoryItemType == VQType::None) return;
    const VQStaticTaskInfoData* task = OrderAppLookup::CurrentTask();
    if (!task || !task->ShowIndicator || task->TaskType != VQTaskType::VQTask::Task_OrderInventory) return;
    if (task->TargetInteractableType != _inventoryItemType) return;
    auto* cart = dynamic_cast<VQPfUIOrderAppCart*>(GameState::TempOrderAppCartRef.Get());
    // Once the type is in the cart this step is done and the hand would only mislead. A reference
    // that is empty or holds something else counts as no cart, and the hand is shown.
    if (cart && cart->HasItemInCart(_inventoryItemType)) return;
    // The anchor falls back from the designer's own spot to the button's centre and at last to the
    // card itself.
    eng::Transform* anchor = _parentArrowTutorial.Get();
    if (!anchor && _btnAddToCart) anchor = _btnAddToCart->GetCenterPoint();
    if (!anchor) anchor = transform();
    auto* hand = OrderAppLookup::Popup<VQPfUIHandClick>(VQObjectPoolItemType::VQPfUIHandClick, anchor);
    if (!hand) return;
    hand->transform()->SetLocalRotation(eng::Math::Identity());
    hand->StartHandClick(anchor);
    _handClick = hand;
}

void VQPfUIOrderAppStoreInventoryItem::_OnButtonAddToCart() {
    // The hand goes as soon as the tap comes, whatever the listener then does with the type.
    _RemoveHand();
    OnButtonAddToCartClicked(_inventoryItemType);
}

void VQPfUIOrderAppStoreInventoryItem::_OnButtonForLocked() {
    if (!Managers::HasInstance() || !OrderAppLookup::City()) return;
    const auto* row = InventoryLookup::RowOf(_inventoryItemType);
    if (!row) return;
    const int level = OrderAppLookup::CafeLevel();
    // The level is tested before the recipe, in the order the card's state is chosen, so the
    // message matches what the card shows. A usable card gives no message.
    if (level < row->UnlockCafeLevel) {
        Managers::Instance()->UtilShowInformMessageRaiseCafeLevel(row->UnlockCafeLevel);
    } else if (IsFoodOrItem(_inventoryItemType) && !IsUsable(_inventoryItemType, level)) {
        const std::string text = OrderAppLookup::Term("TextAcquireRecipeFirst");
        if (!text.empty()) Managers::Instance()->UtilShowInformMessage(text);
    }
}

}  // namespace cafe
