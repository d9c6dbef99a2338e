/*
 * Draws one skin's card and passes its button taps, together with the card, to the callbacks the
 * page has set. The card stores just the skin type; lock, ownership, price and ad count are read
 * from the city record and the skin table at each _UpdateUI. SetSkinType therefore has to come
 * before a useful draw, and RefreshUI is needed after the record changes.
 */
#include "game/orderapp/service/VQPfUIOrderAppPageServiceSkinItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataSkin.h"
#include "game/orderapp/shell/OrderAppLookup.h"

namespace cafe {

namespace {

void Show(const eng::Ref<eng::Transform>& t, bool show) {
    if (eng::Transform* tr = t.Get()) tr->gameObject()->SetActive(show);
}

std::string TermOr(const char* key, const char* english) {
    return VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance()->GetLocalizedString(key) : english;
}

}  // namespace

void VQPfUIOrderAppPageServiceSkinItem::Awake() {
    // One missing reference leaves the buttons unwired and IsBound false. _posCenter is not tested
    // here, because GetCenterPosition can fall back to the card's own transform.
    if (!_pivot || !_iconSkin || !_textSkinName || !_rootLocked || !_textUnlockCondition || !_rootUnlocked ||
        !_rootBuyByMoney || !_btnBuyByMoney || !_textSkinPrice || !_rootBuyByRV || !_btnBuyByRV || !_textRVCount ||
        !_rootOwned || !_btnApplySkin)
        return;
    eng::Ref<VQPfUIOrderAppPageServiceSkinItem> self(this);
    // The page's callback is looked up at the tap, not copied here, so the page may set it after
    // Awake.
    _btnBuyByMoney->OnButtonClicked = [self](VQPfUISimpleButton* b) {
        if (auto* card = self.Get()) card->OnButtonBuyByMoney(card, b);
    };
    _btnBuyByRV->OnButtonClicked = [self](VQPfUISimpleButton* b) {
        if (auto* card = self.Get()) card->OnButtonBuyByRV(card, b);
    };
    _btnApplySkin->OnButtonClicked = [self](VQPfUISimpleButton* b) {
        if (auto* card = self.Get()) card->OnButtonApplySkin(card, b);
    };
    _bound = true;
}

void VQPfUIOrderAppPageServiceSkinItem::OnDisable() {
    // The field is emptied before the object is destroyed, so the card no longer points to it
    // while it goes away.
    eng::GameObject* hint = _tutorialTap.Get();
    _tutorialTap = nullptr;
    if (hint) eng::Object::Destroy(hint);
}

void VQPfUIOrderAppPageServiceSkinItem::SetSkinType(VQSkinType skin) {
    // Without a city record the new skin is not taken over, and SkinType goes on returning the
    // former one.
    if (!OrderAppLookup::City()) return;
    _skinType = skin;
    _UpdateUI();
}

void VQPfUIOrderAppPageServiceSkinItem::SetSkinIconSize(float width, float height) {
    eng::Image* icon = _iconSkin.Get();
    eng::RectTransform* rt = icon ? icon->rectTransform() : nullptr;
    if (!rt) return;
    rt->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, width);
    rt->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, height);
}

void VQPfUIOrderAppPageServiceSkinItem::ShowItem(bool show) {
    if (eng::Transform* pivot = _pivot.Get()) pivot->gameObject()->SetActive(show);
}

eng::Vector3 VQPfUIOrderAppPageServiceSkinItem::GetCenterPosition() const {
    if (const eng::RectTransform* c = _posCenter.Get()) return c->position();
    return transform()->position();
}

void VQPfUIOrderAppPageServiceSkinItem::_UpdateUI() {
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    if (!VQStaticData::HasInstance() || !Managers::HasInstance() || !city) return;
    const VQStaticDataSkin* table = VQStaticData::Instance()->Skin();
    const VQStaticDataSkin::VQStaticDataSkinItem* row = table ? table->SkinDataOf(_skinType) : nullptr;
    // A skin without a table row leaves the card as it was last drawn.
    if (!row) return;
    const ArchiveCityDataSkin& record = city->Skin();
    if (eng::Image* icon = _iconSkin.Get()) icon->SetSprite(eng::Sprite::Load(row->SkinTypeIcon));
    if (eng::Text* name = _textSkinName.Get(); name && VQLocaleHandler::HasInstance())
        name->SetText(VQLocaleHandler::Instance()->NameOf(_skinType));

    const bool owned = record.HasSkinType(_skinType);
    // Ownership outranks the level. With an unlock level of 5 and a cafe at 4, an unowned skin is
    // locked but an owned one can still be applied.
    if (city->GlobalData().CafeLevel_GetCurrentLevel() < row->UnlockCafeLevel && !owned) {
        Show(_rootUnlocked, false);
        Show(_rootLocked, true);
        std::string text;
        if (VQLocaleHandler::HasInstance()) {
            const std::string pattern = VQLocaleHandler::Instance()->GetLocalizedString("TextRequireCafeLevelFormat");
            // A pattern without its placeholder could not name the level, so the condition text is
            // left blank instead.
            if (pattern.find("{0}") != std::string::npos) text = eng::Format(pattern, {row->UnlockCafeLevel});
        }
        if (eng::Text* t = _textUnlockCondition.Get()) t->SetText(text);
        return;
    }
    Show(_rootUnlocked, true);
    Show(_rootLocked, false);
    // The three roots below are set in each branch, because a reused card may still show the state
    // of another skin.
    if (owned) {
        Show(_rootBuyByMoney, false);
        Show(_rootBuyByRV, false);
        Show(_rootOwned, true);
        const bool inUse = record.GetCurrentSkin(DescriptorElement::SkinKindOf(_skinType)) == _skinType;
        if (VQPfUISimpleButton* apply = _btnApplySkin.Get()) {
            // The skin in use keeps its button as a label, but disabled, so it can't be applied
            // twice.
            apply->SetEnabled(!inUse);
            apply->SetMainTitle(inUse ? TermOr("TextInUse", "IN USE") : TermOr("TextApplySkin", "APPLY SKIN"));
        }
        return;
    }
    Show(_rootOwned, false);
    // The table's ad count picks the one way to buy: 0 shows the money price, while 3 shows the ad
    // button with a text such as "1/3".
    if (row->AcquireByRVCount <= 0) {
        Show(_rootBuyByMoney, true);
        Show(_rootBuyByRV, false);
        if (eng::Text* t = _textSkinPrice.Get())
            t->SetText(AfxGlobal::PriceToString(row->SkinPurchasingPrice, false, true, true));
    } else {
        Show(_rootBuyByMoney, false);
        Show(_rootBuyByRV, true);
        if (eng::Text* t = _textRVCount.Get())
            t->SetText(std::to_string(record.GetRVWatchingCount(_skinType)) + "/" +
                       std::to_string(row->AcquireByRVCount));
    }
}

}  // namespace cafe
