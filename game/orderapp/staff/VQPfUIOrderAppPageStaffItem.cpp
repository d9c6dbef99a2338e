/*
 * Draws one staff card from the city's staff record and the static staff table, and hands button
 * presses to callbacks set by its owner. SetStaffType and RefreshUI lead to _UpdateUI, where
 * IsUnlocked decides between the locked view and the other two, and a permanent hire decides
 * between those. The card does not write the hire record itself: a hire or training press removes
 * the pointing hand and invokes a callback, and the owner refreshes the card afterwards. Buttons
 * work only if Awake found all the references it requires.
 */
#include "game/orderapp/staff/VQPfUIOrderAppPageStaffItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataCafeOption.h"
#include "game/data/static/VQStaticDataStaffInfo.h"
#include "game/data/vocabulary/VQTaskType.h"
#include "game/orderapp/shell/OrderAppLookup.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {

namespace {

using Staff = DescriptorElement::VQStaffType;
using Pack = DescriptorElement::VQOrderAppServiceType;

// Opening-hour seconds of a temporary hire, shown in whole hours.
constexpr int kTemporaryHireHours = 43200 / 3600;

const VQStaticDataStaffInfo* StaffTable() {
    return VQStaticData::HasInstance() ? VQStaticData::Instance()->StaffInfo() : nullptr;
}

// This and the next three helpers skip a reference that is not set, so the view methods can list
// their changes without testing each widget.
void Show(const eng::Ref<eng::Transform>& t, bool show) {
    if (eng::Transform* tr = t.Get()) tr->gameObject()->SetActive(show);
}

void ShowButton(const eng::Ref<VQPfUISimpleButton>& b, bool show) {
    if (VQPfUISimpleButton* button = b.Get()) button->gameObject()->SetActive(show);
}

void Enable(const eng::Ref<VQPfUISimpleButton>& b, bool enabled) {
    if (VQPfUISimpleButton* button = b.Get()) button->SetEnabled(enabled);
}

void SetText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (eng::Text* text = t.Get()) text->SetText(s);
}

// The colour is written as rich text, so the label that receives it must have rich text switched
// on, as _UpdateLocked does.
std::string Colored(bool met, const std::string& what) {
    return std::string(met ? "<#00ff00>" : "<#ff0000>") + what + "</color>";
}

// Full means at least as many baristas as opened cashier desks: 2 baristas at 2 desks is full, 2
// at 3 is not. Other kinds of staff are not limited by counters.
bool BaristaCountersFull(Staff staff, ArchiveCityDataWrapper& city) {
    if (!DescriptorElement::Staff_IsTypeBarista(staff)) return false;
    return city.Staff().Barista_GetBaristaCount(true, true) >= city.GlobalData().CashierDesk_GetOpenedCount();
}

bool StaffPackOwned(ArchiveCityDataWrapper& city) {
    return city.ExpansionPack().IsExpansionPackPurchased(Pack::StaffPack);
}

}  // namespace

// --- rules -----------------------------------------------------------------------------------

bool VQPfUIOrderAppPageStaffItem::IsUnlocked(VQStaffType staff, ArchiveCityDataWrapper& city) {
    const ArchiveCityDataStaff& record = city.Staff();
    // Staff already at work skip the conditions below. Otherwise a barista could be shown as
    // locked as soon as the counters were full, even while working at one of them.
    if (record.IsStaffHiredPermanantly(staff) || record.IsStaffHiredTemporarily(staff)) return true;
    const VQStaticDataStaffInfo* table = StaffTable();
    // Without the table no requirement can be checked, so only staff already hired count as
    // unlocked.
    if (!table) return false;
    const ArchiveCityDataGlobal& global = city.GlobalData();
    return global.CafeLevel_GetCurrentLevel() >= table->UnlockCafeLevelOf(staff) &&
           global.IsSectionOwned(table->UnlockSectionOf(staff)) && StaffPackOwned(city) &&
           !BaristaCountersFull(staff, city);
}

