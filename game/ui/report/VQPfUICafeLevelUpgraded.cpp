/*
 * Shows the level-up dialog: what the new cafe level unlocks, the money reward and a confirm
 * button. ShowDialogBox stores the level, gathers the unlocks from the static tables into
 * _allUnlockItems and then fills the texts. The list view pulls its rows through _ProvideRow,
 * which indexes that same vector, so the vector and the row count must change together. Time
 * paused on opening is given back in DestroySelf, and the OK button passes control to the caller's
 * exit callback.
 */
#include "game/ui/report/VQPfUICafeLevelUpgraded.h"

#include "engine/ui/ListRow.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/fx/VQPfUIEffectUIParticleAutoDestroy.h"
#include "game/data/static/VQStaticData.h"
#include "game/ui/dialogs/DialogServices.h"
#include "game/ui/report/VQPfUILevelUpUnlockItem.h"

namespace cafe {

namespace {

using Kind = VQPfUICafeLevelUpgraded::_VQUnlockItemType;
using Entry = VQPfUICafeLevelUpgraded::_VQUnlockInfoData;
using Tab = VQLocaleHandler::VQTabMenuItemType;

eng::Sprite* Icon(const std::string& path) {
    return path.empty() ? nullptr : eng::Sprite::Load(path);
}

// UnlockType tells which of the other fields counts; callers fill at most that one and the rest
// stay at their defaults.
Entry Make(Kind kind) {
    Entry e;
    e.UnlockType = kind;
    return e;
}

}  // namespace

// Matches the level exactly: an item with unlock level 5 appears for 5 but not for 6. The order of
// the blocks below is the order of the row indexes, and a table that is not there just adds
// nothing.
std::vector<Entry> VQPfUICafeLevelUpgraded::CollectUnlocks(const VQStaticData& tables, int level) {
    std::vector<Entry> out;
    if (const VQStaticDataTipBoxInfo* tip = tables.TipBox(); tip && tip->TipBoxUnlockCafeLevel == level)
        out.push_back(Make(Kind::UnlockTipBox));
    if (const VQStaticDataOrderAppService* services = tables.OrderAppService()) {
        for (auto type : DescriptorElement::GetAllOrderAppServiceTypes()) {
            // Only expansion packs are listed here; other order app services are passed over even
            // when their level matches.
            if (!DescriptorElement::IsOrderAppServiceExpansionPack(type) ||
                services->UnlockCafeLevelOf(type) != level)
                continue;
            Entry e = Make(Kind::UnlockExpansionPack);
            e.UnlockExpansionPackType = type;
            out.push_back(e);
        }
    }
    if (const VQStaticDataStaffInfo* staff = tables.StaffInfo()) {
        for (auto type : DescriptorElement::GetAllStaffTypes()) {
            if (staff->UnlockCafeLevelOf(type) != level) continue;
            Entry e = Make(Kind::UnlockStaff);
            e.UnlockStaffType = type;
            out.push_back(e);
        }
    }
    if (const VQStaticDataCafeService* services = tables.CafeService()) {
        for (auto type : DescriptorElement::GetAllCafeServiceTypes()) {
            if (services->GetUnlockLevelOf(type) != level) continue;
            Entry e = Make(Kind::UnlockCafeService);
            e.UnlockCafeService = type;
            out.push_back(e);
        }
    }
    if (const VQStaticDataSkin* skins = tables.Skin()) {
        for (auto type : DescriptorElement::GetAllSkinTypes()) {
            const auto* skin = skins->SkinDataOf(type);
            if (!skin || skin->UnlockCafeLevel != level) continue;
            Entry e = Make(Kind::UnlockSkin);
            e.UnlockSkinType = type;
            out.push_back(e);
        }
    }
    if (const VQStaticDataCafeSection* sections = tables.CafeSection()) {
        for (int section : sections->GetAllCafeSections()) {
            if (sections->GetUnlockCafeLevelFor(section) != level) continue;
            Entry e = Make(Kind::UnlockCafeSection);
            e.UnlockCafeSection = section;
            out.push_back(e);
        }
    }
    if (const VQStaticDataInventoryItemInfoWrapper* inventory = tables.InventoryItemInfo()) {
        for (auto type : VQInteractableType::GetAllInventoryTypes()) {
            // Free ingredients are left out whatever level their data holds.
            if (VQInteractableType::IsFreeFoodIngredient(type)) continue;
            const auto* info = inventory->InventoryInfoItemOf(type);
            if (!info || info->UnlockCafeLevel != level) continue;
            Entry e = Make(Kind::UnlockInventory);
            e.UnlockInventory = type;
            out.push_back(e);
        }
    }
    return out;
}

void VQPfUICafeLevelUpgraded::Awake() {
    // The button is wired only when the frame and the other parts are there; otherwise Awake sets
    // neither the handler nor _wired.
    if (!_HasFrame() || !_textCafeLevel || !_textRewardMoney || !_btnOK) return;
    _btnOK->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonOK(b); };
    _wired = true;
}

