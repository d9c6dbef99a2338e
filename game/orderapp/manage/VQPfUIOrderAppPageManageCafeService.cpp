/*
 * Lists the cafe services as cards and opens one when the player pays for it. InitializeWith
 * fetches the service types and binds the list, which calls _ProvideCard for its rows. An open
 * click comes back from the card to _OnButtonOpenCafeService, which checks the state and the
 * money, marks the service opened and then charges and announces it. Showing or enabling the page
 * redraws the visible cards, since level, money or sections may have changed meanwhile.
 */
#include "game/orderapp/manage/VQPfUIOrderAppPageManageCafeService.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ListRow.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/orderapp/shell/OrderAppListBinding.h"
#include "game/orderapp/shell/OrderAppLookup.h"

namespace cafe {

void VQPfUIOrderAppPageManageCafeService::InitializeWith(VQTabMenuItemType /*type*/) {
    _VerifyAwake();
    // The types are fetched once and kept; an empty result is tried again on the next call.
    if (_cafeServiceTypes.empty()) _cafeServiceTypes = DescriptorElement::GetAllCafeServiceTypes();
    if (_cafeServiceTypes.empty()) return;
    eng::RecyclingListView* list = _listView.Get();
    if (!list) return;
    OrderAppListBinding::Initialize(*list, int(_cafeServiceTypes.size()), this, &VQPfUIOrderAppPageManageCafeService::_ProvideCard);
    _isListViewInitialized = true;
    _VerifyAwake();
    _TryToMovePaneForTutorialArrow();
}

eng::GameObject* VQPfUIOrderAppPageManageCafeService::_ProvideCard(eng::RecyclingListView& view, int index) {
    if (index < 0 || size_t(index) >= _cafeServiceTypes.size()) return nullptr;
    eng::GameObject* obj = view.NewRow(_scrollViewPrefabItemName);
    auto* card = obj ? obj->GetComponent<VQPfUIOrderAppPageManageCafeServiceItem>() : nullptr;
    if (!card) return nullptr;
    auto* listRow = obj->GetComponent<eng::ListRow>();
    // Attached once per row object, because the list reuses it for other services; the type is set
    // on every pass.
    if (listRow && !listRow->IsInitialised()) {
        eng::Ref<VQPfUIOrderAppPageManageCafeService> self(this);
        card->OnButtonOpenCafeService = [self](VQPfUIOrderAppPageManageCafeServiceItem* c) {
            if (auto* page = self.Get()) page->_OnButtonOpenCafeService(c);
        };
        listRow->SetInitialised();
    }
    card->SetCafeServiceType(_cafeServiceTypes[size_t(index)]);
    return obj;
}

void VQPfUIOrderAppPageManageCafeService::_RefreshShownCards() {
    eng::RecyclingListView* list = _listView.Get();
    // Enabling can happen before InitializeWith has bound the list, so the flag is checked first.
    if (_isListViewInitialized && list) list->RefreshShownRows();
}

void VQPfUIOrderAppPageManageCafeService::_MyOnEnable() {
    _RefreshShownCards();
}

void VQPfUIOrderAppPageManageCafeService::OnShowPage() {
    VQPfUIOrderAppPageBase::OnShowPage();
    _RefreshShownCards();
}

void VQPfUIOrderAppPageManageCafeService::_OnButtonOpenCafeService(VQPfUIOrderAppPageManageCafeServiceItem* card) {
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    if (!card || !city || !VQStaticData::HasInstance()) return;
    const VQCafeServiceType service = card->CafeServiceType();
    // Stops a second click from charging again for a service that is already open.
    if (city->GlobalData().CafeService_IsOpened(service)) return;
    const VQStaticDataCafeService* services = VQStaticData::Instance()->CafeService();
    const float cost = services ? services->GetOpeningCost(service) : 0.f;
    if (!_HasEnoughMoney(cost)) return;
    // The flag is set before the card is refreshed, because the card chooses its opened or not
    // opened view from it.
    city->GlobalData().CafeService_SetOpened(service, true);
    card->RefreshUI();
    _ShowUpgradeFeedback(card->GetCenterPosition());
    _ChargeMoney(cost);
    // Spending is reported as a negative earning: a cost of 500 raises -500.
    _RaiseMoneyEarning(-cost);
    _RaiseCityChanged(VQCityChangeEventType::CafeService_Opened, Param::Enum(service));
}

}  // namespace cafe
