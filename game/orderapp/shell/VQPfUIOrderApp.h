#pragma once
// The in-game phone (item 40109): the root page of the order app. It shows money and energy,
// slides up when opened and down when closed, relays every city-change event of its pages to the
// director and itself switches the main tab and floats the money and energy change texts.
#include <functional>

#include "engine/events/EventBus.h"
#include "game/director/links/IVQPfUIOrderApp.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"
#include "game/ui/widgets/VQPfUIMoney.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIOrderApp : public VQPfUIOrderAppPageBase, public IVQPfUIOrderApp {
    ENG_DESIGNER_ACCESS;

public:
    using VQTabMenuItemType = VQPfUIOrderAppPageBase::VQTabMenuItemType;
    static constexpr float kSlideDuration = 0.4f;
    static constexpr float kChangeTextOffset = 8.f;

    eng::Callback<>& OnEventAppClosing() override { return _onEventAppClosing; }
    CityChangedCallback& OnEventCityChanged() override { return _onEventCityChanged; }
    VQPfUIOrderAppPageBase* SetActiveTabMenu(VQTabMenuItemType mainTab) override {
        return VQPfUIOrderAppPageBase::SetActiveTabMenu(mainTab);
    }
    void SetActiveTabMenu(VQTabMenuItemType mainTab, VQTabMenuItemType subTab) override {
        VQPfUIOrderAppPageBase::SetActiveTabMenu(mainTab, subTab);
    }
    void ShowDialog(std::function<void(IVQPfUIOrderApp*)> onExit) override;
    void HideDialog();
    bool IsShowing() const override { return _isShowing; }
    VQPfUIMoney* UIMoney() const { return _uiMoney.Get(); }
    VQPfUIMoney* UIEnergy() const { return _uiEnergy.Get(); }
    VQPfUISimpleButton* ExitButton() const { return _btnExit.Get(); }
    eng::RectTransform* MovePivot() const { return _pivotMove.Get(); }
    eng::Vector3 RestPosition() const { return _pivotMoveOrigianlLocalPos; }

    void Cleanup() override;
    void DestroySelf(float delay, float durationEffect) override;
    // First-time hint at the exit button; nothing in the game calls it.
    void _TryToShowTutorialForExit();

protected:
    void _MyAwake() override;
    void _MyStart() override;
    void _MyOnEnable() override;
    void _MyOnDisable() override;
    void _OnEventForceAppClose(VQPfUIOrderAppPageBase* page) override;
    void _OnEventCityChanged(VQPfUIOrderAppPageBase* page, VQCityChangeEventType type, const Param& param1,
                             const Param& param2, const Param& param3) override;
    VQTabMenuItemType _TutorialArrow_GetTabToShow(const VQStaticTaskInfoData& task) override;

private:
    void _OnButtonExit(VQPfUISimpleButton* button);
    void _UpdateUIMoney(bool withEffect);
    void _UpdateUIEnergy(bool withEffect);
    void _TryToShowMoneyEarningEffect(float money);
    void _TryToShowEnergyEarningEffect(int energy);
    // The floating change text at a UI position.
    static void _ShowChangeText(const std::string& text, eng::Color color, eng::Vector3 position, bool moveDown);
    // Tells the director of every page now shown below the root, once the app is visible.
    void _AnnounceShownPages();

    eng::Ref<VQPfUIMoney> _uiMoney;
    eng::Ref<VQPfUIMoney> _uiEnergy;
    eng::Ref<VQPfUISimpleButton> _btnExit;
    std::function<void(IVQPfUIOrderApp*)> _onExit;
    eng::Vector3 _mainUIHidePosition{0, -1080, 0};
    bool _isShowing = false;
    eng::Callback<> _onEventAppClosing;
    CityChangedCallback _onEventCityChanged;
    eng::EventBus::ListenerId _listenMoney = 0;
    eng::EventBus::ListenerId _listenEnergy = 0;
};

}  // namespace cafe
