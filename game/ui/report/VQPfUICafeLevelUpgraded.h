/*
 * Presents a new cafe level and what it unlocks. CollectUnlocks is static and needs only the
 * tables and a level, so the list of records can be built without a screen. ShowDialogBox takes
 * the level, the reward and the exit callback for one showing. The level, the reward and the
 * records are kept as members that the read-only getters expose, and _ProvideRow answers the list
 * view's request for a row by its index.
 */
#pragma once
// The cafe level-up screen (40117): confetti and a fanfare, the new level, the reward money the
// director has already credited, and a recycling list of everything that opens at exactly this
// level. OK calls the director back; the screen is then destroyed, never reused.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/director/links/IVQPfUICafeLevelUpgraded.h"
#include "game/ui/dialogs/VQPfUIDialogBase.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

// A forward declaration is enough here, because the tables are only taken by reference.
class VQStaticData;

class VQPfUICafeLevelUpgraded : public VQPfUIDialogBase, public IVQPfUICafeLevelUpgraded {
    ENG_DESIGNER_ACCESS;

public:
    // These numbers are not the display order: the tip box is 6 yet leads the list, and stock is 0
    // yet comes last.
    enum class _VQUnlockItemType : int32_t {
        UnlockInventory = 0,
        UnlockRecipe = 1,
        UnlockCafeSection = 2,
        UnlockCafeService = 3,
        UnlockStaff = 4,
        UnlockExpansionPack = 5,
        UnlockTipBox = 6,
        UnlockSkin = 7,
    };

    // A tagged record: UnlockType tells which of the other fields to read, and the rest keep their
    // defaults. UnlockCafeSection is a plain int whose default is 0, so only the tag tells whether
    // it is meant. A tip box has no field of its own; its tag says it all.
    struct _VQUnlockInfoData {
        _VQUnlockItemType UnlockType = _VQUnlockItemType::UnlockInventory;
        int UnlockCafeSection = 0;
        DescriptorElement::VQCafeServiceType UnlockCafeService = DescriptorElement::VQCafeServiceType::None;
        VQInteractableType::VQType UnlockInventory = VQInteractableType::VQType::None;
        VQInteractableType::VQRecipeType UnlockRecipe = VQInteractableType::VQRecipeType::None;
        DescriptorElement::VQStaffType UnlockStaffType = DescriptorElement::VQStaffType::None;
        DescriptorElement::VQOrderAppServiceType UnlockExpansionPackType =
            DescriptorElement::VQOrderAppServiceType::None;
        DescriptorElement::VQSkinType UnlockSkinType = DescriptorElement::VQSkinType::None;
    };

    // Everything that opens at exactly `level`: tip box, packs, staff, services, skins, sections,
    // then stock, each group in its type order. Recipes are never listed.
    static std::vector<_VQUnlockInfoData> CollectUnlocks(const VQStaticData& tables, int level);

    // The callback receives the interface, so the opener need not know this class.
    void ShowDialogBox(int cafeLevel, float rewardMoney, bool pauseTimer, bool withEffect,
                       std::function<void(IVQPfUICafeLevelUpgraded*)> onExit) override;
    void DestroySelf(float delay, float durationEffect) override;

    // Refers to the member itself, so the reference must not outlive the screen; copy the list to
    // keep it.
    const std::vector<_VQUnlockInfoData>& AllUnlockItems() const { return _allUnlockItems; }
    int CafeLevel() const { return _cafeLevel; }
    float RewardMoney() const { return _rewardMoney; }
    VQPfUISimpleButton* ButtonOK() const { return _btnOK.Get(); }
    eng::RecyclingListView* ListView() const { return _listView.Get(); }
    eng::Text* TextCafeLevel() const { return _textCafeLevel.Get(); }
    eng::Text* TextRewardMoney() const { return _textRewardMoney.Get(); }
    eng::Text* TextNewUnlockItemTitle() const { return _textNewUnlockItemTitle.Get(); }
    eng::GameObject* RootUnlockService() const { return _rootUnlockService.Get(); }
    eng::GameObject* RootNoUnlockService() const { return _rootNoUnlockService.Get(); }

protected:
    void Awake() override;
    void _Cleanup() override;

private:
    void _RebuildUnlockList();
    void _FillTexts();
    eng::GameObject* _ProvideRow(eng::RecyclingListView& view, int index);
    void _OnButtonOK(VQPfUISimpleButton* button);

    eng::Ref<eng::Text> _textCafeLevel;
    eng::Ref<eng::Text> _textRewardMoney;
    eng::Ref<VQPfUISimpleButton> _btnOK;
    eng::Ref<eng::GameObject> _rootUnlockService;
    eng::Ref<eng::GameObject> _rootNoUnlockService;
    eng::Ref<eng::Text> _textNewUnlockItemTitle;
    eng::Ref<eng::RecyclingListView> _listView;
    std::string _scrollViewPrefabItemName = "VQPfUILevelUpRewardItem";

    bool _listViewInitialized = false;
    std::function<void(IVQPfUICafeLevelUpgraded*)> _onExit;
    int _cafeLevel = 1;
    float _rewardMoney = 0;
    std::vector<_VQUnlockInfoData> _allUnlockItems;
};

}  // namespace cafe