// Joins the conditions with commas and colours each by the same tests IsUnlocked makes. With the
// pack owned, cafe level 3 of a required 5 and section 2 not owned, the pack name is green while
// the 5 and the 2 are red.
std::string VQPfUIOrderAppPageStaffItem::UnlockConditionText(VQStaffType staff, ArchiveCityDataWrapper& city) {
    const VQStaticDataStaffInfo* table = StaffTable();
    if (!table || !VQLocaleHandler::HasInstance()) return {};
    const VQLocaleHandler* locale = VQLocaleHandler::Instance();
    const ArchiveCityDataGlobal& global = city.GlobalData();
    const int level = table->UnlockCafeLevelOf(staff);
    const int section = table->UnlockSectionOf(staff);
    std::string text = Colored(StaffPackOwned(city), locale->NameOfOrderAppService(Pack::StaffPack));
    text += ", " + locale->GetLocalizedString("TextCafeLevel") + " " +
            Colored(global.CafeLevel_GetCurrentLevel() >= level, std::to_string(level));
    // A section number of 0 or less is not listed as a condition.
    if (section > 0) {
        text += ", " + locale->GetLocalizedString("TextSECTION") + " " +
                Colored(global.IsSectionOwned(section), std::to_string(section));
    }
    // Unlike the others, this condition appears only while it is unmet, so it is red whenever it
    // is seen.
    if (BaristaCountersFull(staff, city))
        text += ", " + Colored(false, locale->GetLocalizedString("TextUnlockAdditionalCounter"));
    return text;
}

// --- lifecycle -------------------------------------------------------------------------------

void VQPfUIOrderAppPageStaffItem::Awake() {
    // All or nothing: one missing reference, or a staff type still None at this point, leaves
    // every button unwired and _bound false. The centre position, the energy button and the locked
    // button are not part of the test, so a card may do without them.
    const bool complete =
        _pivot && _staffType != VQStaffType::None && _textStaffRole && _textStaffName && _textStaffDescription &&
        _iconStaff && _textUnlockCondition && _rootNotPurchased && _rootPurchased && _rootLocked &&
        _textPermanantHiringCost && _textTemopraryHiringCost && _textPartTimeWorking && _textFullTimeWorking &&
        _rootButtonHireTemporiry && _btnHirePermanantly && _btnHireTemporarilyByAD && _btnHireForFree &&
        _textStaffLevel && _textCurrentSpeed && _textAdditionalSpeedOnUpgrade && _textUpgradeCost &&
        _levelProgress && _btnUpgrade && _rootWorkPlace && _textWorkPlace && _btnChangeWorkPlace &&
        _parentArrowTutorial;
    if (!complete) return;
    _Wire(_btnHirePermanantly.Get(), &VQPfUIOrderAppPageStaffItem::_PressHirePermanantly);
    _Wire(_btnHireTemporarilyByAD.Get(), &VQPfUIOrderAppPageStaffItem::_PressHireByAD);
    _Wire(_btnHireTemporarilyByEnergy.Get(), &VQPfUIOrderAppPageStaffItem::_PressHireByEnergy);
    _Wire(_btnHireForFree.Get(), &VQPfUIOrderAppPageStaffItem::_PressHireForFree);
    _Wire(_btnUpgrade.Get(), &VQPfUIOrderAppPageStaffItem::_PressUpgrade);
    _Wire(_btnChangeWorkPlace.Get(), &VQPfUIOrderAppPageStaffItem::_PressChangeWorkPlace);
    _Wire(_btnForLocked.Get(), &VQPfUIOrderAppPageStaffItem::_OnButtonForLocked);
    _bound = true;
}

// The closure keeps a reference and looks the card up at each press instead of holding a bare
// this. A null button is skipped, which is what makes the optional buttons possible.
void VQPfUIOrderAppPageStaffItem::_Wire(VQPfUISimpleButton* button, void (VQPfUIOrderAppPageStaffItem::*handler)()) {
    if (!button) return;
    eng::Ref<VQPfUIOrderAppPageStaffItem> self(this);
    button->OnButtonClicked = [self, handler](VQPfUISimpleButton*) {
        if (VQPfUIOrderAppPageStaffItem* card = self.Get()) (card->*handler)();
    };
}

