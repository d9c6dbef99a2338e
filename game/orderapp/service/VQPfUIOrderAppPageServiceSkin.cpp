/*
 * Fills a recycling list with the skins of one kind and carries out the buy and apply taps of its
 * cards. InitializeWith binds the list once, after which the list asks _ProvideCard for rows by
 * index. _allSkinTypes turns that index into a skin, so the vector and the list's row count have
 * to change together. The tap handlers write to the city record first, because the cards draw
 * themselves from it, and they raise a city change event once the record holds the new state.
 */
#include "game/orderapp/service/VQPfUIOrderAppPageServiceSkin.h"

#include <variant>

#include "engine/core/GameObject.h"
#include "engine/ui/ListRow.h"
#include "game/core/hub/AnalyticsWrapper.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataSkin.h"
#include "game/orderapp/shell/OrderAppListBinding.h"
#include "game/orderapp/shell/OrderAppLookup.h"

namespace cafe {

namespace {

using SkinRow = VQStaticDataSkin::VQStaticDataSkinItem;

const VQStaticDataSkin* SkinTable() {
    return VQStaticData::HasInstance() ? VQStaticData::Instance()->Skin() : nullptr;
}

const SkinRow* RowOf(DescriptorElement::VQSkinType skin) {
    const VQStaticDataSkin* table = SkinTable();
    return table ? table->SkinDataOf(skin) : nullptr;
}

}  // namespace

std::vector<VQPfUIOrderAppPageServiceSkin::VQSkinType> VQPfUIOrderAppPageServiceSkin::_PrepareAllSkinTypes(
    VQSkinKind kind) {
    const std::vector<VQSkinType>* all = DescriptorElement::GetAllSkinTypes(kind);
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    const VQStaticDataSkin* table = SkinTable();
    if (!all) return {};
    std::vector<VQSkinType> out;
    for (VQSkinType skin : *all) {
        // Without the record or the table no skin can be judged, so the whole kind is listed
        // rather than an empty page.
        if (!city || !table) {
            out.push_back(skin);
            continue;
        }
        ArchiveCityDataSkin& record = city->Skin();
        // An ordinary skin passes by the second test alone. An event skin needs to be owned or to
        // have its event completed.
        bool keep = record.HasSkinType(skin) || !table->IsSkinUsedBySpecialEvent(skin) ||
                    record.SpecialSkinEvent_IsEventCompleted(skin);
        // Last way in for an event skin: its event is the current one and has run out. While that
        // event still runs, an unowned skin fails all the tests and stays off the list.
        if (!keep) {
            const VQSpecialSkinEventInfo* current = record.SpecialSkinEvent_GetCurrentEvent();
            keep = current && current->SkinType == skin && current->IsExpired();
        }
        if (keep) out.push_back(skin);
    }
    return out;
}

// The flag keeps repeated calls from running the base check again.
void VQPfUIOrderAppPageServiceSkin::_VerifyAwake() {
    if (!_awakeVerified) VQPfUIOrderAppPageBase::_VerifyAwake();
}

void VQPfUIOrderAppPageServiceSkin::InitializeWith(VQTabMenuItemType type) {
    _VerifyAwake();
    if (_listViewInitialized) return;
    // Filled before the list is bound, since the provider reads it for each row. An empty result
    // returns before the flag is set, so a later call can try again.
    _allSkinTypes = _PrepareAllSkinTypes(_skinKind);
    eng::RecyclingListView* list = _listView.Get();
    if (_allSkinTypes.empty() || !list) return;
    OrderAppListBinding::Initialize(*list, int(_allSkinTypes.size()), this, &VQPfUIOrderAppPageServiceSkin::_ProvideCard);
    _listViewInitialized = true;
    VQPfUIOrderAppPageBase::InitializeWith(type);
}

void VQPfUIOrderAppPageServiceSkin::OnShowPage() {
    VQPfUIOrderAppPageBase::OnShowPage();
    _RefreshListView();
}

void VQPfUIOrderAppPageServiceSkin::_RefreshListView() {
    eng::RecyclingListView* list = _listView.Get();
    if (!_listViewInitialized || !list) return;
    // Ownership and event expiry may have changed since the last showing, so the skins are
    // collected again. The row count must follow at once: too high and the provider returns null
    // for the extra rows, too low and the last skins can't be reached.
    _allSkinTypes = _PrepareAllSkinTypes(_skinKind);
    list->SetRowCount(int(_allSkinTypes.size()), true);
    list->RefreshShownRows();
}

// Redraws the shown rows without collecting the skins again. Rows that scroll in later get their
// state from SetSkinType in _ProvideCard.
void VQPfUIOrderAppPageServiceSkin::_RefreshShownCards() {
    eng::RecyclingListView* list = _listView.Get();
    if (!list) return;
    for (int i = 0; i < list->shownRowCount(); ++i) {
        eng::GameObject* row = list->GetShownRow(i);
        if (Card* card = row ? row->GetComponentInChildren<Card>(true) : nullptr) card->RefreshUI();
    }
}

eng::GameObject* VQPfUIOrderAppPageServiceSkin::_ProvideCard(eng::RecyclingListView& view, int index) {
    if (index < 0 || index >= int(_allSkinTypes.size())) return nullptr;
    eng::GameObject* obj = view.NewRow(_scrollViewPrefabItemName);
    Card* card = obj ? obj->GetComponentInChildren<Card>(true) : nullptr;
    if (!card) return nullptr;
    auto* listRow = obj->GetComponent<eng::ListRow>();
    // A reused row keeps its card with the callbacks and icon size, so this setup is done once per
    // row and marked on the ListRow.
    if (listRow && !listRow->IsInitialised()) {
        eng::Ref<VQPfUIOrderAppPageServiceSkin> self(this);
        card->OnButtonBuyByMoney = [self](Card* c, VQPfUISimpleButton* b) {
            if (auto* page = self.Get()) page->_OnButtonBuyByMoney(c, b);
        };
        card->OnButtonBuyByRV = [self](Card* c, VQPfUISimpleButton* b) {
            if (auto* page = self.Get()) page->_OnButtonBuyByRV(c, b);
        };
        card->OnButtonApplySkin = [self](Card* c, VQPfUISimpleButton* b) {
            if (auto* page = self.Get()) page->_OnButtonApplySkin(c, b);
        };
        if (_changeIconSizeDynamically) card->SetSkinIconSize(_dynamicIconSize.x, _dynamicIconSize.y);
        listRow->SetInitialised();
    }
    // Outside the one-time setup on purpose: a reused card still shows the skin of its former
    // index.
    card->SetSkinType(_allSkinTypes[size_t(index)]);
    return obj;
}

// --- buying ----------------------------------------------------------------------------------

void VQPfUIOrderAppPageServiceSkin::_AcquireSkin(VQSkinType skin) {
    // Grants and logs the skin but neither charges nor raises an event. That is left to the buying
    // paths, as just one of them has a price to take.
    if (ArchiveCityDataWrapper* city = OrderAppLookup::City()) city->Skin().AddRetainedSkinType(skin, true);
    if (AnalyticsWrapper::HasInstance()) AnalyticsWrapper::Instance()->AddLogForSkinAcquire(skin);
}

void VQPfUIOrderAppPageServiceSkin::_OnButtonBuyByMoney(Card* card, VQPfUISimpleButton* /*button*/) {
    if (!card || card->SkinType() == VQSkinType::None || !VQStaticData::HasInstance() || !Managers::HasInstance())
        return;
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    const ArchiveItems* items = OrderAppLookup::Items();
    const VQSkinType skin = card->SkinType();
    // The ownership test keeps a second tap from charging for the same skin again.
    if (!city || !items || city->Skin().HasSkinType(skin)) return;
    const SkinRow* row = RowOf(skin);
    if (!row) return;
    // An exact balance is enough: with a price of 500, 500 buys the skin and 499 brings the
    // message.
    if (row->SkinPurchasingPrice > items->Money()) {
        Managers::Instance()->UtilShowInformMessage(OrderAppLookup::Term("TextNotEnoughMoney"));
        return;
    }
    _AcquireSkin(skin);
    _ChargeMoney(row->SkinPurchasingPrice);
    _ShowUpgradeFeedback(card->GetCenterPosition());
    card->RefreshUI();
    _RaiseCityChanged(VQCityChangeEventType::Skin_Acquired, Param::Enum(skin));
}

void VQPfUIOrderAppPageServiceSkin::_OnButtonBuyByRV(Card* card, VQPfUISimpleButton* /*button*/) {
    if (!card || card->SkinType() == VQSkinType::None || !VQStaticData::HasInstance() || !Managers::HasInstance())
        return;
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    if (!city) return;
    const VQSkinType skin = card->SkinType();
    // The card was out of date, so it is redrawn and no ad is shown.
    if (city->Skin().HasSkinType(skin)) {
        card->RefreshUI();
        return;
    }
    const SkinRow* row = RowOf(skin);
    if (!row) return;
    // The needed views are already on record but the skin is not owned, so it is granted without
    // another ad. The test for a count above 0 matters, since 0 views of 0 would otherwise grant
    // the skin at once.
    if (row->AcquireByRVCount > 0 && city->Skin().GetRVWatchingCount(skin) >= row->AcquireByRVCount) {
        _AcquireSkin(skin);
        card->RefreshUI();
        _RaiseCityChanged(VQCityChangeEventType::Skin_Acquired, Param::Enum(skin));
        return;
    }
    // The ad can outlast the page or the card, so the callback holds handles and asks them again
    // when it runs.
    eng::Ref<VQPfUIOrderAppPageServiceSkin> self(this);
    eng::Ref<Card> cardRef(card);
    // With a video ticket the answer comes at once, inside this tap.
    Managers::Instance()->ShowRewardADWrapper(
        VQRewardElement::VQRewardADType::AcquireSkin, VQRewardValue{int(skin)},
        [self, cardRef](bool success, bool complete, VQRewardElement::VQRewardADType adType,
                        const VQRewardValue& value) {
            VQPfUIOrderAppPageServiceSkin* page = self.Get();
            const int* rewarded = std::get_if<int>(&value);
            if (!page || !rewarded || !success || !complete || adType != VQRewardElement::VQRewardADType::AcquireSkin)
                return;
            // The skin is taken from the reward value, because the card may show another skin by
            // now. A card that is gone arrives as null and the view still counts.
            page->_ProcessRVWatchingForSkinType(cardRef.Get(), VQSkinType(*rewarded));
        });
}

void VQPfUIOrderAppPageServiceSkin::_ProcessRVWatchingForSkinType(Card* card, VQSkinType skin) {
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    if (skin == VQSkinType::None || !Managers::HasInstance() || !city || !VQStaticData::HasInstance()) return;
    const SkinRow* row = RowOf(skin);
    if (!row) return;
    // Counted before the test below, so the view just watched can complete the row: with 3 needed,
    // 2 becomes 3 and the skin is granted, while 1 becomes 2 and the card asks for one more.
    city->Skin().AddRVWatchingCount(skin, 1, true);
    if (card) _ShowUpgradeFeedback(card->GetCenterPosition());
    if (row->AcquireByRVCount > 0 && city->Skin().GetRVWatchingCount(skin) >= row->AcquireByRVCount) {
        _AcquireSkin(skin);
        _RaiseCityChanged(VQCityChangeEventType::Skin_Acquired, Param::Enum(skin));
    }
    // Comes last so that the card shows the new count or, after a grant, its owned state.
    if (card) card->RefreshUI();
}

void VQPfUIOrderAppPageServiceSkin::_OnButtonApplySkin(Card* card, VQPfUISimpleButton* /*button*/) {
    if (!card || card->SkinType() == VQSkinType::None || !Managers::HasInstance()) return;
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    const VQSkinType skin = card->SkinType();
    const VQSkinKind kind = DescriptorElement::SkinKindOf(skin);
    // The kind comes from the skin, not from the page. Applying the skin already in use ends here,
    // without feedback or event.
    if (!city || kind == VQSkinKind::None || city->Skin().GetCurrentSkin(kind) == skin) return;
    city->Skin().SetCurrentSkin(kind, skin, true);
    _ShowUpgradeFeedback(card->GetCenterPosition());
    // More than the tapped card changes: the one whose skin was in use until now has to offer its
    // apply button again.
    _RefreshShownCards();
    _RaiseCityChanged(VQCityChangeEventType::Skin_Applied, Param::Enum(skin));
}

void VQPfUIOrderAppPageServiceSkin::_HandleNotEnoughEnergy() {
    _ShowGuideNotEnoughEnergy("MessageNoEnergyReasonService");
}

}  // namespace cafe
