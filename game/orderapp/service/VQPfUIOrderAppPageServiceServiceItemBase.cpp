/*
 * Draws one service card and forwards its tap to whoever set the callback. The service type is
 * fixed per card and must not be None, or the card neither binds nor draws. Drawing first decides
 * between locked and unlocked by cafe level, and only an unlocked card goes on to choose between
 * purchased and priced. A tutorial hand may be placed on the card; a tap removes it before the
 * callback runs.
 */
#include "game/orderapp/service/VQPfUIOrderAppPageServiceServiceItemBase.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataOrderAppService.h"
#include "game/data/vocabulary/VQTaskType.h"
#include "game/orderapp/shell/OrderAppLookup.h"

namespace cafe {

// If a required reference is unset, the button is not wired, _bound stays false and the _MyAwake
// hook is not called.
void VQPfUIOrderAppPageServiceServiceItemBase::Awake() {
    if (_orderAppServiceType == VQOrderAppServiceType::None || !_pivot || !_iconOrderService || !_textServiceName ||
        !_rootLocked || !_rootUnlocked || !_rootPurchased || !_rootNotPurchased || !_textUnlockCondition ||
        !_textEnergyPrice || !_textDescription || !_button)
        return;
    eng::Ref<VQPfUIOrderAppPageServiceServiceItemBase> self(this);
    _button->OnButtonClicked = [self](VQPfUISimpleButton*) {
        VQPfUIOrderAppPageServiceServiceItemBase* card = self.Get();
        if (!card) return;
        // The hand is cleared first because the callback may redraw the card or change the current
        // task.
        card->_ClearHand();
        card->OnButtonClicked(card);
    };
    // Set before the hook, so code in _MyAwake already finds the card bound.
    _bound = true;
    _MyAwake();
}

// The card is drawn before the _MyStart hook, so the hook works on a filled card.
void VQPfUIOrderAppPageServiceServiceItemBase::Start() {
    _UpdateUI();
    _MyStart();
}

void VQPfUIOrderAppPageServiceServiceItemBase::ShowItem(bool show) {
    if (eng::Transform* pivot = _pivot.Get()) pivot->gameObject()->SetActive(show);
}

// The page places its purchase feedback here; without a centre marker the card's own position is
// used.
eng::Vector3 VQPfUIOrderAppPageServiceServiceItemBase::GetCenterPosition() const {
    if (const eng::RectTransform* c = _posCenter.Get()) return c->position();
    return transform()->position();
}

// Returns without touching the card if the service type is None, or if a manager, the city or the
// service table is absent.
void VQPfUIOrderAppPageServiceServiceItemBase::_UpdateUI() {
    ArchiveCityDataWrapper* city = OrderAppLookup::City();
    if (_orderAppServiceType == VQOrderAppServiceType::None || !VQLocaleHandler::HasInstance() ||
        !VQStaticData::HasInstance() || !Managers::HasInstance() || !city)
        return;
    const VQStaticDataOrderAppService* table = VQStaticData::Instance()->OrderAppService();
    if (!table) return;
    const VQLocaleHandler* locale = VQLocaleHandler::Instance();
    if (eng::Text* t = _textServiceName.Get()) t->SetText(locale->NameOfOrderAppService(_orderAppServiceType));
    if (eng::Image* icon = _iconOrderService.Get())
        icon->SetSprite(eng::Sprite::Load(table->IconOfService(_orderAppServiceType)));
    if (eng::Text* t = _textDescription.Get()) t->SetText(locale->DescriptionOfOrderAppService(_orderAppServiceType));

    const int unlockLevel = table->UnlockCafeLevelOf(_orderAppServiceType);
    // The unlock level itself counts as reached: with unlock level 4, a cafe at 3 is locked and
    // one at 4 is not.
    const bool locked = city->GlobalData().CafeLevel_GetCurrentLevel() < unlockLevel;
    if (eng::Transform* t = _rootLocked.Get()) t->gameObject()->SetActive(locked);
    if (eng::Transform* t = _rootUnlocked.Get()) t->gameObject()->SetActive(!locked);
    if (locked) {
        const std::string pattern = locale->GetLocalizedString("TextRequireCafeLevelFormat");
        // The level is put in place of {0}; a localized text without that mark leaves the
        // condition blank instead of showing a sentence with no number.
        if (eng::Text* t = _textUnlockCondition.Get())
            t->SetText(pattern.find("{0}") != std::string::npos ? eng::Format(pattern, {unlockLevel}) : "");
        // A locked card needs neither price nor purchased state, so those objects keep their last
        // setting under the hidden unlocked root.
        return;
    }
    // Only expansion packs can be owned. Other services, such as the box clean-up, can be bought
    // again and so keep showing a price.
    const bool owned = DescriptorElement::IsOrderAppServiceExpansionPack(_orderAppServiceType) &&
                       city->ExpansionPack().IsExpansionPackPurchased(_orderAppServiceType);
    if (eng::Transform* t = _rootNotPurchased.Get()) t->gameObject()->SetActive(!owned);
    if (eng::Transform* t = _rootPurchased.Get()) t->gameObject()->SetActive(owned);
    if (!owned) {
        if (eng::Text* t = _textEnergyPrice.Get()) t->SetText(std::to_string(_CalculateEnergyPrice()));
    }
}

// Acts only if the current task wants an indicator, is about unlocking a service pack and targets
// this card's own service.
void VQPfUIOrderAppPageServiceServiceItemBase::_TryToShowArrowTutorial() {
    const VQStaticTaskInfoData* task = OrderAppLookup::CurrentTask();
    if (!task || !task->ShowIndicator || task->TaskType != VQTaskType::VQTask::Task_UnlockServicePack ||
        task->TargetOrderAppServiceType != _orderAppServiceType)
        return;
    // Removes an earlier hand first, so repeated calls do not stack several on one card.
    _ClearHand();
    eng::Transform* anchor = _parentTutorialArrowIndicator.Get();
    if (!anchor) return;
    auto* hand = OrderAppLookup::Popup<VQPfUIHandClick>(VQObjectPoolItemType::VQPfUIHandClick, anchor);
    if (!hand) return;
    hand->transform()->SetLocalRotation(eng::Math::Identity());
    hand->StartHandClick(anchor);
    // Kept so that a tap or the next call can remove this hand.
    _handClick = hand;
}

// The reference is emptied before the hand is destroyed, so the card no longer points to it while
// DestroySelf runs; a second call finds null and does nothing.
void VQPfUIOrderAppPageServiceServiceItemBase::_ClearHand() {
    VQPfUIHandClick* hand = _handClick.Get();
    _handClick = nullptr;
    if (hand) hand->DestroySelf(0, 0);
}

}  // namespace cafe