// The hand goes first in this and the other press methods, because the callback may redraw the
// card and decide about the hand anew; clearing it afterwards would remove a hand that is still
// wanted.
void VQPfUIOrderAppPageStaffItem::_PressHirePermanantly() {
    _ClearHand();
    _onButtonHirePermanantly(this);
}

void VQPfUIOrderAppPageStaffItem::_PressHireByAD() {
    _ClearHand();
    _onButtonHireTemporarily(this, VQItemPurchaseMethod::ByAD);
}

void VQPfUIOrderAppPageStaffItem::_PressHireByEnergy() {
    _ClearHand();
    // Every method but Free and ByAD is paid in energy.
    _onButtonHireTemporarily(this, VQItemPurchaseMethod::ByMoney);
}

void VQPfUIOrderAppPageStaffItem::_PressHireForFree() {
    _ClearHand();
    _onButtonHireTemporarily(this, VQItemPurchaseMethod::Free);
}

void VQPfUIOrderAppPageStaffItem::_PressUpgrade() {
    _ClearHand();
    _onButtonUpgrade(this);
}

void VQPfUIOrderAppPageStaffItem::_PressChangeWorkPlace() {
    _ClearHand();
    OnButtonChangeWorkPlace(this);
}

// Called again whenever a row is reused, so the views and the hand must both be brought in line
// with the new staff member.
void VQPfUIOrderAppPageStaffItem::SetStaffType(VQStaffType staff) {
    _staffType = staff;
    _UpdateUI();
    _TryToShowArrowTutorial();
}

eng::Vector3 VQPfUIOrderAppPageStaffItem::GetCenterPosition() const {
    if (const eng::RectTransform* c = _posCenter.Get()) return c->position();
    return transform()->position();
}

// --- drawing ---------------------------------------------------------------------------------

void VQPfUIOrderAppPageStaffItem::_UpdateUI() {
    const VQStaticDataStaffInfo* table = StaffTable();
    // While managers, texts or tables are missing the card falls back to a bare locked view. This
    // test also lets the methods called below use the staff table without checking it again.
    if (!Managers::HasInstance() || !VQLocaleHandler::HasInstance() || !table || !VQGameManager::HasInstance()) {
        Show(_rootLocked, true);
        Show(_rootPurchased, false);
        Show(_rootNotPurchased, false);
        return;
    }
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    // With no city to read, the card keeps what it showed before.
    if (!city) return;
    const VQLocaleHandler* locale = VQLocaleHandler::Instance();
    SetText(_textStaffRole, locale->StaffRoleOf(_staffType));
    SetText(_textStaffName, locale->StaffNameOf(_staffType));
    SetText(_textStaffDescription, locale->StaffDescriptionOf(_staffType));
    if (eng::Image* icon = _iconStaff.Get()) icon->SetSprite(eng::Sprite::Load(table->IconOfStaff(_staffType)));

    const bool unlocked = IsUnlocked(_staffType, *city);
    Show(_rootLocked, !unlocked);
    if (!unlocked) {
        _UpdateLocked(*city);
        return;
    }
    // Someone hired only for a spell takes the second branch, where a permanent hire can still be
    // bought.
    if (city->Staff().IsStaffHiredPermanantly(_staffType)) {
        _UpdatePurchased(*city);
    } else {
        _UpdateNotPurchased(*city);
    }
    _UpdateWorkPlace(*city);
}

// Hides both other views, since a reused card may still show one from its previous staff member.
void VQPfUIOrderAppPageStaffItem::_UpdateLocked(ArchiveCityDataWrapper& city) {
    Show(_rootPurchased, false);
    Show(_rootNotPurchased, false);
    if (eng::Text* t = _textUnlockCondition.Get()) {
        t->SetSupportRichText(true);
        t->SetText(UnlockConditionText(_staffType, city));
    }
}

