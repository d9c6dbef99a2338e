/*
 * Fills a recycling list with one card per staff type and carries out what the cards' buttons ask
 * for. InitializeWith loads the types for the tab and binds the row provider, and _ProvideCard
 * ties a new row's callbacks to the page and gives the card its staff type. A tap comes back to a
 * handler that reads the staff type from the card, checks price or level against the static table,
 * writes the city's staff record, redraws and raises a city change event. Until InitializeWith has
 * bound the list, refreshing the rows does nothing.
 */
#include "game/orderapp/staff/VQPfUIOrderAppPageStaffBase.h"

#include <variant>

#include "engine/core/GameObject.h"
#include "engine/ui/ListRow.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataStaffInfo.h"
#include "game/orderapp/shell/OrderAppListBinding.h"
#include "game/orderapp/shell/OrderAppLookup.h"
#include "game/orderapp/staff/VQPfUIOrderAppPageStaffItem.h"
#include "game/ui/dialogs/VQPfUIQueryBaristaWorkstation.h"

namespace cafe {

namespace {

// Null while the static data does not exist yet, so the hire and training handlers test the result
// before they read a price.
const VQStaticDataStaffInfo* StaffTable() {
    return VQStaticData::HasInstance() ? VQStaticData::Instance()->StaffInfo() : nullptr;
}

}  // namespace

// Points at the lists DescriptorElement holds rather than at a copy; InitializeWith makes the
// page's own copy.
const std::vector<VQPfUIOrderAppPageStaffBase::VQStaffType>* VQPfUIOrderAppPageStaffBase::_GetAllStaffTypes(
    VQTabMenuItemType tab) {
    switch (tab) {
        case VQTabMenuItemType::Staff_Barista:
            return &DescriptorElement::GetAllStaffTypeBarista();
        case VQTabMenuItemType::Staff_StockClerk:
            return &DescriptorElement::GetAllStaffTypeStockClerk();
        case VQTabMenuItemType::Staff_Busser:
            return &DescriptorElement::GetAllStaffTypeBusser();
        default:
            return nullptr;
    }
}

// Skips the base step once _awakeVerified is set, so InitializeWith can call this each time.
void VQPfUIOrderAppPageStaffBase::_VerifyAwake() {
    if (!_awakeVerified) VQPfUIOrderAppPageBase::_VerifyAwake();
}

// A tab without staff types, or a page without its list view, returns before the base
// InitializeWith runs, so nothing is set up by halves.
void VQPfUIOrderAppPageStaffBase::InitializeWith(VQTabMenuItemType type) {
    _VerifyAwake();
    eng::RecyclingListView* list = _listView.Get();
    if (!list) return;
    const std::vector<VQStaffType>* types = _GetAllStaffTypes(type);
    if (!types || types->empty()) return;
    // Must be filled before the list is bound, because _ProvideCard answers null for an index
    // beyond this vector.
    _allStaffTypes = *types;
    // The row provider is bound once only; the flag also tells _RefreshStaffInfo that the list has
    // rows to ask for.
    if (!_isListViewInitialized) {
        OrderAppListBinding::Initialize(*list, int(_allStaffTypes.size()), this,
                                        &VQPfUIOrderAppPageStaffBase::_ProvideCard);
        _isListViewInitialized = true;
    }
    VQPfUIOrderAppPageBase::InitializeWith(type);
}

void VQPfUIOrderAppPageStaffBase::OnShowPage() {
    VQPfUIOrderAppPageBase::OnShowPage();
    _RefreshStaffInfo();
}

// Redraws only the rows now shown. A row that scrolls in later is drawn by _ProvideCard through
// SetStaffType, so it needs no refresh here. The guard matters because enabling the page also
// calls this, possibly before InitializeWith.
void VQPfUIOrderAppPageStaffBase::_RefreshStaffInfo() {
    eng::RecyclingListView* list = _listView.Get();
    if (!list || !_isListViewInitialized) return;
    for (int i = 0; i < list->shownRowCount(); ++i) {
        eng::GameObject* row = list->GetShownRow(i);
        if (auto* card = row ? row->GetComponentInChildren<VQPfUIOrderAppPageStaffItem>(true) : nullptr) card->RefreshUI();
    }
}

eng::GameObject* VQPfUIOrderAppPageStaffBase::_ProvideCard(eng::RecyclingListView& view, int index) {
    if (index < 0 || index >= int(_allStaffTypes.size())) return nullptr;
    eng::GameObject* obj = view.NewRow(_scrollViewPrefabItemName);
    auto* card = obj ? obj->GetComponentInChildren<VQPfUIOrderAppPageStaffItem>(true) : nullptr;
    if (!card) return nullptr;
    auto* listRow = obj->GetComponent<eng::ListRow>();
    // Rows are reused for other staff types, so the callbacks are attached once per row. They
    // carry the card and not a staff type, which lets the handlers read the type the card shows at
    // the moment of the tap.
    if (listRow && !listRow->IsInitialised()) {
        eng::Ref<VQPfUIOrderAppPageStaffBase> self(this);
        card->OnButtonHirePermanantly() = [self](IVQPfUIOrderAppPageStaffItem* c) {
            if (auto* page = self.Get()) page->_OnButtonHirePermanantly(c);
        };
        card->OnButtonHireTemporarily() = [self](IVQPfUIOrderAppPageStaffItem* c, VQItemPurchaseMethod m) {
            if (auto* page = self.Get()) page->_OnButtonHireTemoprarily(c, m);
        };
        card->OnButtonUpgrade() = [self](IVQPfUIOrderAppPageStaffItem* c) {
            if (auto* page = self.Get()) page->_OnButtonUpgrade(c);
        };
        card->OnButtonChangeWorkPlace = [self](VQPfUIOrderAppPageStaffItem* c) {
            if (auto* page = self.Get()) page->_OnButtonChangeWorkPlace(c);
        };
        listRow->SetInitialised();
    }
    // Runs for new and reused rows alike, and also redraws the card and re-evaluates its pointing
    // hand.
    card->SetStaffType(_allStaffTypes[size_t(index)]);
    return obj;
}

// --- hiring ----------------------------------------------------------------------------------

void VQPfUIOrderAppPageStaffBase::_OnButtonHirePermanantly(IVQPfUIOrderAppPageStaffItem* card) {
    if (!card || card->StaffType() == VQStaffType::None) return;
    const VQStaticDataStaffInfo* table = StaffTable();
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    const ArchiveItems* items = OrderAppLookup::Items();
    if (!table || !city || !items) return;
    const VQStaffType staff = card->StaffType();
    // A second tap on someone already hired for good must not charge again.
    if (city->Staff().IsStaffHiredPermanantly(staff)) return;
    const int price = table->PermanantHirePriceOf(staff);
    // Having exactly the price is enough: with 30 energy and a price of 30 the hire goes through,
    // with 29 the guide appears and nothing is recorded.
    if (items->Energy() < price) {
        _HandleNotEnoughEnergy();
        return;
    }
    city->Staff().HireStaffPermanantly(staff, true);
    // All shown cards are redrawn, not just this one, since a new barista can take the last free
    // counter and so lock the other barista cards.
    _RefreshStaffInfo();
    _ShowFeedbackAt(card);
    _ChargeEnergy(price);
    // The earning event carries the cost as a negative amount, so a price of 30 raises -30; a
    // price of 0 raises no such event.
    if (price > 0) _RaiseEnergyEarning(-price);
    _RaiseCityChanged(VQCityChangeEventType::Cafe_StaffHiredPermantly, Param::Enum(staff));
}

void VQPfUIOrderAppPageStaffBase::_OnButtonHireTemoprarily(IVQPfUIOrderAppPageStaffItem* card,
                                                           VQItemPurchaseMethod method) {
    if (!card || card->StaffType() == VQStaffType::None || !Managers::HasInstance()) return;
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    if (!city) return;
    const VQStaffType staff = card->StaffType();
    // Covers both kinds of hire, so nobody already at work is hired for a spell on top.
    if (city->Staff().IsStaffHired(staff)) return;
    // Only the ad route has to wait for an answer; the other methods are settled at once.
    if (method != VQItemPurchaseMethod::ByAD) {
        _ProcessHireStaffTemporarily(city, staff, card, method);
        return;
    }
    eng::Ref<VQPfUIOrderAppPageStaffBase> self(this);
    // The card interface is not itself a component, so the card is cast to one in order to be held
    // by a reference, and cast back in the callback.
    auto* cardObject = dynamic_cast<eng::Component*>(card);
    eng::Ref<eng::Component> cardRef(cardObject);
    // With a video ticket the answer comes at once, inside this tap.
    Managers::Instance()->ShowRewardADWrapper(
        VQRewardElement::VQRewardADType::HireStaff, VQRewardValue{int(staff)},
        [self, cardRef](bool success, bool complete, VQRewardElement::VQRewardADType adType,
                        const VQRewardValue& value) {
            VQPfUIOrderAppPageStaffBase* page = self.Get();
            auto* hired = dynamic_cast<IVQPfUIOrderAppPageStaffItem*>(cardRef.Get());
            const int* rewarded = std::get_if<int>(&value);
            // Either flag, success or complete, is enough, but the page and card must still exist
            // and the reward must be a staff hire holding an int that names a staff type.
            if (!page || !hired || !(success || complete) || adType != VQRewardElement::VQRewardADType::HireStaff ||
                !rewarded || VQStaffType(*rewarded) == VQStaffType::None)
                return;
            // The ad pays for the spell, so it counts as one of the free hires.
            page->_ProcessHireStaffTemporarily(OrderAppLookup::City(), VQStaffType(*rewarded), hired,
                                               VQItemPurchaseMethod::Free);
        });
}

// Shared end of both temporary routes. Returns false, with nothing recorded or charged, when an
// argument or the data is missing or the energy falls short.
bool VQPfUIOrderAppPageStaffBase::_ProcessHireStaffTemporarily(ArchiveCityDataWrapper* city, VQStaffType staff,
                                                               IVQPfUIOrderAppPageStaffItem* card,
                                                               VQItemPurchaseMethod method) {
    if (!city || staff == VQStaffType::None || !card || !Managers::HasInstance()) return false;
    // ByAD does not arrive here as such, because the ad callback passes Free; whatever is not Free
    // is charged in energy.
    const bool free = method == VQItemPurchaseMethod::Free;
    if (!free) {
        const VQStaticDataStaffInfo* table = StaffTable();
        const ArchiveItems* items = OrderAppLookup::Items();
        if (!table || !items) return false;
        const int price = table->TemporaryHirePriceOf(staff);
        if (items->Energy() < price) {
            _HandleNotEnoughEnergy();
            return false;
        }
        _ChargeEnergy(price);
        if (price > 0) _RaiseEnergyEarning(-price);
    }
    // The record is told whether the spell was free; the card later compares the free hire count
    // with the staff member's limit to choose its offers.
    city->Staff().HireStaffTemporariy(staff, kTemporaryHireDuration, free, true);
    _RefreshStaffInfo();
    _ShowFeedbackAt(card);
    _RaiseCityChanged(VQCityChangeEventType::Cafe_StaffHiredTemporarily, Param::Enum(staff));
    return true;
}

// --- training and work place -----------------------------------------------------------------

void VQPfUIOrderAppPageStaffBase::_OnButtonUpgrade(IVQPfUIOrderAppPageStaffItem* card) {
    if (!card || card->StaffType() == VQStaffType::None) return;
    const VQStaticDataStaffInfo* table = StaffTable();
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    const ArchiveItems* items = OrderAppLookup::Items();
    if (!table || !city || !items) return;
    const VQStaffType staff = card->StaffType();
    const int level = city->Staff().GetStaffLevel(staff);
    if (level >= table->GetMaxUpgradeLevelOf(staff)) return;
    // Prices are looked up by the level to be reached: going from level 2 to 3 asks for the price
    // of level 3. The maximum was ruled out just before, so level + 1 stays within range.
    const float price = table->UpgradingPriceOf(staff, level + 1);
    if (price > items->Money()) {
        OrderAppLookup::Inform("TextNotEnoughMoney", kInformDuration);
        return;
    }
    const int newLevel = city->Staff().UpgradeStaffLevelOf(staff, true);
    // Nothing is charged for a training the record did not take (no entry for this staff member).
    if (newLevel <= level) return;
    // Training alters this staff member only, so one card is redrawn instead of the whole list.
    card->RefreshUI();
    _ShowFeedbackAt(card);
    _ChargeMoney(price);
    _RaiseCityChanged(VQCityChangeEventType::Cafe_StaffUpgraded, Param::Enum(staff), Param::Int(newLevel));
}

void VQPfUIOrderAppPageStaffBase::_OnButtonChangeWorkPlace(VQPfUIOrderAppPageStaffItem* card) {
    if (!card) return;
    auto* dialog = OrderAppLookup::Popup<VQPfUIQueryBaristaWorkstation>(
        VQObjectPoolItemType::VQPfUIQueryBaristaWorkstation, nullptr);
    if (!dialog) return;
    eng::Ref<VQPfUIOrderAppPageStaffBase> self(this);
    // Copied at the time of the tap, because the row may show another staff member by the time the
    // dialog answers.
    const VQStaffType staff = card->StaffType();
    dialog->ShowDialogBox(staff, false, true, [self, staff](VQInteractableType::VQType desk) {
        VQPfUIOrderAppPageStaffBase* page = self.Get();
        // None means that no desk was chosen, and then neither the event nor the redraw happens.
        if (!page || desk == VQInteractableType::VQType::None) return;
        page->_RaiseCityChanged(VQCityChangeEventType::Barista_ChangeWorkPlace, Param::Enum(staff),
                                Param::Enum(desk));
        page->_RefreshStaffInfo();
    });
}

void VQPfUIOrderAppPageStaffBase::_HandleNotEnoughEnergy() {
    _ShowGuideNotEnoughEnergy("MessageNoEnergyReasonHire");
}

// Falls back to the page's own position when the card is null or is another implementation of the
// interface.
void VQPfUIOrderAppPageStaffBase::_ShowFeedbackAt(IVQPfUIOrderAppPageStaffItem* card) {
    auto* component = dynamic_cast<VQPfUIOrderAppPageStaffItem*>(card);
    _ShowUpgradeFeedback(component ? component->GetCenterPosition() : transform()->position());
}

}  // namespace cafe
