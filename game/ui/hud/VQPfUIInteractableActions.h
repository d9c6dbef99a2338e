#pragma once
// The player's action menu: a column of buttons, one per action the player can take on what is
// aimed at or held. Buttons are copies of a hidden template and are parked for reuse, so the
// menu only ever creates as many as it has shown at once.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/links/IVQPfUIInteractableActions.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/ui/widgets/VQPfUIHandClick.h"
#include "game/ui/widgets/VQPfUISimpleContinuousButton.h"

namespace cafe {

class VQPfUIInteractableActions : public eng::Component, public IVQPfUIInteractableActions {
    ENG_DESIGNER_ACCESS;

public:
    using VQInteractionType = VQInteractableType::VQInteractionType;
    // An action and its parameter: the desk type, the ordered recipe, or 0. The interface's own
    // type, so the player's calls through the interface reach this bar.
    using ActionEntry = IVQPfUIInteractableActions::ActionEntry;
    static constexpr float kDuration = 0.35f;

    InvokeCallback& OnInvokeInteractionType() override { return _onInvokeInteractionType; }

    void ShowInteractableButtons(const ActionEntries& actions, bool withEffect) override;
    void HideInteractableButtons(bool withEffect) override;
    bool ShowTutorialForActionMenu(VQInteractionType action) override;
    VQInteractionType GetCurrentActionMenuForTutorialHand() const override {
        return _hand ? _currentHandActionMenu : VQInteractionType::None;
    }
    void TryToClearTutorialForActionMenu() override { _TryToClearHand(); }
    void ShowTutorialHandClick(bool show) override;

    const std::vector<eng::Ref<VQPfUISimpleContinuousButton>>& CurrentButtons() const {
        return _currentButtons;
    }
    size_t IdleButtonCount() const { return _poolButtons.size(); }
    // Buttons made from the template so far.
    int CreatedButtonCount() const { return _createdButtons; }
    VQPfUIHandClick* Hand() const { return _hand.Get(); }
    eng::RectTransform* RootMenu() const { return _rootMenu.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    VQPfUISimpleContinuousButton* _TakeButton();
    void _ReturnButton(VQPfUISimpleContinuousButton* button);
    void _OnButtonClick(VQPfUISimpleContinuousButton* button);
    void _TryToClearHand();

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::RectTransform> _rootPool;
    eng::Ref<eng::RectTransform> _rootMenu;
    eng::Ref<VQPfUISimpleContinuousButton> _prefabButton;
    InvokeCallback _onInvokeInteractionType;
    std::vector<eng::Ref<VQPfUISimpleContinuousButton>> _poolButtons;
    std::vector<eng::Ref<VQPfUISimpleContinuousButton>> _currentButtons;
    // The parameter of each shown button, in the same order.
    std::vector<int32_t> _currentParameters;
    eng::Vector3 _scaleUp{1, 1, 1};
    eng::Vector3 _scaleDown{1, 0, 1};
    eng::Ref<VQPfUIHandClick> _hand;
    VQInteractionType _currentHandActionMenu = VQInteractionType::None;
    int _createdButtons = 0;
    bool _ready = false;
};

}  // namespace cafe
