/*
 * Runs the phone as a whole: it slides in and out, keeps the money and energy displays current and
 * answers the events its pages send up. Two states guard opening and closing: _isShowing, which
 * drops as the slide-out starts, and the active flag of _pivotShow, which lasts until that slide
 * ends. The bus listeners live from enable to disable, and the displays read their values from the
 * archive rather than from the events.
 */
#include "game/orderapp/shell/VQPfUIOrderApp.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/fx/VQPfUIEffectMoneyEarningText.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/vocabulary/VQTaskType.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/director/tutorial/VQPfUITutorialTap.h"
#include "game/orderapp/shell/OrderAppLookup.h"
#include "game/orderapp/shell/OrderAppSlide.h"
#include "game/ui/widgets/VQPfUIMoney.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

using Task = VQTaskType::VQTask;

void VQPfUIOrderApp::_MyAwake() {
    // A missing display or exit button ends the setup here, and the exit button then gets no
    // handler.
    if (!_uiMoney || !_uiEnergy || !_btnExit) return;
    eng::Ref<VQPfUIOrderApp> self(this);
    _btnExit->OnButtonClicked = [self](VQPfUISimpleButton* b) {
        if (VQPfUIOrderApp* app = self.Get()) app->_OnButtonExit(b);
    };
}

void VQPfUIOrderApp::_MyStart() {
    // False fills in the starting value without the earning effect, which is kept for real
    // changes.
    _UpdateUIMoney(false);
    _UpdateUIEnergy(false);
}

void VQPfUIOrderApp::_MyOnEnable() {
    _UpdateUIMoney(false);
    _UpdateUIEnergy(false);
    eng::Ref<VQPfUIOrderApp> self(this);
    // The event's amount is ignored: it is just the signal to read the balance again. The handle
    // keeps a late event from reaching an app that is gone.
    _listenMoney = eng::EventBus::AddListener("EVENT_MONEY_CHANGED", std::function<void(float)>([self](float) {
        if (VQPfUIOrderApp* app = self.Get()) app->_UpdateUIMoney(true);
    }));
    _listenEnergy = eng::EventBus::AddListener("EVENT_ENERGY_CHANGED", std::function<void(int)>([self](int) {
        if (VQPfUIOrderApp* app = self.Get()) app->_UpdateUIEnergy(true);
    }));
}

void VQPfUIOrderApp::_MyOnDisable() {
    eng::EventBus::RemoveListener("EVENT_MONEY_CHANGED", _listenMoney);
    eng::EventBus::RemoveListener("EVENT_ENERGY_CHANGED", _listenEnergy);
    // Cleared after removal, so no old listener id is left for the next disable.
    _listenMoney = _listenEnergy = 0;
}

// --- show and hide ---------------------------------------------------------------------------

void VQPfUIOrderApp::ShowDialog(std::function<void(IVQPfUIOrderApp*)> onExit) {
    if (_isShowing) return;
    _VerifyAwake();
    eng::RectTransform* show = _pivotShow.Get();
    eng::RectTransform* move = _pivotMove.Get();
    // The active root also blocks opening during a slide-out, when _isShowing is already false.
    if (!show || !move || show->gameObject()->activeSelf()) return;
    _onExit = std::move(onExit);
    // A tween still running would pull the same transform against the new slide.
    _KillTween();
    show->gameObject()->SetActive(true);
    OnShowPage();
    _tweenMove = OrderAppSlide::In(move, _pivotMoveOrigianlLocalPos, _mainUIHidePosition, kSlideDuration);
    _isShowing = true;
    // Comes after _isShowing is set, so a listener that reacts to the announcement finds the app
    // open.
    _AnnounceShownPages();
}

void VQPfUIOrderApp::_AnnounceShownPages() {
    // Walks down from the main tab page through the open sub page of each level until there is
    // none.
    for (VQPfUIOrderAppPageBase* page = CurrentTabPage(); page; page = page->CurrentTabPage()) {
        // Has to run before the loop steps down, so that a default page opened here is the next
        // one visited.
        page->ShowDefaultTabPageIfNone();
        if (page->IsPageVisibleInHierarchy())
            _onEventCityChanged(page, VQCityChangeEventType::OrderApp_OnShowPage, {}, {}, {});
    }
}