// Relies on _UpdateUI having checked the staff table, as the pointer is used here without a test.
void VQPfUIOrderAppPageStaffItem::_UpdatePurchased(ArchiveCityDataWrapper& city) {
    const VQStaticDataStaffInfo* table = StaffTable();
    Show(_rootPurchased, true);
    Show(_rootNotPurchased, false);
    const int level = city.Staff().GetStaffLevel(_staffType);
    const int maxLevel = table->GetMaxUpgradeLevelOf(_staffType);
    SetText(_textStaffLevel, eng::Format("Level {0}", {level}));
    if (VQPfUIDotImageLevelProgress* dots = _levelProgress.Get()) dots->SetLevel(level, maxLevel);
    // Speeds are stored as fractions, so 0.25 is multiplied into 25 percent.
    SetText(_textCurrentSpeed, eng::Format("+{0}%", {table->GetActionSpeedOf(_staffType, level) * 100.f}));
    VQPfUISimpleButton* upgrade = _btnUpgrade.Get();
    // Price and speed gain are read for the next level, so level 2 of 5 shows the figures for
    // level 3. At level 5 of 5 there is no next level to look up, hence the separate branch.
    if (level < maxLevel) {
        SetText(_textUpgradeCost,
                AfxGlobal::PriceToString(table->UpgradingPriceOf(_staffType, level + 1), false, true, true));
        SetText(_textAdditionalSpeedOnUpgrade,
                eng::Format("+{0}%", {AfxGlobal::RoundMoney(table->GetSpeedDeltaOf(_staffType, level + 1) * 100.f)}));
        if (upgrade) {
            upgrade->SetMainTitle(OrderAppLookup::Term("TextTRAIN"));
            upgrade->SetEnabled(true);
        }
    } else {
        SetText(_textUpgradeCost, "$0");
        SetText(_textAdditionalSpeedOnUpgrade, "");
        if (upgrade) {
            upgrade->SetMainTitle(OrderAppLookup::Term("TextMAX"));
            // The button must be switched off explicitly, and on again in the other branch,
            // because the same card can pass from a fully trained staff member to one who is not.
            upgrade->SetEnabled(false);
        }
    }
}

// Also relies on the table check in _UpdateUI. The temporary offers have three states: a running
// spell, free hires left, and free hires used up. Each branch sets the offer group and the free
// button, so nothing lingers from an earlier state.
void VQPfUIOrderAppPageStaffItem::_UpdateNotPurchased(ArchiveCityDataWrapper& city) {
    const VQStaticDataStaffInfo* table = StaffTable();
    const ArchiveCityDataStaff& record = city.Staff();
    Show(_rootPurchased, false);
    Show(_rootNotPurchased, true);
    SetText(_textTemopraryHiringCost, std::to_string(table->TemporaryHirePriceOf(_staffType)));
    if (record.IsStaffHiredTemporarily(_staffType)) {
        Show(_rootButtonHireTemporiry, true);
        // During a running spell the offers stay in view but cannot be pressed.
        Enable(_btnHireTemporarilyByAD, false);
        Enable(_btnHireTemporarilyByEnergy, false);
        ShowButton(_btnHireForFree, false);
    } else if (record.GetTemporaryHireFreeCount(_staffType) < table->GetStaffMaxFreeHireCount(_staffType)) {
        // With a limit of 2 and a count of 1, only the free button is offered; once the count is
        // 2, the ad and energy offers below replace it.
        Show(_rootButtonHireTemporiry, false);
        ShowButton(_btnHireForFree, true);
    } else {
        Show(_rootButtonHireTemporiry, true);
        Enable(_btnHireTemporarilyByAD, true);
        Enable(_btnHireTemporarilyByEnergy, true);
        ShowButton(_btnHireForFree, false);
    }
    SetText(_textStaffLevel, "");
    SetText(_textPermanantHiringCost, std::to_string(table->PermanantHirePriceOf(_staffType)));
    SetText(_textPartTimeWorking,
            eng::Format(OrderAppLookup::Term("TextPartTimeWorkingFormat"), {kTemporaryHireHours}));
    // These hours stand only when no cafe option data is available.
    int opening = 8, closing = 21;
    if (const VQStaticDataCafeOption* option = VQStaticData::Instance()->CafeOption()) {
        opening = option->OpeningHour;
        closing = option->ClosingHour;
    }
    SetText(_textFullTimeWorking, eng::Format(OrderAppLookup::Term("TextFullTimeWorkingFormat"),
                                              {eng::Format("{0:D2}", {opening}), eng::Format("{0:D2}", {closing})}));
}

