// Judging what the player entered on the checkout screen against the customer's pending payment,
// and booking a correct one: money, daily report, tip, task chain and cafe experience.
#include <algorithm>

#include "engine/events/EventBus.h"
#include "game/characters/anim/VQNPCAnimType.h"
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/characters/links/IVQPfUICheckoutMethodBase.h"
#include "game/characters/links/IVQPfUIPaymentErrorMessage.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfPosDeviceBase.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {
namespace {

using PaymentType = DescriptorElement::VQPaymentType;

// An event without a listener in this layer; the HUD owns its name.
constexpr const char* kEventMoneyEarningEffect = "EVENT_MONEY_EARNING_EFFECT";

// Decides whether the amount entered for the customer at the current desk is right, and books it
// if so. For cash that amount is the change handed back; for other payment types it is the sum
// charged. A wrong amount goes to _OnPaymentFailed, which gives feedback but leaves _playerStatus
// as it was, so another amount can be entered. A right one runs through the bookings in
// _OnPaymentComplete, which ends by clearing the desk and setting the status to wait for the next
// customer.
AudioManager* Audio() {
    return Managers::HasInstance() ? Managers::Instance()->Audio() : nullptr;
}

void AskForInterstitial() {
    if (Managers::HasInstance())
        if (ADManagerBase* ads = Managers::Instance()->AD()) ads->ShowInterstitial(0);
}

}  // namespace

// The highest change accepted is the change due plus a margin of 1.3 times the price, capped at
// 30. For a price of 10 paid with 20 that is 13 + 10 = 23; for a price of 40 paid with 50 the cap
// applies and gives 30 + 10 = 40.
float VQPfCharacterPlayer::_AllowableMaxChangeInCashPayment(float totalPrice, float cash) {
    return AfxGlobal::RoundMoney(std::min(totalPrice * 0.3f + totalPrice, 30.f) + (cash - totalPrice));
}

// Answers false in one case only: the current task is a checkout task that names a recipe, and
// that recipe is not in the list. An empty list, missing data, another kind of task or a task
// without a recipe all give true.
bool VQPfCharacterPlayer::_CanUseInCheckoutTask(
    const std::vector<VQInteractableType::VQRecipeType>* recipes) const {
    if (!recipes || recipes->empty() || !Managers::HasInstance() || !VQStaticData::HasInstance()) return true;
    ArchiveManager* archive = Managers::Instance()->Archive();
    ArchiveCityDataWrapper* cafe = archive ? archive->CurrentCityData() : nullptr;
    const VQStaticDataTaskInfo* tasks = VQStaticData::Instance()->TaskInfo();
    if (!cafe || !tasks) return true;
    const VQStaticTaskInfoData* task = tasks->TaskOf(cafe->Task().GetCurrentWorkingTaskIndex());
    if (!task || task->TaskType != VQTaskType::VQTask::Task_CheckoutCustomer ||
        task->TargetRecipeType == VQInteractableType::VQRecipeType::None)
        return true;
    return std::find(recipes->begin(), recipes->end(), task->TargetRecipeType) != recipes->end();
}

// Sound, customer reaction and banner are independent of each other, so a missing customer does
// not keep the message from showing. Without a locale handler the message stays empty and the
// banner is skipped.
void VQPfCharacterPlayer::_OnPaymentFailed(VQPaymentType type, std::string_view messageKey) {
    const std::string message = VQLocaleHandler::HasInstance()
                                    ? VQLocaleHandler::Instance()->GetLocalizedString(messageKey)
                                    : std::string();
    if (AudioManager* audio = Audio()) {
        if (type == PaymentType::Cash) {
            audio->PlaySfxCashCheckoutFail();
        } else {
            audio->PlaySfxCardCheckoutFail();
        }
    }
    if (VQPfNPCCustomer* customer = _PendingCustomerAt(_currentCashierDesk.Get())) {
        customer->PlaySfxPaymentResult(false);
        customer->InvokeAnim(VQNPCAnimType::Customer_Payment_Fail);
        customer->ShowChatDialogEmojiWith(DescriptorElement::VQNPCEmotionType::Angry);
    }
    if (!message.empty() && IVQPfUIPaymentErrorMessage::HasInstance())
        IVQPfUIPaymentErrorMessage::Instance()->ShowErrorMessage(message);
    AskForInterstitial();
}

