// Opening and closing the cafe with the open sign, clearing what the player has open at closing
// time, the close-cafe question and the daily report that ends the day.
#include "engine/camera/FreeLookCamera.h"
#include "game/characters/input/VQPfUIInputHandlerSimulator.h"
#include "game/characters/links/IVQPfUIDailyReport.h"
#include "game/characters/links/IVQPfUIQueryCloseCafe.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/characters/player/VQPlayerDialogPool.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/delivery/VQPfDeliveryDesk.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/shelves/VQPfSignBoardOpen.h"

namespace cafe {
namespace {

// Runs the cafe's day from open sign to daily report. Both the sign tap and closing time go
// through _SetCafeOpened, which keeps the saved flag and the sign in step. Closing time then
// empties the dialog slots and puts up the close question; its button opens the daily report, and
// closing the report cleans up, moves to the next day and loads the play scene again. The slots
// double as guards: a filled _uiCloseCafe or _uiDailyReport stops a second popup, so each has to
// be emptied once its dialog is gone.
void Clear(eng::Ref<VQObjectPoolItemBase>& slot) {
    if (VQObjectPoolItemBase* item = slot.Get()) item->DestroySelf(0.f, 0.f);
    slot = nullptr;
}

}  // namespace

// The saved flag is written first and does not depend on the scene: with no city, cafe or sign the
// record still changes. Closing returns halfway, because the hint count, the tip removal and the
// task report belong to opening alone.
void VQPfCharacterPlayer::_SetCafeOpened(bool opened) {
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return;
    ArchiveCityDataWrapper* cafeRecord = Managers::Instance()->Archive()->CurrentCityData();
    if (!cafeRecord) return;
    cafeRecord->GlobalData().SetCafeOpened(opened, true);
    IVQTaskMyGameMain* director = _parentTask.Get();
    if (VQPfCity* city = director ? director->City() : nullptr)
        if (VQPfCafe* cafe = city->Cafe())
            if (VQPfSignBoardOpen* sign = cafe->OpenSign()) sign->SetOpened(opened, true);
    if (!opened) return;
    _CountHintOnce(int(VQTutorialID::TutorialID::TaskOpenCafe));
    if (director) {
        director->GameTip_RemoveTip(VQGameTipType::VQTipType::OpenTheCafe);
        _ReportTask(VQTaskType::VQTask::Task_OpenCafe);
    }
}

// The new state is the opposite of the saved flag, not of what the sign shows. A tap that closes
// the cafe only reaches _SetCafeOpened; clearing the dialogs and asking the close question is left
// to _OnCafeClosing.
void VQPfCharacterPlayer::_OnHandleTapObjectSignBoardOpen(VQPfInteractableObjectBase* object) {
    if (!object || !Managers::HasInstance() || !Managers::Instance()->Archive()) return;
    ArchiveCityDataWrapper* cafeRecord = Managers::Instance()->Archive()->CurrentCityData();
    if (!cafeRecord || !object->GetComponent<VQPfSignBoardOpen>()) return;
    if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxTapOpenSign();
    _SetCafeOpened(!cafeRecord->GlobalData().IsCafeOpened());
}

void VQPfCharacterPlayer::_TryToClearStaffDialogsWithRestore() {
    // A staff dialog owns the view while it is up; the view goes back to where the player is now.
    const bool hadStaffDialog = _dlgQueryHireStaff || _dlgQueryBaristaWorkstation;
    // Clear empties both slots, so whether a dialog was up has to be known before these calls.
    // With none up, the camera is left alone.
    Clear(_dlgQueryHireStaff);
    Clear(_dlgQueryBaristaWorkstation);
    if (!hadStaffDialog) return;
    VQPfCashierDeskBase* desk = _currentCashierDesk.Get();
    _ActivateCamera(
        desk ? static_cast<eng::VirtualCamera*>(desk->GetVirtualCameraForPlayer()) : _characterCamera.Get(),
        false);
    _OnStaffDialogClosedAtClosing();
}

// The delivery desk hears of the closing before the flag and sign change. The cast gives null for
// a missing desk or one of another type, and the notice is then skipped.
void VQPfCharacterPlayer::_OnCafeClosing() {
    if (VQGameManager::HasInstance())
        if (VQGameManagerStock* stock = VQGameManager::Instance()->Stock())
            if (auto* delivery =
                    dynamic_cast<VQPfDeliveryDesk*>(stock->CashierDesk_Get(VQType::CashierDesk_Delivery1)))
                delivery->Notify_OnCafeClosing();
    _SetCafeOpened(false);
    _waitForShowingCloseCafe = true;
    Clear(_dlgQueryRecipePrice);
    _TryToClearStaffDialogsWithRestore();
    _TryToClearUIPendingCircle();
    _TryToClearTutorialForCheckout();
    _TryToClearCheckoutScreen();
    // The customer still waits at the desk: the checkout goes back to its payment token, which
    // the player can tap to open the screen again.
    _ReturnToPaymentFromCustomer();
    // Emptying this slot matters for the end of the function: _ShowUICloseCafe returns at once
    // while it is filled, which would leave the old dialog in place and _waitForShowingCloseCafe
    // raised.
    Clear(_uiCloseCafe);
    Clear(_uiDailyReport);
    Clear(_uiQueryCollectTipBox);
    _TryToClearUIContainerBoxItemCount();
    _TryToClearUIContainerBoxContents();
    _TryToClearUITipBoxContents();
    _TryToHideTutorialDirection();
    _RefreshInteractableActions();
    _ShowUICloseCafe();
    if (IVQTaskMyGameMain* director = _parentTask.Get())
        director->GameTip_SetCurrentTip(VQGameTipType::VQTipType::CloseCafeAndReview);
    // Walking and aiming come back, but never under a desk's view.
    VQPfUIInputHandlerSimulator* controls = _inputSimulator.Get();
    if (controls && !controls->GetEnabled() && !_currentCashierDesk) controls->SetEnabled(true);
}

void VQPfCharacterPlayer::_ShowUICloseCafe() {
    if (_uiCloseCafe) return;
    if (auto* dialog = PopupPlayerDialog<IVQPfUIQueryCloseCafe>(VQObjectPoolItemType::VQPfUIQueryCloseCafe,
                                                                nullptr, _uiCloseCafe)) {
        // The callbacks hold a Ref instead of the bare this pointer and test it on each call,
        // since a dialog may answer after the player object is gone.
        const eng::Ref<VQPfCharacterPlayer> self(this);
        dialog->OnButtonCloseCafe() = [self]() {
            if (auto* p = self.Get()) p->_OnButtonCloseCafe();
        };
        // Emptying the slot when the dialog closes lets a later call get past the guard at the
        // top.
        dialog->ShowDialogBox(false, true, [self](IVQPfUIQueryCloseCafe*) {
            if (auto* p = self.Get()) p->_uiCloseCafe = nullptr;
        });
    }
    // Lowered even when no dialog could be popped up, so _UpdateForWaitForClosingCafe does not ask
    // again afterwards.
    _waitForShowingCloseCafe = false;
}

// A second press while the report is up does nothing. The question's own slot is not touched here;
// _OnCloseUIDailyReport clears it when the report ends.
void VQPfCharacterPlayer::_OnButtonCloseCafe() {
    if (_uiDailyReport) return;
    auto* report = PopupPlayerDialog<IVQPfUIDailyReport>(VQObjectPoolItemType::VQPfUIDailyReport, nullptr,
                                                         _uiDailyReport);
    if (!report) return;
    IVQTaskMyGameMain* director = _parentTask.Get();
    const eng::Ref<VQPfCharacterPlayer> self(this);
    report->ShowDialogBox(false, true, director ? director->GameController_GetUIEnergy() : nullptr, [self]() {
        if (auto* p = self.Get()) {
            // The slot is emptied last, so the guard in _OnButtonCloseCafe still holds while the
            // day is being changed.
            p->_OnCloseUIDailyReport();
            p->_uiDailyReport = nullptr;
        }
    });
}

// The order counts: the running game is cleaned up and the clock paused before the day moves on,
// and the scene loads last so that it starts on the new day. The scene loads even without a game
// manager.
void VQPfCharacterPlayer::_OnCloseUIDailyReport() {
    Clear(_uiCloseCafe);
    if (VQGameManager::HasInstance()) {
        VQGameManager* game = VQGameManager::Instance();
        game->Cleanup();
        if (VQGameManagerDayAndNight* clock = game->DayAndNight()) {
            clock->Pause();
            clock->MoveToNextDay(true);
        }
    }
    VQSceneManager::LoadPlay();
}

// Holds the question back until guests and cars are both gone: 0 guests with 1 car still waits, 0
// and 0 asks. A missing customer manager counts as nobody left.
void VQPfCharacterPlayer::_UpdateForWaitForClosingCafe() {
    if (!_waitForShowingCloseCafe || !VQGameManager::HasInstance()) return;
    const VQGameManagerCustomer* customers = VQGameManager::Instance()->Customer();
    if (customers &&
        (customers->GetCustomerCountInCafe() > 0 || customers->GetCustomerCarCountInDriveThruDesk() > 0))
        return;
    _ShowUICloseCafe();
}

}  // namespace cafe