// Called for both unlocked views, since a barista hired for a spell has a desk as well. Other
// staff have the whole block hidden.
void VQPfUIOrderAppPageStaffItem::_UpdateWorkPlace(ArchiveCityDataWrapper& city) {
    const bool barista = DescriptorElement::Staff_IsTypeBarista(_staffType);
    Show(_rootWorkPlace, barista);
    if (!barista || !VQLocaleHandler::HasInstance()) return;
    const VQLocaleHandler* locale = VQLocaleHandler::Instance();
    SetText(_textWorkPlace, locale->GetLocalizedString("TextWorkPlace") + ": " +
                                locale->NameOfCashierDesk(city.Staff().Barista_GetWorkingCashierDesk(_staffType)));
}

// --- lock explanation ------------------------------------------------------------------------

void VQPfUIOrderAppPageStaffItem::_OnButtonForLocked() {
    const VQStaticDataStaffInfo* table = StaffTable();
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    if (!table || !city || !Managers::HasInstance()) return;
    Managers* hub = Managers::Instance();
    const ArchiveCityDataGlobal& global = city->GlobalData();
    const int level = table->UnlockCafeLevelOf(_staffType);
    const int section = table->UnlockSectionOf(_staffType);
    // Explains just the first unmet condition, so messages do not pile up: at cafe level 3 of a
    // required 5 and without the staff pack, only the level is mentioned. The order differs from
    // the text on the card, which begins with the pack.
    if (global.CafeLevel_GetCurrentLevel() < level) {
        hub->UtilShowInformMessageRaiseCafeLevel(level);
    } else if (!StaffPackOwned(*city)) {
        OrderAppLookup::Inform("HowToBuyStaffPack", 1.0f);
    } else if (section > 0 && !global.IsSectionOwned(section)) {
        hub->UtilShowInformMessageOpenSection(section);
    } else if (BaristaCountersFull(_staffType, *city)) {
        // Reached only when level, pack and section are in order, so the counters are what is left
        // to explain. If they are not full either, the press has no effect.
        OrderAppLookup::Inform("HowToOpenAdditionalCashierDesk", 1.0f);
    }
}

// --- pointing hand ---------------------------------------------------------------------------

void VQPfUIOrderAppPageStaffItem::_TryToShowArrowTutorial() {
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    const VQStaticTaskInfoData* task = OrderAppLookup::CurrentTask();
    using Task = VQTaskType::VQTask;
    // The task must ask for an indicator and name this very staff member. For a temporary hire the
    // hand is wanted only while the free hire count is still 0; training tasks get no hand here.
    const bool wanted = city && task && task->ShowIndicator && task->TargetStaffType == _staffType &&
                        (task->TaskType == Task::Task_HireStaffPermanantly ||
                         (task->TaskType == Task::Task_HireStaffTemporarily &&
                          city->Staff().GetTemporaryHireFreeCount(_staffType) == 0));
    // A redraw keeps a hand that still points the way and takes away one whose task is done.
    if (!wanted) {
        _ClearHand();
        return;
    }
    // Without this test every redraw would request another hand. One that exists but is inactive
    // does not count, and a new one is requested.
    if (const VQPfUIHandClick* shown = _handClick.Get(); shown && shown->gameObject()->activeSelf()) return;
    // Without a dedicated anchor the hand is attached to the card itself.
    eng::Transform* anchor = _parentArrowTutorial ? _parentArrowTutorial.Get() : transform();
    auto* hand = OrderAppLookup::Popup<VQPfUIHandClick>(VQObjectPoolItemType::VQPfUIHandClick, anchor);
    if (!hand) return;
    hand->transform()->SetLocalRotation(eng::Math::Identity());
    hand->StartHandClick(anchor);
    _handClick = hand;
}

// Can be called with no hand present. The member is emptied before the hand is destroyed, so the
// card does not refer to it during or after its removal.
void VQPfUIOrderAppPageStaffItem::_ClearHand() {
    VQPfUIHandClick* hand = _handClick.Get();
    _handClick = nullptr;
    if (hand) hand->DestroySelf(0, 0);
}

}  // namespace cafe