void VQPfUICafeLevelUpgraded::ShowDialogBox(int cafeLevel, float rewardMoney, bool pauseTimer,
                                            bool withEffect,
                                            std::function<void(IVQPfUICafeLevelUpgraded*)> onExit) {
    // Without an exit callback the OK button would do nothing, so the dialog is destroyed before
    // any state is set or time is paused.
    if (!onExit) {
        DestroySelf(0, 0);
        return;
    }
    _cafeLevel = cafeLevel;
    _rewardMoney = rewardMoney;
    if (Managers* hub = DialogServices::Hub()) {
        if (ObjectPoolManager* pool = hub->ObjectPool()) {
            if (auto* confetti = pool->PopupObject<VQPfUIEffectUIParticleAutoDestroy>(
                    VQObjectPoolItemType::VQPfUIEffectConfetti2, nullptr))
                confetti->StartEffect();
        }
        if (AudioManager* audio = hub->Audio()) audio->PlaySfxUpgraded();
    }
    _onExit = std::move(onExit);
    _PauseTime(pauseTimer);
    _ShowUI(true, withEffect);
    // The list comes before the texts because the title prints the size of _allUnlockItems.
    _RebuildUnlockList();
    _FillTexts();
}

void VQPfUICafeLevelUpgraded::_RebuildUnlockList() {
    if (!VQStaticData::HasInstance()) return;
    _allUnlockItems = CollectUnlocks(*VQStaticData::Instance(), _cafeLevel);
    if (eng::RecyclingListView* list = _listView.Get()) {
        // The row callback is registered once; it reads _allUnlockItems at call time, so a later
        // opening needs only a new count and a redraw.
        if (!_listViewInitialized) {
            list->Initialize(
                0, [this](eng::RecyclingListView& view, int index) { return _ProvideRow(view, index); });
            _listViewInitialized = true;
        }
        list->SetRowCount(int(_allUnlockItems.size()), true);
        // Two levels can unlock the same number of items, so an equal count does not mean equal
        // rows; those on show are redrawn too.
        list->RefreshShownRows();
    }
    if (_rootUnlockService && _rootNoUnlockService) {
        const bool none = _allUnlockItems.empty();
        _rootNoUnlockService->SetActive(none);
        _rootUnlockService->SetActive(!none);
    }
}

void VQPfUICafeLevelUpgraded::_FillTexts() {
    if (!DialogServices::City()) return;
    if (eng::Text* level = _textCafeLevel.Get())
        level->SetText(DialogServices::Term("TextCafeLevel") + " <#ffff00>" + std::to_string(_cafeLevel) +
                       "</color>");
    if (eng::Text* reward = _textRewardMoney.Get())
        reward->SetText(AfxGlobal::PriceToString(_rewardMoney, false, true, true));
    if (eng::Text* title = _textNewUnlockItemTitle.Get()) {
        std::string text = DialogServices::Term("TextNewItemsUnlockedFormat");
        // Only the first placeholder is replaced, and 3 is its length: "{0} new items" with four
        // unlocks becomes "4 new items". Without a placeholder the title keeps its present text.
        if (const size_t at = text.find("{0}"); at != std::string::npos) {
            text.replace(at, 3, std::to_string(_allUnlockItems.size()));
            title->SetText(text);
        }
    }
}

