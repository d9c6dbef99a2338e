/*
 * Declares a HUD component with two faces: other code drives it through IVQPfUIMenuPlaying, while
 * code that knows the concrete class also reaches the typed panels and the layout groups. Requests
 * come in through the overrides, and button presses go out through callback members that owners
 * reach by reference. Currency values arrive in _OnMoneyChanged and its sibling handlers, and
 * _listeners holds what is needed to end the bus subscriptions. Widget references may be unset, so
 * a pointer from a getter has to be checked before use.
 */
#pragma once
// The root of the in-play HUD: four layout groups holding the currency counters, the settings,
// phone and skin-event buttons, the current-order, day-and-time and next-task panels and the tip
// line. It decides nothing itself: it keeps the groups hidden until the day starts, turns the
// currency events of the global bus into counter updates and floating gain texts, and forwards
// its buttons to the callbacks its owners set.
#include <string>

#include "engine/core/Component.h"
#include "engine/events/EventBus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/flow/ControllerUI.h"
#include "game/core/links/IVQPfUIMenuPlaying.h"
#include "game/ui/hud/VQPfUIButtonSpecialSkinEvent.h"
#include "game/ui/hud/VQPfUICurrentOrder.h"
#include "game/ui/hud/VQPfUIDayAndTime.h"
#include "game/ui/hud/VQPfUIGameTip.h"
#include "game/ui/hud/VQPfUINextTask.h"
#include "game/ui/links/IVQPfUIMoveCount.h"
#include "game/ui/widgets/VQPfUIMoney.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

// Component supplies the Awake, OnEnable and OnDisable hooks, IVQPfUIMenuPlaying is the contract
// for callers, and IControllerGameReceiver is the way the game controller is handed in.
class VQPfUIMenuPlaying : public eng::Component, public IVQPfUIMenuPlaying, public IControllerGameReceiver {
    ENG_DESIGNER_ACCESS;

public:
    // Groups slide this far past their edge to leave the screen.
    static constexpr float kOutDistance = 512;
    static constexpr float kGainTextOffset = 8;

    // IControllerGameReceiver: null is ignored.
    void SetController(ControllerGame* controller) override;
    ControllerGame* Controller() const { return _controller.Get(); }

    // These accessors return a reference to the member itself, so an owner installs its handler by
    // writing to the result. Copying the result into a local variable and changing that would
    // leave the HUD's own callback as it was.
    ButtonCallback& OnButtonLaunchOrderApp() override { return _onButtonLaunchOrderApp; }
    EnergyGuideCallback& OnShowGuideForNotEnoughEnergy() override { return _onShowGuideForNotEnoughEnergy; }
    SkinEventCallback& OnButtonSpecialSkinEvent() override { return _onButtonSpecialSkinEvent; }
    SkinEventCallback& OnButtonSpecialSkinEventTimeComplete() override {
        return _onButtonSpecialSkinEventTimeComplete;
    }
    ButtonCallback& OnButtonAddMoney() override { return _onButtonAddMoney; }
    ButtonCallback& OnButtonAddEnergy() override { return _onButtonAddEnergy; }

    void ShowAllUI(bool show) override;
    // Slides the four groups off screen (true) or back (false) on game time. No caller in the game.
    void ShowUIForSpecialItem(bool show, float duration);

    void GameTip_SetCurrentTip(VQGameTipType::VQTipType tip) override;
    void GameTip_RemoveTip(VQGameTipType::VQTipType tip) override;
    void GameTip_RemoveAllTips() override;

    eng::Vector3 OrderApp_GetButtonPos() const override;
    void SetLevelNumber(int level);
    void MoveCount_SetCount(int currentCount, int totalCount, bool withEffect);
    void MoveCount_SetTitle(const std::string& title);
    // The body is empty, so a call changes nothing in the HUD.
    void RefreshUIForGameMode() {}
    void Cleanup() {}

    // The getters from here to LayoutBottom are not overrides, so a caller needs the concrete
    // class to use them. They return raw pointers that pass on no ownership and are null while the
    // reference is unset.
    VQPfUISimpleButton* ButtonSettings() const { return _btnSettings.Get(); }
    VQPfUICurrentOrder* UICurrentOrder() const { return _uiCurrentOrder.Get(); }
    VQPfUINextTask* UINextTask() const { return _uiNextTask.Get(); }
    VQPfUIDayAndTime* UIDayAndTime() const { return _uiDayAndTime.Get(); }
    VQPfUIGameTip* UIGameTip() const { return _uiGameTip.Get(); }
    eng::Text* LevelLabel() const { return _textLevel.Get(); }
    eng::RectTransform* LayoutLeft() const { return _layoutLeft.Get(); }
    eng::RectTransform* LayoutTop() const { return _layoutTop.Get(); }
    eng::RectTransform* LayoutRight() const { return _layoutRight.Get(); }
    eng::RectTransform* LayoutBottom() const { return _layoutBottom.Get(); }

