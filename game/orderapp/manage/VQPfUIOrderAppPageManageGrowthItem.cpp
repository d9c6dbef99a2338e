/*
 * Draws one section card from the static section table and passes its buy tap on to whoever set
 * OnButtonPurchaseSection. Awake must find the required parts before anything is drawn; until then
 * _alive stays false and _UpdateUI returns early. SetItemType then gives the card its section,
 * redraws it and decides whether the pointing hand belongs on it. At most one hand is tracked, and
 * it is removed when the card is reassigned, tapped or disabled.
 */
#include "game/orderapp/manage/VQPfUIOrderAppPageManageGrowthItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/SpriteManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/vocabulary/VQTaskType.h"
#include "game/orderapp/shell/OrderAppLookup.h"

namespace cafe {

namespace {

void SetActive(const eng::Ref<eng::Transform>& t, bool on) {
    if (eng::Transform* p = t.Get()) p->gameObject()->SetActive(on);
}

// An empty vector counts as unbound, so a card needs at least one name text and one condition text
// to come alive.
bool AllSet(const std::vector<eng::Ref<eng::Text>>& texts) {
    if (texts.empty()) return false;
    for (const auto& t : texts)
        if (!t) return false;
    return true;
}

std::string Green(const std::string& text) {
    return "<#00ff00>" + text + "</color>";
}

}  // namespace

void VQPfUIOrderAppPageManageGrowthItem::Awake() {
    if (!_pivot || !_rootNormalSection || !_rootSpecialSection || !_rootSpecialEffect || !_textSpecialEffect ||
        !_imageNewServiceIcon || !AllSet(_textSectionNames) || !AllSet(_textUnlockConditions) || !_textUnlockPrice ||
        !_rootLocked || !_rootOwned || !_rootNotOwned || !_btnBuy)
        return;
    // Reached only with every part tested above in place, which is why _UpdateUI can use those
    // parts without testing them again.
    _alive = true;
    eng::Ref<VQPfUIOrderAppPageManageGrowthItem> self(this);
    _btnBuy->OnButtonClicked = [self](VQPfUISimpleButton*) {
        if (auto* card = self.Get()) card->_OnButtonBuy();
    };
}

// Draws the card again for a level set before Awake, when _UpdateUI still returned early.
void VQPfUIOrderAppPageManageGrowthItem::Start() {
    _UpdateUI();
}

void VQPfUIOrderAppPageManageGrowthItem::OnDisable() {
    _RemoveHand();
}

// The level is stored first because both the drawing and the hand depend on it.
void VQPfUIOrderAppPageManageGrowthItem::SetItemType(int sectionLevel) {
    _sectionLevel = sectionLevel;
    _UpdateUI();
    _TryToShowArrowTutorial();
}

void VQPfUIOrderAppPageManageGrowthItem::ShowItem(bool show) {
    if (eng::Transform* pivot = _pivot.Get()) pivot->gameObject()->SetActive(show);
}

eng::Vector3 VQPfUIOrderAppPageManageGrowthItem::GetCenterPosition() const {
    if (const eng::RectTransform* center = _posCenter.Get()) return center->position();
    return transform()->position();
}

void VQPfUIOrderAppPageManageGrowthItem::_UpdateUI() {
    if (!_alive || _sectionLevel == 0 || !Managers::HasInstance() || !OrderAppLookup::City() ||
        !VQStaticData::HasInstance())
        return;
    const VQStaticDataCafeSection* sections = VQStaticData::Instance()->CafeSection();
    if (!sections) return;
    // The kind of interactable this section unlocks picks the look: a cashier desk shows the
    // special root, anything else the normal one.
    const bool brings =
        VQInteractableType::IsInteractableKindCashierDesk(sections->GetUnlockCashierDeskOf(_sectionLevel));
    SetActive(_rootNormalSection, !brings);
    SetActive(_rootSpecialSection, brings);
    if (brings) {
        if (SpriteManager* sprites = Managers::Instance()->Sprites())
            _imageNewServiceIcon->SetSprite(sprites->IconNewCashierDesk.Get());
        // Owned, so the new desk is already in the cafe.
        SetActive(_rootSpecialEffect, false);
    }

    const VQLocaleHandler* locale = VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance() : nullptr;
    // Without a locale handler the key itself is shown, and the section name falls back to its
    // number.
    auto term = [locale](const char* key) { return locale ? locale->GetLocalizedString(key) : std::string(key); };
    const std::string name = locale ? locale->NameOfCafeSection(_sectionLevel) : std::to_string(_sectionLevel);
    for (const auto& t : _textSectionNames) t->SetText(name);
    std::string condition = term("TextUNLOCK") + ": " +
                            Green(term("TextCafeLevel") + " " + std::to_string(sections->GetUnlockCafeLevelFor(_sectionLevel)));
    // Section 1 has no section before it, so it lists only the cafe level. Section 3 also lists
    // section 2, after a comma.
    if (_sectionLevel > 1)
        condition += ", " + Green(term("TextSECTION") + " " + std::to_string(_sectionLevel - 1));
    for (const auto& t : _textUnlockConditions) t->SetText(condition);
    _textUnlockPrice->SetText(AfxGlobal::PriceToString(sections->GetUnlockPrice(_sectionLevel), false, true, true));
    SetActive(_rootOwned, true);
    SetActive(_rootLocked, false);
    SetActive(_rootNotOwned, false);
}

void VQPfUIOrderAppPageManageGrowthItem::_OnButtonBuy() {
    _RemoveHand();
    OnButtonPurchaseSection(this);
}

// The old hand goes first, since a reused card may have held one for another section. Only section
// 1 can get a new one, and only while the current task is to expand the cafe and asks for an
// indicator.
void VQPfUIOrderAppPageManageGrowthItem::_TryToShowArrowTutorial() {
    _RemoveHand();
    if (!_alive || _sectionLevel != 1) return;
    const VQStaticTaskInfoData* task = OrderAppLookup::CurrentTask();
    if (!task || !task->ShowIndicator || task->TaskType != VQTaskType::VQTask::Task_ExpandCafe) return;
    eng::Transform* anchor = _parentArrowTutorial.Get();
    // The designer's anchor wins; without it the hand points at the centre of the buy button.
    if (!anchor) anchor = _btnBuy ? _btnBuy->GetCenterPoint() : transform();
    auto* hand = OrderAppLookup::Popup<VQPfUIHandClick>(VQObjectPoolItemType::VQPfUIHandClick, anchor);
    if (!hand) return;
    hand->StartHandClick(anchor);
    _handClick = hand;
}

void VQPfUIOrderAppPageManageGrowthItem::_RemoveHand() {
    if (VQPfUIHandClick* hand = _handClick.Get()) hand->DestroySelf(0, 0);
    _handClick = nullptr;
}

}  // namespace cafe