// Checks come first and bookings after, so a rejected amount costs no money and keeps the customer
// at the desk. After a success the status is Order_WaitCustomer, so a repeated call stops at the
// status check and nothing is booked twice.
void VQPfCharacterPlayer::_OnPaymentComplete(VQPaymentType type, float value) {
    if (!Managers::HasInstance()) return;
    Managers* hub = Managers::Instance();
    ArchiveManager* archive = hub->Archive();
    ArchiveCityDataWrapper* cafe = archive ? archive->CurrentCityData() : nullptr;
    if (!cafe) return;
    VQPfCashierDeskBase* desk = _currentCashierDesk.Get();
    VQPfPosDeviceBase* pos = desk ? desk->PosDevice() : nullptr;
    VQPfNPCCustomer* customer = _PendingCustomerAt(desk);
    const bool cash = type == PaymentType::Cash;
    // A payment completes once, and only while the checkout waits for this very payment.
    if (_playerStatus != VQPlayerStatus::Checkout_WaitPaymentComplete) return;
    // A missing desk passes this test on purpose of the next one, which answers it with the fail
    // sound.
    if (desk && desk->PendingPaymentType() != type) return;
    if (!desk || !pos || !customer) {
        if (AudioManager* audio = hub->Audio()) {
            if (cash) {
                audio->PlaySfxCashCheckoutFail();
            } else {
                audio->PlaySfxCardCheckoutFail();
            }
        }
        return;
    }
    const float total = desk->PendingPaymentTotalPrice();
    const float handed = desk->PendingPaymentCash();
    float earned = value;
    if (cash) {
        // The device is given the entered change before it is judged, so it also receives amounts
        // that are then rejected.
        pos->SetPaymentCashGiving(value);
        // What the cafe keeps is the cash handed over less the change. For a price of 12.50 paid
        // with 20, giving 7.50 earns 12.50, while giving 8 earns 12 and leaves 0.50 as extra.
        earned = handed - value;
    }
    earned = AfxGlobal::RoundMoney(earned);

    float extra = 0.f;
    if (cash) {
        // Both sides are rounded to money before they are compared, so tiny float remainders do
        // not turn exact change into too little or too much.
        const float expected = AfxGlobal::RoundMoney(AfxGlobal::RoundMoney(handed - total));
        const float given = AfxGlobal::RoundMoney(value);
        if (given < expected) {
            _OnPaymentFailed(type, "TextPaymentNotEnough");
            return;
        }
        if (given > expected) {
            // Too much change is tolerated up to the limit, but not if it would use up the
            // player's money. For a price of 5 paid with exactly 5, giving 6 is under the limit of
            // 6.50 yet earns -1; with 1 in hand that leaves 0 and is refused.
            if (given > _AllowableMaxChangeInCashPayment(total, handed) ||
                archive->Items().Money() + earned <= 0.f) {
                _OnPaymentFailed(type, "TextPaymentTooHigh");
                return;
            }
            extra = AfxGlobal::RoundMoney(given - expected);
            // Only accepted overpayment gets here, so the report holds the extra alone, 0.50 in
            // the case above, and not the whole change.
            cafe->DailyReport().AddChangeOverpaidInfo(customer->GetAllPurchasedRecipes(),
                                                      customer->CustomerType(), extra, true);
        }
    } else if (!AfxGlobal::IsTwoPriceSame(earned, total)) {
        // Other payment types have no margin: the sum charged must equal the price in either
        // direction.
        _OnPaymentFailed(type, "TextPaymentIncorrect");
        return;
    }

    // Booked in this order: the banner, the customer's reaction, the screen, the tip, the books,
    // the money, then the next customer and the task chain.
    const bool banner = IVQPfUIPaymentErrorMessage::HasInstance();
    // Hidden before the reaction below, because the extra change text uses the same banner and
    // would otherwise be taken down again.
    if (banner) IVQPfUIPaymentErrorMessage::Instance()->HideErrorMessage(0.f);
    pos->NotifyPaymentCorrect(true);
    if (extra > 0.f) {
        customer->PlaySfxPaymentResultWityJoy();
        customer->InvokeAnim(VQNPCAnimType::Customer_Payment_Success_With_Joy);
        if (banner && VQLocaleHandler::HasInstance()) {
            const std::string pattern =
                VQLocaleHandler::Instance()->GetLocalizedString("TextPaymentExtraChangeFormat");
            // A pattern without the placeholder could not show the amount, so nothing is shown
            // then.
            if (pattern.find("{0}") != std::string::npos)
                IVQPfUIPaymentErrorMessage::Instance()->ShowErrorMessage(
                    _FillPattern(pattern, AfxGlobal::PriceToString(extra, false, false, true)));
        }
    } else {
        customer->PlaySfxPaymentResult(true);
        customer->InvokeAnim(VQNPCAnimType::Customer_Payment_Success);
    }
    customer->ShowChatDialogEmojiWith(DescriptorElement::VQNPCEmotionType::Happy);
    _TryToClearTutorialForCheckout();
    if (IVQPfUICheckoutMethodBase* screen = _CheckoutScreen()) screen->StopCheckout();
    _uiPaymentMethod = nullptr;

    customer->SetDidPaymentComplete(true);
    customer->TryToLeaveCashierDeskTip(desk, true);
    pos->NotifyCustomerLeave();

    IVQTaskMyGameMain* director = _parentTask.Get();
    // Copied into a local while the customer is still at the desk; the task check further down
    // needs the list after ClearCustomer has run.
    const std::vector<VQInteractableType::VQRecipeType> purchased = customer->GetAllPurchasedRecipes();
    if (director) {
        // Income is added per entry, so a recipe bought twice is counted twice.
        for (VQInteractableType::VQRecipeType recipe : purchased)
            director->DailyReport_AddIncomeForSales(recipe, false);
        if (DescriptorElement::IsCustomerTypeCar(customer->CustomerType())) {
            director->DailyReport_AddCustomerCarCount(true);
        } else {
            director->DailyReport_AddCustomerCount(true);
        }
    }
    // For cash this is the net sum, with any extra change already taken off. It can be negative,
    // as in the case of 6 given back on a payment of 5.
    VQGameManager::AddMoney(earned);
    eng::EventBus::Broadcast(kEventMoneyEarningEffect, earned);
    cafe->StockInCustomer().RemoveStockOfCustomer(customer->ID(), true);
    if (AudioManager* audio = hub->Audio()) {
        if (cash) {
            audio->PlaySfxCashCheckoutSuccess();
        } else {
            audio->PlaySfxCardCheckoutSuccess();
        }
    }
    desk->ClearCustomer();
    // From here on the status check at the top turns away further completions until another
    // checkout sets the waiting status.
    _playerStatus = VQPlayerStatus::Order_WaitCustomer;
    if (director) {
        // Only the task report depends on the recipes; experience and event points are added for
        // each completed checkout that has a director.
        if (_CanUseInCheckoutTask(&purchased)) _ReportTask(VQTaskType::VQTask::Task_CheckoutCustomer);
        director->AddCafeExpByCheckout(1);
        director->TryToAddPointForSpecialSkinEvent(1);
    }
    AskForInterstitial();
}

}  // namespace cafe
