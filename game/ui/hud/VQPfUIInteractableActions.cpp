/*
 * Builds the action menu from a list of actions and reports clicks with the action and its
 * parameter. Showing parks the previous buttons, then takes parked ones or copies the template for
 * the new list. Hiding only disables the buttons and folds the menu; they stay in the current list
 * until the next show parks them. A tutorial hand can point at one shown button and is dropped
 * whenever the menu is shown or hidden.
 */
#include "game/ui/hud/VQPfUIInteractableActions.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"

namespace cafe {

// Without the pivot and both roots the menu stays not ready, and showing and hiding then do
// nothing. The template is switched off so that only its copies are seen.
void VQPfUIInteractableActions::Awake() {
    if (!_pivot || !_rootPool || !_rootMenu) return;
    _rootMenu->SetLocalScale(_scaleDown);
    if (VQPfUISimpleContinuousButton* prefab = _prefabButton.Get()) prefab->gameObject()->SetActive(false);
    _ready = true;
}

void VQPfUIInteractableActions::OnDestroy() {
    if (eng::RectTransform* menu = _rootMenu.Get()) eng::Tweens::Kill(menu);
}

VQPfUISimpleContinuousButton* VQPfUIInteractableActions::_TakeButton() {
    if (!_poolButtons.empty()) {
        eng::Ref<VQPfUISimpleContinuousButton> idle = _poolButtons.front();
        _poolButtons.erase(_poolButtons.begin());
        // A parked button may have been destroyed since; its entry is then dropped and a fresh
        // copy is made instead.
        if (idle) return idle.Get();
    }
    VQPfUISimpleContinuousButton* prefab = _prefabButton.Get();
    if (!prefab) return nullptr;
    eng::GameObject* copy = eng::Instantiate(prefab->gameObject(), _rootMenu.Get());
    auto* button = copy ? copy->GetComponent<VQPfUISimpleContinuousButton>() : nullptr;
    if (button) ++_createdButtons;
    return button;
}

// Clears the click handler so that a parked button no longer reports to the menu, and resets its
// scale for the next use.
void VQPfUIInteractableActions::_ReturnButton(VQPfUISimpleContinuousButton* button) {
    button->transform()->SetParent(_rootPool.Get(), false);
    button->OnButtonClicked.Clear();
    button->gameObject()->SetActive(false);
    button->transform()->SetLocalScale(eng::Vector3{1});
    _poolButtons.emplace_back(button);
}

void VQPfUIInteractableActions::ShowInteractableButtons(const ActionEntries& actions,
                                                        bool withEffect) {
    if (!_ready) return;
    _TryToClearHand();
    for (auto& shown : _currentButtons)
        if (VQPfUISimpleContinuousButton* b = shown.Get()) _ReturnButton(b);
    _currentButtons.clear();
    _currentParameters.clear();
    eng::RectTransform* menu = _rootMenu.Get();
    // A hide tween still running would switch the menu off on completion, right after it was
    // filled again.
    eng::Tweens::Kill(menu);
    // An empty list ends here with the old buttons parked; the menu's own scale and active state
    // are left alone.
    if (actions.empty()) return;

    VQLocaleHandler* locale = VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance() : nullptr;
    for (const auto& [action, parameter] : actions) {
        VQPfUISimpleContinuousButton* button = _TakeButton();
        if (!button) break;
        button->OnButtonClicked =
            [self = eng::Ref<VQPfUIInteractableActions>(this)](VQPfUISimpleContinuousButton* b) {
                if (auto* m = self.Get()) m->_OnButtonClick(b);
            };
        button->gameObject()->SetActive(true);
        button->transform()->SetParent(menu, false);
        button->transform()->SetLocalScale(eng::Vector3{1});
        // The action travels on the button itself: _OnButtonClick reads it back, and the tutorial
        // hand finds its target by it.
        button->CustomDataInt = int(action);
        button->CustomData = nullptr;
        // Placing items repeats while held; its own click sound would then rattle.
        const bool repeat = action == VQInteractionType::BoxPlaceItem;
        button->SetEnableContinuousClick(repeat);
        button->SetPlayDefaultClickSfx(!repeat);
        // Needed for reused buttons, which HideInteractableButtons has disabled.
        button->SetEnabled(true);
        std::string title = locale ? locale->GetInteractableActionName(action) : std::string();
        // The recipe name is filled in only when there is a recipe and the text has a place for
        // it: "Accept {0}" becomes "Accept Latte", while a parameter of 0 leaves the text as it
        // is.
        if (locale && action == VQInteractionType::Order_AcceptOrder && parameter != 0 &&
            title.find("{0}") != std::string::npos)
            title =
                eng::Format(title, locale->NameOf(static_cast<VQInteractableType::VQRecipeType>(parameter)));
        button->SetMainTitle(title);
        // Both lists grow together, so an index found in one is valid in the other.
        _currentButtons.emplace_back(button);
        _currentParameters.push_back(parameter);
    }
    menu->gameObject()->SetActive(true);
    if (withEffect)
        eng::Tweens::LocalScale(menu, _scaleUp, kDuration).SetEase(eng::Ease::OutBack);
    else
        menu->SetLocalScale(_scaleUp);
}

void VQPfUIInteractableActions::HideInteractableButtons(bool withEffect) {
    if (!_ready) return;
    _TryToClearHand();
    // The buttons stay visible while the menu folds, so they are disabled at once to take no more
    // clicks.
    for (auto& shown : _currentButtons)
        if (VQPfUISimpleContinuousButton* b = shown.Get()) b->SetEnabled(false);
    eng::RectTransform* menu = _rootMenu.Get();
    eng::Tweens::Kill(menu);
    if (withEffect) {
        eng::Ref<eng::RectTransform> ref(menu);
        eng::Tweens::LocalScale(menu, _scaleDown, kDuration).SetEase(eng::Ease::InBack).OnComplete([ref] {
            if (eng::RectTransform* m = ref.Get()) m->gameObject()->SetActive(false);
        });
    } else {
        menu->SetLocalScale(_scaleDown);
        menu->gameObject()->SetActive(false);
    }
}

// The parameter is found by the button's position in the current list and stays 0 if the button is
// no longer there.
void VQPfUIInteractableActions::_OnButtonClick(VQPfUISimpleContinuousButton* button) {
    int32_t parameter = 0;
    for (size_t i = 0; i < _currentButtons.size(); ++i)
        if (_currentButtons[i].Get() == button) parameter = _currentParameters[i];
    _onInvokeInteractionType(button, static_cast<VQInteractionType>(button->CustomDataInt), parameter);
}

// The old hand goes first, so a false result means that no hand is shown. It fails when no shown
// button has the action or the pool gives no hand.
bool VQPfUIInteractableActions::ShowTutorialForActionMenu(VQInteractionType action) {
    _TryToClearHand();
    VQPfUISimpleContinuousButton* target = nullptr;
    for (auto& shown : _currentButtons)
        if (VQPfUISimpleContinuousButton* b = shown.Get(); b && b->CustomDataInt == int(action)) {
            target = b;
            break;
        }
    if (!target || !_pivot || !Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return false;
    auto* hand = Managers::Instance()->ObjectPool()->PopupObject<VQPfUIHandClick>(
        VQObjectPoolItemType::VQPfUIHandClick, _pivot.Get());
    if (!hand) return false;
    hand->transform()->SetLocalRotation(eng::Quaternion(1, 0, 0, 0));
    _hand = hand;
    _currentHandActionMenu = action;
    hand->StartHandClick(target->GetCenterPoint());
    return true;
}

void VQPfUIInteractableActions::ShowTutorialHandClick(bool show) {
    if (VQPfUIHandClick* hand = _hand.Get()) hand->ShowObject(show, false);
}

// Forgetting the hand along with its action keeps ShowTutorialHandClick from touching one that has
// gone back.
void VQPfUIInteractableActions::_TryToClearHand() {
    if (VQPfUIHandClick* hand = _hand.Get()) hand->DestroySelf(0, 0);
    _hand = nullptr;
    _currentHandActionMenu = VQInteractionType::None;
}

}  // namespace cafe
