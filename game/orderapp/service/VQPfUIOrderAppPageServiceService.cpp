/*
 * Sells three services for energy and applies each purchase to the city's saved data. A card's tap
 * arrives through one shared handler, which picks the clean-up or the expansion pack path by the
 * card's service type. Both paths run all their checks before changing anything, then change the
 * city, charge the energy, raise the events and redraw the card. A shortage of energy ends in a
 * guide message with nothing changed.
 */
#include "game/orderapp/service/VQPfUIOrderAppPageServiceService.h"

#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataOrderAppService.h"
#include "game/orderapp/service/VQPfUIOrderAppPageServiceServiceItemCleanupEmptyBox.h"
#include "game/orderapp/shell/OrderAppLookup.h"

namespace cafe {

namespace {

// Null when the static data is not up; both purchase handlers test for that.
const VQStaticDataOrderAppService* ServiceTable() {
    return VQStaticData::HasInstance() ? VQStaticData::Instance()->OrderAppService() : nullptr;
}

}  // namespace

std::vector<VQPfUIOrderAppPageServiceService::VQOrderAppServiceType>
VQPfUIOrderAppPageServiceService::_PrepareAllOrderAppServiceTypes() {
    return DescriptorElement::GetAllOrderAppServiceTypes();
}

// All three cards must be set before one is wired. The lambda holds a Ref to the page, so a tap
// that comes after the page is gone does nothing.
void VQPfUIOrderAppPageServiceService::_MyAwake() {
    if (!_cleanupEmptyBox || !_staffPack || !_drivethruPack) return;
    eng::Ref<VQPfUIOrderAppPageServiceService> self(this);
    for (Card* card : {_cleanupEmptyBox.Get(), _staffPack.Get(), _drivethruPack.Get()}) {
        card->OnButtonClicked = [self](Card* c) {
            if (auto* page = self.Get()) page->_OnButtonOrderAppService(c);
        };
    }
}

// Lets the base check run only while it has not been marked as done, since InitializeWith calls
// this on every entry.
void VQPfUIOrderAppPageServiceService::_VerifyAwake() {
    if (!_awakeVerified) VQPfUIOrderAppPageBase::_VerifyAwake();
}

void VQPfUIOrderAppPageServiceService::InitializeWith(VQTabMenuItemType type) {
    _VerifyAwake();
    // The base initialization runs once, however often the page is initialized; later calls only
    // pass the awake check above.
    if (_listViewInitialized) return;
    _listViewInitialized = true;
    VQPfUIOrderAppPageBase::InitializeWith(type);
}

void VQPfUIOrderAppPageServiceService::OnShowPage() {
    VQPfUIOrderAppPageBase::OnShowPage();
    _RefreshItems();
}

void VQPfUIOrderAppPageServiceService::_RefreshItems() {
    for (Card* card : {_cleanupEmptyBox.Get(), _staffPack.Get(), _drivethruPack.Get()}) {
        if (card) card->RefreshUI();
    }
}

void VQPfUIOrderAppPageServiceService::_OnButtonOrderAppService(Card* card) {
    if (!card || card->OrderAppServieType() == VQOrderAppServiceType::None || !Managers::HasInstance() ||
        !OrderAppLookup::City())
        return;
    switch (card->OrderAppServieType()) {
        case VQOrderAppServiceType::CleanupEmptyBox:
            _HandleOrderAppServiceCleanupEmptyBox(card);
            break;
        // Both packs are one-time purchases and differ only in type and price, so they share a
        // handler.
        case VQOrderAppServiceType::StaffPack:
        case VQOrderAppServiceType::CafeGrowthPack:
            _HandleOrderAppServiceExpansionPack(card);
            break;
        default:
            break;
    }
}

void VQPfUIOrderAppPageServiceService::_HandleOrderAppServiceCleanupEmptyBox(Card* card) {
    const VQStaticDataOrderAppService* table = ServiceTable();
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    const ArchiveItems* items = OrderAppLookup::Items();
    if (!card || !table || !city || !items) return;
    if (city->StockContainerBox().GetContainerBoxes(false, true).empty()) return;
    // The ids are collected before anything is removed, and the same list sets the price, drives
    // the removal and goes out with the event, so the three agree.
    const std::vector<uint64_t> kept = VQPfUIOrderAppPageServiceServiceItemCleanupEmptyBox::EmptyBoxes(*city, true);
    if (kept.empty()) return;
    const int perBox = table->UsageEnergyOf(VQOrderAppServiceType::CleanupEmptyBox);
    if (perBox <= 0) return;
    // The price grows with the number of boxes: at 2 energy per box, 5 empty boxes cost 10. A
    // balance of exactly 10 is enough.
    const int price = perBox * int(kept.size());
    if (items->Energy() < price) {
        _HandleNotEnoughEnergy();
        return;
    }
    ArchiveCityDataStocks& boxes = city->StockContainerBox();
    for (uint64_t id : kept)
        boxes.RemoveStockItem(id, false);
    // Saved once after the loop instead of once per box, and before the energy is charged.
    boxes.Save();
    _ChargeEnergy(price);
    // Spending is reported as a negative earning.
    _RaiseEnergyEarning(-price);
    _ShowUpgradeFeedback(card->GetCenterPosition());
    // Raised after the boxes are gone, so listeners that read the city find the new stock; the ids
    // tell them which boxes were removed.
    _RaiseCityChanged(VQCityChangeEventType::Archive_ContainerBoxRemoved, Param::Ids(kept));
    card->RefreshUI();
}

void VQPfUIOrderAppPageServiceService::_HandleOrderAppServiceExpansionPack(Card* card) {
    const VQStaticDataOrderAppService* table = ServiceTable();
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    const ArchiveItems* items = OrderAppLookup::Items();
    if (!card || !table || !city || !items) return;
    const VQOrderAppServiceType pack = card->OrderAppServieType();
    // A pack already owned is not charged a second time.
    if (city->ExpansionPack().IsExpansionPackPurchased(pack)) return;
    const int price = table->UsageEnergyOf(pack);
    // A price of zero or less means no sale, not a free pack.
    if (price <= 0) return;
    if (items->Energy() < price) {
        _HandleNotEnoughEnergy();
        return;
    }
    // The purchase is recorded before the event and the redraw below, because the card reads the
    // purchased flag to choose its face.
    city->ExpansionPack().PurchaseExpansionPack(pack, true);
    _ChargeEnergy(price);
    _RaiseEnergyEarning(-price);
    _ShowUpgradeFeedback(card->GetCenterPosition());
    _RaiseCityChanged(VQCityChangeEventType::ExpansionPack_Unlocked, Param::Enum(pack));
    card->RefreshUI();
}

void VQPfUIOrderAppPageServiceService::_HandleNotEnoughEnergy() {
    _ShowGuideNotEnoughEnergy("MessageNoEnergyReasonService");
}

}  // namespace cafe