eng::GameObject* VQPfUICafeLevelUpgraded::_ProvideRow(eng::RecyclingListView& view, int index) {
    // An index outside the vector gets null, so the lookup below is always in range.
    if (index < 0 || index >= int(_allUnlockItems.size())) return nullptr;
    eng::GameObject* row = view.NewRow(_scrollViewPrefabItemName);
    if (!row) return nullptr;
    auto* item = row->GetComponent<VQPfUILevelUpUnlockItem>();
    if (!item) return row;
    // A row can come back for another index, so the mark on it keeps InitializeOnce to the first
    // use.
    if (auto* mark = row->GetComponent<eng::ListRow>(); mark && !mark->IsInitialised()) {
        item->InitializeOnce();
        mark->SetInitialised();
    }
    const Entry& e = _allUnlockItems[size_t(index)];
    const VQStaticData* tables = VQStaticData::HasInstance() ? VQStaticData::Instance() : nullptr;
    const VQLocaleHandler* locale = VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance() : nullptr;
    eng::Sprite* icon = nullptr;
    std::string title, name;
    // Each case reads at most the one field that goes with its kind; title is the category and
    // name the entry within it.
    switch (e.UnlockType) {
        case Kind::UnlockInventory:
            if (tables && tables->InventoryItemInfo())
                if (const auto* info = tables->InventoryItemInfo()->InventoryInfoItemOf(e.UnlockInventory))
                    icon = Icon(info->InventoryIcon);
            if (locale) {
                title = locale->GetLocalizedString("TextProduct");
                name = locale->NameOf(e.UnlockInventory);
            }
            break;
        case Kind::UnlockRecipe:
            if (locale) {
                title = locale->StringOf(Tab::Manage_License);
                name = locale->NameOf(e.UnlockRecipe);
            }
            break;
        case Kind::UnlockCafeSection:
            if (tables && tables->CafeSection())
                icon = Icon(tables->CafeSection()->GetSectionIcon(e.UnlockCafeSection));
            if (locale) {
                title = locale->GetLocalizedString("TextSECTION");
                name = locale->NameOfCafeSection(e.UnlockCafeSection);
            }
            break;
        case Kind::UnlockCafeService:
            if (tables && tables->CafeService())
                icon = Icon(tables->CafeService()->GetServiceIcon(e.UnlockCafeService));
            if (locale) {
                title = locale->StringOf(Tab::Manage_ServiceGrowth);
                name = locale->NameOfCafeService(e.UnlockCafeService);
            }
            break;
        case Kind::UnlockStaff:
            if (tables && tables->StaffInfo())
                icon = Icon(tables->StaffInfo()->IconOfStaff(e.UnlockStaffType));
            if (locale) {
                title = locale->StringOf(Tab::Staff);
                name = locale->StaffRoleOf(e.UnlockStaffType);
            }
            break;
        case Kind::UnlockExpansionPack:
            if (tables && tables->OrderAppService())
                icon = Icon(tables->OrderAppService()->IconOfService(e.UnlockExpansionPackType));
            if (locale) {
                title = locale->GetLocalizedString("TextExpansionPack");
                name = locale->NameOfOrderAppService(e.UnlockExpansionPackType);
            }
            break;
        case Kind::UnlockTipBox:
            if (tables && tables->TipBox()) icon = Icon(tables->TipBox()->TipBoxIcon);
            // One string serves as both title and name, as the entry carries nothing else to tell
            // it by.
            if (locale) title = name = locale->GetLocalizedString("TextTipBox");
            break;
        case Kind::UnlockSkin: {
            if (tables && tables->Skin())
                if (const auto* skin = tables->Skin()->SkinDataOf(e.UnlockSkinType))
                    icon = Icon(skin->SkinTypeIcon);
            // Leaves the switch with the icon already chosen; only the texts need the locale.
            if (!locale) break;
            title = locale->GetLocalizedString("TextNewSkin");
            // The name is the skin's kind, such as cafe or floor, and not the single skin; None
            // leaves it empty.
            switch (DescriptorElement::SkinKindOf(e.UnlockSkinType)) {
                case DescriptorElement::VQSkinKind::Cafe:
                    name = locale->StringOf(Tab::Service_Skin_Cafe);
                    break;
                case DescriptorElement::VQSkinKind::CafeFloor:
                    name = locale->StringOf(Tab::Service_Skin_CafeFloor);
                    break;
                case DescriptorElement::VQSkinKind::Staff:
                    name = locale->StringOf(Tab::Service_Skin_Staff);
                    break;
                case DescriptorElement::VQSkinKind::None:
                    break;
            }
            break;
        }
    }
    if (icon) item->SetIcon(icon);
    if (locale) {
        // Written even when empty, so a reused row does not keep the text of its former entry.
        item->SetTitle(title);
        item->SetName(name);
    }
    return row;
}

void VQPfUICafeLevelUpgraded::_OnButtonOK(VQPfUISimpleButton* /*button*/) {
    // _Cleanup empties the callback, so a press after it does nothing.
    if (!_onExit) return;
    _ExitWith(_onExit, this);
}

void VQPfUICafeLevelUpgraded::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    // Undoes the pause made in ShowDialogBox before the object goes; both parameters are ignored.
    _RestoreTime();
    eng::Object::Destroy(gameObject());
}

void VQPfUICafeLevelUpgraded::_Cleanup() {
    _onExit = nullptr;
    _cafeLevel = 1;
    _rewardMoney = 0;
    _allUnlockItems.clear();
    // The vector is already empty, so the row count follows it to 0. The flag stays set because
    // the row callback remains registered for the next opening.
    if (_listViewInitialized)
        if (eng::RecyclingListView* list = _listView.Get()) list->SetRowCount(0);
    VQPfUIDialogBase::_Cleanup();
}

}  // namespace cafe