void VQPfUIOrderApp::HideDialog() {
    if (!_isShowing) return;
    _VerifyAwake();
    eng::RectTransform* show = _pivotShow.Get();
    eng::RectTransform* move = _pivotMove.Get();
    if (!show || !move || !show->gameObject()->activeSelf()) return;
    // Sent while the pages are still shown, before OnHidePage takes them down.
    NotifyOnOrderAppClosing();
    _KillTween();
    OnHidePage();
    _tweenMove = OrderAppSlide::Out(this, move, show, _pivotMoveOrigianlLocalPos, _mainUIHidePosition, kSlideDuration);
    OrderAppSlide::CallExit(_onExit, this);
    _isShowing = false;
}

// Drops the exit callback and the listeners, so that the app's next use can't call those of the
// last one.
void VQPfUIOrderApp::Cleanup() {
    _isShowing = false;
    _onExit = nullptr;
    _onEventAppClosing.Clear();
    _onEventCityChanged.Clear();
}

// Delay and effect time are not used: the app goes back at once, and the slide has already played
// when OrderAppSlide calls this.
void VQPfUIOrderApp::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

void VQPfUIOrderApp::_OnButtonExit(VQPfUISimpleButton* /*button*/) {
    HideDialog();
    // Raised after HideDialog, and also when that returned early because the app was not open.
    _onEventAppClosing();
}

void VQPfUIOrderApp::_OnEventForceAppClose(VQPfUIOrderAppPageBase* /*page*/) {
    // Null is fine here, as the exit handler does not use its button.
    _OnButtonExit(nullptr);
}

// --- events ----------------------------------------------------------------------------------

void VQPfUIOrderApp::_OnEventCityChanged(VQPfUIOrderAppPageBase* page, VQCityChangeEventType type,
                                         const Param& param1, const Param& param2, const Param& param3) {
    // Every event is passed on to outside listeners first, including the types the switch below
    // ignores.
    _onEventCityChanged(page, type, param1, param2, param3);
    switch (type) {
        case VQCityChangeEventType::OrderApp_MoneyEarning:
            if (auto money = param1.AsFloat()) {
                const float rounded = AfxGlobal::RoundMoney(*money);
                // Tested after rounding, so an amount that rounds to 0 shows no text.
                if (rounded != 0) _TryToShowMoneyEarningEffect(rounded);
            }
            break;
        case VQCityChangeEventType::OrderApp_EnergyEarning:
            // The amount has to be present and not 0, so an event without a number shows nothing.
            if (auto energy = param1.AsInt(); energy && *energy != 0) _TryToShowEnergyEarningEffect(int(*energy));
            break;
        case VQCityChangeEventType::OrderApp_MoveMainTab:
            if (auto tab = param1.AsEnum<VQTabMenuItemType>()) SetActiveTabMenu(*tab);
            break;
        default:
            break;
    }
}

void VQPfUIOrderApp::_TryToShowMoneyEarningEffect(float money) {
    VQPfUIMoney* display = _uiMoney.Get();
    if (!display) return;
    const bool down = money < 0;
    const eng::Color color = down ? eng::Color{1, 0, 0, 1} : eng::Color{0, 1, 0, 1};
    // A gain starts above the amount and a loss below it, matching the direction given to the
    // effect.
    const eng::Vector3 at = display->GetMoneyTextPosition() + eng::Vector3{0, down ? -kChangeTextOffset : kChangeTextOffset, 0};
    _ShowChangeText(AfxGlobal::PriceToString(money, true, true, true), color, at, down);
}

