#pragma once
// One recipe licence card: icon, name, the ingredient list over two lines and the licence price
// (a free or a priced face). Every licence counts as acquired, so the card shows that state.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/ui/widgets/VQPfUIHandClick.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIOrderAppPageManageRecipeItem : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQRecipeType = VQInteractableType::VQRecipeType;
    // Text units the first ingredient line takes before the rest goes to the second.
    static constexpr size_t kIngredientLineLimit = 12;

    eng::Callback<VQPfUIOrderAppPageManageRecipeItem*> OnButtonAcquireRecipe;

    void SetItemType(VQRecipeType recipe);
    void RefreshUI() { _UpdateUI(); }
    void ShowItem(bool show);
    eng::Vector3 GetCenterPosition() const;
    VQRecipeType RecipeType() const { return _recipeType; }
    bool IsBound() const { return _alive; }
    VQPfUISimpleButton* AcquireButton() const { return _btnAcquire.Get(); }
    VQPfUISimpleButton* AcquireForFreeButton() const { return _btnAcquireForFree.Get(); }
    VQPfUISimpleButton* LockedButton() const { return _btnForLocked.Get(); }

    // Splits a delimited list in two lines: pieces (each keeping its "," or " ") fill the first
    // line up to `limit` units, the first piece always; once one piece moves on, the rest follow.
    static std::pair<std::string, std::string> _SplitStrings(std::string_view text, size_t limit);
    // The index of the next "," or " " at or after `from`; the last index when there is none.
    static size_t _FindNextSplitIndex(std::string_view text, size_t from);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void _UpdateUI();
    void _OnButtonAcquire();
    void _OnButtonForLocked();
    void _RemoveHand();

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::RectTransform> _posCenter;
    eng::Ref<eng::Image> _iconRecipe;
    eng::Ref<eng::Transform> _rootLocked;
    eng::Ref<eng::Text> _textUnlockCondition;
    eng::Ref<eng::Transform> _rootUnlocked;
    eng::Ref<eng::Text> _textRecipeName;
    eng::Ref<eng::Text> _textIngredient;
    eng::Ref<eng::Text> _textIngredientExtended;
    eng::Ref<eng::Text> _textRecipeAcquirePrice;
    eng::Ref<eng::Transform> _rootAcquired;
    eng::Ref<eng::Transform> _rootNotAcquired;
    eng::Ref<VQPfUISimpleButton> _btnAcquire;
    eng::Ref<VQPfUISimpleButton> _btnAcquireForFree;
    eng::Ref<VQPfUISimpleButton> _btnForLocked;
    eng::Ref<eng::Transform> _parentArrowTutorial;
    VQRecipeType _recipeType = VQRecipeType::None;
    eng::Ref<VQPfUIHandClick> _handClick;
    bool _alive = false;
};

}  // namespace cafe
