#pragma once
// One staff member's card on a staff list page and in the hire dialog: identity, and one of three
// views (locked with the conditions still missing, not hired with the hire offers, hired with the
// level, speed and training), plus a barista's work place.
#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/orderapp/widgets/VQPfUIDotImageLevelProgress.h"
#include "game/ui/links/IVQPfUIOrderAppPageStaffItem.h"
#include "game/ui/widgets/VQPfUIHandClick.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class ArchiveCityDataWrapper;

class VQPfUIOrderAppPageStaffItem : public eng::Component, public IVQPfUIOrderAppPageStaffItem {
    ENG_DESIGNER_ACCESS;

public:
    using VQItemPurchaseMethod = DescriptorElement::VQItemPurchaseMethod;

    eng::Callback<VQPfUIOrderAppPageStaffItem*> OnButtonChangeWorkPlace;

    VQStaffType StaffType() const override { return _staffType; }
    void SetStaffType(VQStaffType staff) override;
    // Redraws, and points the hand at the card while a hire task for its staff is current: the
    // phone may have been opened before the task came up, so the hand cannot wait for a new card.
    void RefreshUI() override {
        _UpdateUI();
        _TryToShowArrowTutorial();
    }
    void InitializeOnce() {}
    eng::Vector3 GetCenterPosition() const;
    eng::Callback<IVQPfUIOrderAppPageStaffItem*>& OnButtonHirePermanantly() override {
        return _onButtonHirePermanantly;
    }
    eng::Callback<IVQPfUIOrderAppPageStaffItem*, VQItemPurchaseMethod>& OnButtonHireTemporarily() override {
        return _onButtonHireTemporarily;
    }
    eng::Callback<IVQPfUIOrderAppPageStaffItem*>& OnButtonUpgrade() override { return _onButtonUpgrade; }

    bool IsBound() const { return _bound; }
    VQPfUIHandClick* HintHand() const { return _handClick.Get(); }

    // Hired (for good or for a running spell), or every condition of hiring met: cafe level,
    // section, staff pack and, for a barista, a counter without one.
    static bool IsUnlocked(VQStaffType staff, ArchiveCityDataWrapper& city);
    // The conditions of hiring as rich text, each green when met and red when not.
    static std::string UnlockConditionText(VQStaffType staff, ArchiveCityDataWrapper& city);

protected:
    void Awake() override;
    void Start() override { _UpdateUI(); }
    void OnDisable() override { _ClearHand(); }

private:
    void _UpdateUI();
    void _UpdateLocked(ArchiveCityDataWrapper& city);
    void _UpdatePurchased(ArchiveCityDataWrapper& city);
    void _UpdateNotPurchased(ArchiveCityDataWrapper& city);
    void _UpdateWorkPlace(ArchiveCityDataWrapper& city);
    void _TryToShowArrowTutorial();
    void _ClearHand();
    void _OnButtonForLocked();
    void _Wire(VQPfUISimpleButton* button, void (VQPfUIOrderAppPageStaffItem::*handler)());
    void _PressHirePermanantly();
    void _PressHireByAD();
    void _PressHireByEnergy();
    void _PressHireForFree();
    void _PressUpgrade();
    void _PressChangeWorkPlace();

    // Identity.
    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::RectTransform> _posCenter;
    eng::Ref<eng::Text> _textStaffRole;
    eng::Ref<eng::Text> _textStaffName;
    eng::Ref<eng::Text> _textStaffDescription;
    eng::Ref<eng::Image> _iconStaff;
    // Locked view.
    eng::Ref<eng::Transform> _rootLocked;
    eng::Ref<eng::Text> _textUnlockCondition;
    eng::Ref<VQPfUISimpleButton> _btnForLocked;
    // Not hired for good.
    eng::Ref<eng::Transform> _rootNotPurchased;
    eng::Ref<eng::Text> _textPermanantHiringCost;
    eng::Ref<eng::Text> _textTemopraryHiringCost;
    eng::Ref<eng::Text> _textPartTimeWorking;
    eng::Ref<eng::Text> _textFullTimeWorking;
    eng::Ref<VQPfUISimpleButton> _btnHirePermanantly;
    eng::Ref<eng::Transform> _rootButtonHireTemporiry;
    eng::Ref<VQPfUISimpleButton> _btnHireTemporarilyByAD;
    eng::Ref<VQPfUISimpleButton> _btnHireTemporarilyByEnergy;
    eng::Ref<VQPfUISimpleButton> _btnHireForFree;
    // Hired for good.
    eng::Ref<eng::Transform> _rootPurchased;
    eng::Ref<eng::Text> _textStaffLevel;
    eng::Ref<VQPfUIDotImageLevelProgress> _levelProgress;
    eng::Ref<eng::Text> _textCurrentSpeed;
    eng::Ref<eng::Text> _textAdditionalSpeedOnUpgrade;
    eng::Ref<eng::Text> _textUpgradeCost;
    eng::Ref<VQPfUISimpleButton> _btnUpgrade;
    // A barista's work place.
    eng::Ref<eng::Transform> _rootWorkPlace;
    eng::Ref<eng::Text> _textWorkPlace;
    eng::Ref<VQPfUISimpleButton> _btnChangeWorkPlace;
    eng::Ref<eng::Transform> _parentArrowTutorial;

    VQStaffType _staffType = VQStaffType::None;
    eng::Ref<VQPfUIHandClick> _handClick;
    eng::Callback<IVQPfUIOrderAppPageStaffItem*> _onButtonHirePermanantly;
    eng::Callback<IVQPfUIOrderAppPageStaffItem*, VQItemPurchaseMethod> _onButtonHireTemporarily;
    eng::Callback<IVQPfUIOrderAppPageStaffItem*> _onButtonUpgrade;
    bool _bound = false;
};

}  // namespace cafe
