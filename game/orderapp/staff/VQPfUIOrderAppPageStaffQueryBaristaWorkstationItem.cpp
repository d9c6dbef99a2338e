/*
 * Fills a barista's card and lets the player pick the cashier desk where that barista works.
 * SetStaffType reads the current desk from the city archive, then draws the texts, icon and desk
 * entries and moves the tick. A click on an entry changes only _cashierDeskToWork; the confirm
 * button hands that value to _onButtonConfirm, and no code here writes the choice back to the
 * archive.
 */
#include "game/orderapp/staff/VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataStaffInfo.h"
#include "game/orderapp/shell/OrderAppLookup.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {

void VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem::Awake() {
    if (!_pivot || !_textStaffRole || !_textStaffName || !_textStaffDescription || !_iconStaff ||
        _cashierDeskItems.empty())
        return;
    // The callbacks hold a Ref rather than this and test it on each call, so a click that arrives
    // after the card is gone does nothing.
    eng::Ref<VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem> self(this);
    for (const auto& ref : _cashierDeskItems) {
        VQPfUICashierDeskItem* item = ref.Get();
        if (!item) break;
        item->OnButtonConfirm = [self](VQPfUICashierDeskItem* clicked) {
            if (auto* card = self.Get()) card->_OnCashierDeskItemClicked(clicked);
        };
    }
    if (VQPfUISimpleButton* confirm = _btnConfirm.Get()) {
        // The desk is read at the moment of the click, so the value reported is the latest pick
        // and not the one held when Awake ran.
        confirm->OnButtonClicked = [self](VQPfUISimpleButton*) {
            if (auto* card = self.Get()) card->_onButtonConfirm(card->_cashierDeskToWork);
        };
    }
}

void VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem::SetStaffType(VQStaffType staff) {
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    if (!Managers::HasInstance() || !city) return;
    // Taking the desk from the archive drops a pick that was never confirmed.
    _cashierDeskToWork = city->Staff().Barista_GetWorkingCashierDesk(staff);
    _staffType = staff;
    _UpdateUI();
    _UpdateCheck();
}

eng::Vector3 VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem::GetCenterPosition() const {
    if (const eng::RectTransform* c = _posCenter.Get()) return c->position();
    return transform()->position();
}

void VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem::_UpdateUI() {
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    if (!Managers::HasInstance() || !VQLocaleHandler::HasInstance() || !VQStaticData::HasInstance() ||
        !VQGameManager::HasInstance() || !city)
        return;
    const VQLocaleHandler* locale = VQLocaleHandler::Instance();
    if (eng::Text* t = _textStaffRole.Get()) t->SetText(locale->StaffRoleOf(_staffType));
    if (eng::Text* t = _textStaffName.Get()) t->SetText(locale->StaffNameOf(_staffType));
    if (eng::Text* t = _textStaffDescription.Get()) t->SetText(locale->StaffDescriptionOf(_staffType));
    if (eng::Image* icon = _iconStaff.Get()) {
        if (const VQStaticDataStaffInfo* table = VQStaticData::Instance()->StaffInfo())
            icon->SetSprite(eng::Sprite::Load(table->IconOfStaff(_staffType)));
    }
    for (const auto& ref : _cashierDeskItems) {
        VQPfUICashierDeskItem* item = ref.Get();
        if (!item) continue;
        item->RefreshUI();
        const VQType desk = item->CashierDeskType();
        // Opened state is looked up only for cashier desk types; an entry of another type is
        // unticked and disabled.
        if (VQInteractableType::IsInteractableKindCashierDesk(desk)) {
            item->SetEnabled(city->GlobalData().CashierDesk_IsOpened(desk));
        } else {
            item->SetCheck(false);
            item->SetEnabled(false);
        }
    }
}

void VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem::_OnCashierDeskItemClicked(VQPfUICashierDeskItem* item) {
    // A click on the desk already chosen changes nothing, so clicking it again does not clear the
    // pick.
    if (!item || item->CashierDeskType() == _cashierDeskToWork) return;
    // Only opened desks take a barista; a closed desk's entry is drawn disabled and ignored here too.
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    const VQType desk = item->CashierDeskType();
    if (!city || !VQInteractableType::IsInteractableKindCashierDesk(desk) ||
        !city->GlobalData().CashierDesk_IsOpened(desk))
        return;
    _cashierDeskToWork = desk;
    _UpdateCheck();
}

// Comparing every entry with the one stored type leaves at most one tick when the entries' types
// differ: moving from desk A to desk B unticks A in the same pass.
void VQPfUIOrderAppPageStaffQueryBaristaWorkstationItem::_UpdateCheck() {
    for (const auto& ref : _cashierDeskItems) {
        if (VQPfUICashierDeskItem* item = ref.Get()) item->SetCheck(item->CashierDeskType() == _cashierDeskToWork);
    }
}

}  // namespace cafe