    // The widgets, typed here and opaque through the interface.
    VQPfUIMoney* UIMoney() const override { return _uiMoney.Get(); }
    // Falls back to the zero vector when no money counter is bound. A caller cannot tell that
    // result from an icon that really sits at the origin.
    eng::Vector3 MoneyIconPosition() const override {
        const VQPfUIMoney* money = _uiMoney.Get();
        return money ? money->GetMoneyIconPosition() : eng::Vector3{0};
    }
    VQPfUIMoney* UIGem() const override { return _uiGem.Get(); }
    VQPfUIMoney* UIEnergy() const override { return _uiEnergy.Get(); }
    VQPfUISimpleButton* ButtonPhoneForOrder() const override { return _btnPhoneForOrder.Get(); }
    VQPfUIButtonSpecialSkinEvent* ButtonSpecialSkinEvent() const override {
        return _btnSpecialSkinEvent.Get();
    }
    // Tells only whether a panel is bound. It stays true while the panel is hidden or has no task
    // to show.
    bool HasNextTask() const override { return static_cast<bool>(_uiNextTask); }
    void NextTask_Show(bool show) override;
    void NextTask_SetCurrentTaskIndex(int taskIndex) override;
    void NextTask_RefreshUI() override;
    // The optional lets the result say that there is no position, which the zero fallback of
    // MoneyIconPosition cannot express.
    std::optional<eng::Vector3> NextTask_GetPosition() const override;
    void OrderApp_ShowButton(bool show) override;
    void CurrentOrder_TryToShowTutorialHandClick() override;
    void SpecialSkinEvent_ShowButton(bool show) override;
    // The start is a UTC time and the length is in seconds, so one hour is passed as 3600.
    void SpecialSkinEvent_SetEventStartTime(eng::DateTime startUtc, double durationSeconds) override;
    bool SpecialSkinEvent_IsVisible() const override;
    void SpecialSkinEvent_SetProgress(float value, bool progressively, bool showScaleEffect) override;
    void SpecialSkinEvent_ShowBadge(bool show) override;
    void DayAndTime_CafeLevel_Refresh(bool showEffect, float additionalExp) override;
    void DayAndTime_CafeLevel_SetFull(bool showEffect, float additionalExp) override;

    // The floating gain texts' words and colours.
    static std::string MoneyGainText(float amount);
    // Takes whole units, where MoneyGainText takes a float. Both are static, so the texts can be
    // built without a HUD instance.
    static std::string EnergyGainText(int amount);

    // This handler and the four after it are public despite the underscore, so code outside the
    // class can call them directly. Money and gems come as floats, energy as an int.
    void _OnMoneyChanged(float value);
    void _OnGemChanged(float value);
    void _OnEnergyChanged(int value);
    void _OnMoneyEarningEffect(float amount);
    void _OnEnergyEarningEffect(int amount);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void _SetUp();
    // Settings has no callback slot among the members below, unlike the order and skin-event
    // buttons. Other code can reach the button itself through ButtonSettings.
    void _OnButtonSetting(VQPfUISimpleButton* button);
    void _OnButtonOrder(VQPfUISimpleButton* button);
    void _OnButtonSpecialSkinEvent(VQPfUIButtonSpecialSkinEvent* button);
    void _OnButtonSpecialSkinEventTimeComplete(VQPfUIButtonSpecialSkinEvent* button);
    void _OnShowGuideForNotEnoughEnergy(DescriptorElement::VQReasonNotEnoughEnergy reason);
    // Has no button parameter, unlike the handlers above, and passes the press straight to the
    // callback exposed by OnButtonAddMoney.
    void _OnButtonAddMoney() { _onButtonAddMoney(); }
    void _OnButtonAddEnergy() { _onButtonAddEnergy(); }
    // One float parameter serves every counter. A whole number such as an energy value stays exact
    // in a float up to 16,777,216.
    void _RefreshCounter(VQPfUIMoney* counter, float value);
    void _ShowGainText(VQPfUIMoney* counter, const std::string& text, bool gain);
    void _AddListeners();
    void _RemoveListeners();

    eng::Ref<eng::RectTransform> _layoutLeft, _layoutTop, _layoutRight, _layoutBottom;
    eng::Ref<VQPfUISimpleButton> _btnSettings;
    eng::Ref<VQPfUISimpleButton> _btnPhoneForOrder;
    eng::Ref<VQPfUIButtonSpecialSkinEvent> _btnSpecialSkinEvent;
    eng::Ref<VQPfUICurrentOrder> _uiCurrentOrder;
    eng::Ref<VQPfUINextTask> _uiNextTask;
    eng::Ref<VQPfUIDayAndTime> _uiDayAndTime;
    eng::Ref<VQPfUIGameTip> _uiGameTip;
    eng::Ref<VQPfUIMoney> _uiMoney, _uiGem, _uiEnergy;
    eng::Ref<eng::Text> _textLevel;
    // Held through its interface, so this header does not depend on the concrete counter widget.
    eng::Ref<IVQPfUIMoveCount> _moveCount;

    eng::Ref<ControllerGame> _controller;
    // Each group has a plain position and an Out twin. With both stored, a slide can aim at a
    // fixed target instead of measuring from wherever the group stands in mid-move.
    eng::Vector3 _layoutOriginalPosLeft{0}, _layoutOriginalPosTop{0}, _layoutOriginalPosRight{0},
        _layoutOriginalPosBottom{0};
    eng::Vector3 _layoutOriginalPosLeftOut{0}, _layoutOriginalPosTopOut{0}, _layoutOriginalPosRightOut{0},
        _layoutOriginalPosBottomOut{0};

    ButtonCallback _onButtonLaunchOrderApp;
    EnergyGuideCallback _onShowGuideForNotEnoughEnergy;
    SkinEventCallback _onButtonSpecialSkinEvent;
    SkinEventCallback _onButtonSpecialSkinEventTimeComplete;
    ButtonCallback _onButtonAddMoney;
    ButtonCallback _onButtonAddEnergy;

    // Pairs the event name with the id of one subscription. The name is a bare pointer, not a
    // copy, so it must point to text that outlives the entry, such as a string literal.
    struct Listener {
        const char* event;
        eng::EventBus::ListenerId id;
    };
    std::vector<Listener> _listeners;
};

}  // namespace cafe
