/*
 * Copies the pointers and values gathered by the service tab's builders into the fields of its
 * pages and cards. Each card struct is filled step by step while the card is built, then one Set
 * function transfers it in a single pass. Only pointers are copied, so the objects must already
 * exist and must outlive their use by the component.
 */
#pragma once
// The designer values of the service tab's templates: cards, their services and the skin pages.
#include <string>

#include "game/orderapp/service/VQPfUIOrderAppPageServiceService.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceServiceItemBase.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceSkin.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceSkinItem.h"

// The tag needs no definition, as it merely selects this specialization; the alias at the end of
// the file gives it a short name in cafe::content.
template <>
struct eng::Designer<struct ServiceTag> {
    using Card = cafe::VQPfUIOrderAppPageServiceServiceItemBase;

    // Takes the cards as base pointers, so different card variants fit. Note that growthPack goes
    // into _drivethruPack.
    static void Services(cafe::VQPfUIOrderAppPageServiceService& p, Card* cleanup, Card* staffPack,
                         Card* growthPack) {
        p._cleanupEmptyBox = cleanup;
        p._staffPack = staffPack;
        p._drivethruPack = growthPack;
    }
    // Defaults are null, and None for the service, so a member the builder leaves alone reaches
    // the component as null and not as garbage.
    struct ServiceCard {
        eng::Transform* pivot = nullptr;
        eng::RectTransform* center = nullptr;
        eng::Image* icon = nullptr;
        eng::Text* name = nullptr;
        eng::Transform* locked = nullptr;
        eng::Text* unlockCondition = nullptr;
        eng::Transform *unlocked = nullptr, *purchased = nullptr, *notPurchased = nullptr;
        eng::Text *energyPrice = nullptr, *description = nullptr;
        cafe::VQPfUISimpleButton* button = nullptr;
        cafe::DescriptorElement::VQOrderAppServiceType service = cafe::DescriptorElement::VQOrderAppServiceType::None;
        eng::Transform* hintAnchor = nullptr;
    };
    // Works on the base class, which lets one function serve every card variant. It overwrites all
    // listed fields, including those left at their defaults.
    static void SetServiceCard(Card& c, const ServiceCard& v) {
        c._pivot = v.pivot;
        c._posCenter = v.center;
        c._iconOrderService = v.icon;
        c._textServiceName = v.name;
        c._rootLocked = v.locked;
        c._textUnlockCondition = v.unlockCondition;
        c._rootUnlocked = v.unlocked;
        c._rootPurchased = v.purchased;
        c._rootNotPurchased = v.notPurchased;
        c._textEnergyPrice = v.energyPrice;
        c._textDescription = v.description;
        c._button = v.button;
        c._orderAppServiceType = v.service;
        c._parentTutorialArrowIndicator = v.hintAnchor;
    }
    // The kind is what sets the three skin pages apart, since they share one page type and one
    // card name.
    static void Skins(cafe::VQPfUIOrderAppPageServiceSkin& p, cafe::DescriptorElement::VQSkinKind kind,
                      eng::RecyclingListView* list, std::string cardName) {
        p._skinKind = kind;
        p._listView = list;
        p._scrollViewPrefabItemName = std::move(cardName);
    }
    // Three roots, buyByMoney, buyByRV and owned, each come with a button of their own; the two
    // buying roots also have an amount text.
    struct SkinCard {
        eng::Transform* pivot = nullptr;
        eng::RectTransform* center = nullptr;
        eng::Image* icon = nullptr;
        eng::Text* name = nullptr;
        eng::Transform* locked = nullptr;
        eng::Text* unlockCondition = nullptr;
        eng::Transform *unlocked = nullptr, *buyByMoney = nullptr;
        cafe::VQPfUISimpleButton* buyByMoneyButton = nullptr;
        eng::Text* price = nullptr;
        eng::Transform* buyByRV = nullptr;
        cafe::VQPfUISimpleButton* buyByRVButton = nullptr;
        eng::Text* rvCount = nullptr;
        eng::Transform* owned = nullptr;
        cafe::VQPfUISimpleButton* apply = nullptr;
    };
    // Many members share a type, so a crossed assignment would still compile; check each button
    // against its root when editing.
    static void SetSkinCard(cafe::VQPfUIOrderAppPageServiceSkinItem& c, const SkinCard& v) {
        c._pivot = v.pivot;
        c._posCenter = v.center;
        c._iconSkin = v.icon;
        c._textSkinName = v.name;
        c._rootLocked = v.locked;
        c._textUnlockCondition = v.unlockCondition;
        c._rootUnlocked = v.unlocked;
        c._rootBuyByMoney = v.buyByMoney;
        c._btnBuyByMoney = v.buyByMoneyButton;
        c._textSkinPrice = v.price;
        c._rootBuyByRV = v.buyByRV;
        c._btnBuyByRV = v.buyByRVButton;
        c._textRVCount = v.rvCount;
        c._rootOwned = v.owned;
        c._btnApplySkin = v.apply;
    }
};

namespace cafe::content {
using ServiceDesigner = eng::Designer<ServiceTag>;
}  // namespace cafe::content