void VQPfUIOrderApp::_TryToShowEnergyEarningEffect(int energy) {
    VQPfUIMoney* display = _uiEnergy.Get();
    if (!display || energy == 0) return;
    const bool down = energy < 0;
    const eng::Color color = down ? eng::Color{1, 0, 0, 1} : eng::Color{0, 1, 0, 1};
    const eng::Vector3 at = display->GetMoneyTextPosition() + eng::Vector3{0, down ? -kChangeTextOffset : kChangeTextOffset, 0};
    // A negative number brings its own minus sign, so just gains get one added: -5 gives "-5" and
    // 5 gives "+5".
    _ShowChangeText(down ? std::to_string(energy) : "+" + std::to_string(energy), color, at, down);
}

void VQPfUIOrderApp::_ShowChangeText(const std::string& text, eng::Color color, eng::Vector3 position,
                                     bool moveDown) {
    auto* effect = OrderAppLookup::Popup<VQPfUIEffectMoneyEarningText>(
        VQObjectPoolItemType::VQPfUIEffectMoneyEarningText, nullptr);
    if (effect) effect->StartEffect(text, color, position, moveDown);
}

void VQPfUIOrderApp::_UpdateUIMoney(bool withEffect) {
    VQPfUIMoney* display = _uiMoney.Get();
    const ArchiveItems* items = OrderAppLookup::Items();
    if (!display || !items) return;
    display->SetMoney(items->Money());
    if (withEffect) display->ShowMoneyEarningEffect();
}

void VQPfUIOrderApp::_UpdateUIEnergy(bool withEffect) {
    VQPfUIMoney* display = _uiEnergy.Get();
    const ArchiveItems* items = OrderAppLookup::Items();
    if (!display || !items) return;
    // Energy is a whole number but uses the same widget as money, which is why it is cast.
    display->SetMoney(float(items->Energy()));
    if (withEffect) display->ShowMoneyEarningEffect();
}

// --- guidance --------------------------------------------------------------------------------

VQPfUIOrderApp::VQTabMenuItemType VQPfUIOrderApp::_TutorialArrow_GetTabToShow(const VQStaticTaskInfoData& task) {
    // Maps a task to the main tab where it can be done. A new task type gives None until it gets a
    // case here.
    switch (task.TaskType) {
        case Task::Task_SetPriceOfMenu:
        case Task::Task_AcquireLicence:
        case Task::Task_ExpandCafe:
        case Task::Task_OpenDriveThru:
        case Task::Task_OpenDelivery:
            return VQTabMenuItemType::Manage;
        case Task::Task_OrderInventory:
            return VQTabMenuItemType::Store;
        case Task::Task_HireStaffPermanantly:
        case Task::Task_HireStaffTemporarily:
        case Task::Task_UpgradeStaff:
            return VQTabMenuItemType::Staff;
        case Task::Task_UnlockServicePack:
            return VQTabMenuItemType::Service;
        default:
            return VQTabMenuItemType::None;
    }
}

void VQPfUIOrderApp::_TryToShowTutorialForExit() {
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return;
    ArchiveTutorial& tutorial = Managers::Instance()->Archive()->Tutorial();
    using Id = VQTutorialID::TutorialID;
    // The exit hint is shown once, and not before the hint for the price confirm button has been
    // shown at least once.
    if (tutorial.GetTutorialShowCountForTutorialID(int(Id::OrderApp_Exit)) != 0) return;
    if (tutorial.GetTutorialShowCountForTutorialID(int(Id::SetPriceConfirmButton)) <= 0) return;
    VQPfUISimpleButton* exit = _btnExit.Get();
    if (!exit) return;
    auto* tap = OrderAppLookup::Create<VQPfUITutorialTap>(VQObjectPoolItemType::VQPfUITutorialTap, nullptr);
    if (!tap) return;
    tap->SetIsTargetInWorld(false);
    tap->SetDestroyOnMouseTouch(true);
    tap->SetTapTarget(exit->GetCenterPoint());
    tap->StartTutorial(0);
    // Counted after the hint has started, so a failed creation above leaves it due for the next
    // try. Saving at once keeps it from returning after a restart.
    tutorial.AddTutorialShowCountForTutorialID(int(Id::OrderApp_Exit), 1);
    tutorial.Save();
}

}  // namespace cafe
