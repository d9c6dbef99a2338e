/*
 * Draws one cafe service as locked, ready to buy or opened, and explains what is missing when it
 * is locked. IsAvailable combines cafe level, growth pack and section ownership; _UpdateUI uses it
 * with the opened flag to pick one of three views. The open button is forwarded to the page, which
 * does the purchase, while the locked button is answered here. Everything is read afresh from the
 * archives and static data on each redraw, so the card caches only its service type.
 */
#include "game/orderapp/manage/VQPfUIOrderAppPageManageCafeServiceItem.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/orderapp/shell/OrderAppLookup.h"

namespace cafe {

namespace {

using Service = DescriptorElement::VQCafeServiceType;
using Pack = DescriptorElement::VQOrderAppServiceType;

void SetActive(const eng::Ref<eng::Transform>& t, bool on) {
    if (eng::Transform* p = t.Get()) p->gameObject()->SetActive(on);
}

// Wraps text in a rich text colour tag, green for a condition that is met and red for one that is
// not.
std::string Coloured(bool good, const std::string& text) {
    return (good ? "<#00ff00>" : "<#ff0000>") + text + "</color>";
}

// Only these two kinds can become available; any other type stays locked whatever the level.
bool IsServiceKind(Service type) {
    return type == Service::DriveThru || type == Service::Delivery;
}

const VQStaticDataCafeService* Services() {
    return VQStaticData::HasInstance() ? VQStaticData::Instance()->CafeService() : nullptr;
}

}  // namespace

// All three conditions must hold, and missing city or service data counts as not available. For a
// service with level 10 and section 3, a level 12 cafe with the pack still gets false until
// section 3 is owned.
bool VQPfUIOrderAppPageManageCafeServiceItem::IsAvailable(VQCafeServiceType type) {
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    const VQStaticDataCafeService* services = Services();
    if (!city || !services || !IsServiceKind(type)) return false;
    const int section = services->GetUnlockCafeSectionOf(type);
    return OrderAppLookup::CafeLevel() >= services->GetUnlockLevelOf(type) &&
           city->ExpansionPack().IsExpansionPackPurchased(Pack::CafeGrowthPack) &&
           city->GlobalData().IsSectionOwned(section);
}

void VQPfUIOrderAppPageManageCafeServiceItem::Awake() {
    // The widgets tested here are the ones _UpdateUI uses without a null check. If one is missing,
    // the card stays not alive and is never drawn.
    if (!_pivot || !_rootNotOpened || !_rootOpened || !_rootLocked || !_imageIcon || !_textCafeServiceName ||
        !_textCafeServiceDescription || !_textOpeningCost || !_textOpenCondition || !_btnOpenCafeService)
        return;
    _alive = true;
    eng::Ref<VQPfUIOrderAppPageManageCafeServiceItem> self(this);
    _btnOpenCafeService->OnButtonClicked = [self](VQPfUISimpleButton*) {
        if (auto* card = self.Get()) card->OnButtonOpenCafeService(card);
    };
    // Optional, unlike the widgets above: without it the locked view simply gives no explanation.
    if (VQPfUISimpleButton* locked = _btnForLocked.Get()) {
        locked->OnButtonClicked = [self](VQPfUISimpleButton*) {
            if (auto* card = self.Get()) card->_OnButtonForLocked();
        };
    }
}

void VQPfUIOrderAppPageManageCafeServiceItem::Start() {
    // Draws a type that was set before Awake ran, when _UpdateUI still returned early.
    _UpdateUI();
}

void VQPfUIOrderAppPageManageCafeServiceItem::SetCafeServiceType(VQCafeServiceType type) {
    _cafeServiceType = type;
    _UpdateUI();
}

// Gives the page a place for its upgrade feedback; falls back to the card's own position when no
// centre is assigned.
eng::Vector3 VQPfUIOrderAppPageManageCafeServiceItem::GetCenterPosition() const {
    if (const eng::RectTransform* center = _posCenter.Get()) return center->position();
    return transform()->position();
}

void VQPfUIOrderAppPageManageCafeServiceItem::_UpdateUI() {
    const VQStaticDataCafeService* services = Services();
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    // _alive comes first because it vouches for the widgets; the rest guards the data sources read
    // below.
    if (!_alive || !services || !Managers::HasInstance() || !VQLocaleHandler::HasInstance() || !city) return;
    const VQLocaleHandler* locale = VQLocaleHandler::Instance();
    const std::string icon = services->GetServiceIcon(_cafeServiceType);
    _imageIcon->SetSprite(icon.empty() ? nullptr : eng::Sprite::Load(icon));
    _textCafeServiceName->SetText(locale->NameOfCafeService(_cafeServiceType));
    _textCafeServiceDescription->SetText(locale->DescriptionOfCafeServcie(_cafeServiceType));

    const int level = services->GetUnlockLevelOf(_cafeServiceType);
    const int section = services->GetUnlockCafeSectionOf(_cafeServiceType);
    // Builds the list of conditions, each coloured by its own state. At cafe level 8 with the pack
    // bought, a service needing level 10 and section 3 shows the level in red, the pack in green,
    // and the section word in green or red followed by a yellow 3.
    if (IsServiceKind(_cafeServiceType)) {
        std::string line = Coloured(OrderAppLookup::CafeLevel() >= level,
                                    eng::Format(locale->GetLocalizedString("TextUnlockAt"), level));
        line += ", " + Coloured(city->ExpansionPack().IsExpansionPackPurchased(Pack::CafeGrowthPack),
                                locale->NameOfOrderAppService(Pack::CafeGrowthPack));
        // A section number of zero or less is left out of the line.
        if (section > 0) {
            line += ", " + Coloured(city->GlobalData().IsSectionOwned(section), locale->GetLocalizedString("TextSECTION")) +
                    " <#ffff00>" + std::to_string(section) + "</color>";
        }
        _textOpenCondition->SetText(line);
    }

    // The three views exclude each other: locked wins over opened, so a service marked opened
    // still shows as locked while a condition is not met.
    const bool available = IsAvailable(_cafeServiceType);
    const bool opened = city->GlobalData().CafeService_IsOpened(_cafeServiceType);
    SetActive(_rootLocked, !available);
    SetActive(_rootOpened, available && opened);
    SetActive(_rootNotOpened, available && !opened);
    _textOpeningCost->SetText(
        AfxGlobal::PriceToString(services->GetOpeningCost(_cafeServiceType), false, true, true));
}

// Tells the first condition that is missing.
void VQPfUIOrderAppPageManageCafeServiceItem::_OnButtonForLocked() {
    const VQStaticDataCafeService* services = Services();
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    if (!services || !Managers::HasInstance() || !city) return;
    Managers* hub = Managers::Instance();
    const int level = services->GetUnlockLevelOf(_cafeServiceType);
    // Tested in the same order as the condition line, and each failure returns, so the player sees
    // one message at a time.
    if (OrderAppLookup::CafeLevel() < level) {
        hub->UtilShowInformMessageRaiseCafeLevel(level);
        return;
    }
    // Other kinds have only the level message; pack and section are not checked for them.
    if (!IsServiceKind(_cafeServiceType)) return;
    if (!city->ExpansionPack().IsExpansionPackPurchased(Pack::CafeGrowthPack)) {
        hub->UtilShowInformMessageWithLocalizedKey("HowToBuyCafeGrowthPack", 1.0f);
        return;
    }
    const int section = services->GetUnlockCafeSectionOf(_cafeServiceType);
    // Reached only with level and pack in place, so the section is the last thing that can be
    // missing; if it is owned too, nothing is shown.
    if (!city->GlobalData().IsSectionOwned(section)) hub->UtilShowInformMessageOpenSection(section);
}

}  // namespace cafe
