/*
 * Works out and plays the end-of-day report. ShowDialogBox computes the result once into
 * _reportResult, fills the labels and starts _CoroutineShowRating, which animates the factor rows,
 * the overall stars and the chat bubble before it reveals the next-day button. A press runs
 * _CoroutineStartNextDay, which flies the stars to the energy counter and then calls
 * _CreditEnergyAndExit. The flights only change the number on the counter; the saved energy
 * changes in that last step. _exited and the button's enabled state keep the ending from running
 * twice.
 */
#include "game/ui/report/VQPfUIDailyReport.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/fx/VQPfUIEffectEnergyCollected.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/director/tutorial/VQPfUITutorialTap.h"
#include "game/ui/dialogs/DialogServices.h"

namespace cafe {

namespace {

using Factor = DescriptorElement::VQCafeRatingFactorType;

constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};

std::string Price(float value) {
    return AfxGlobal::PriceToString(value, false, true, true);
}

// Null until the static data exists; both CalculateResult and _CoroutineShowRating test for that.
const VQStaticDataCafeRating* RatingTable() {
    return VQStaticData::HasInstance() ? VQStaticData::Instance()->CafeRating() : nullptr;
}

void SetText(eng::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// For amounts that cost the cafe money: above zero they turn red, while zero stays white. The
// colour is set both ways so that an earlier red does not linger.
void SetMoneyText(eng::Text* label, float value) {
    if (!label) return;
    label->SetText(Price(value));
    label->SetColor(value > 0 ? kRed : kWhite);
}

}  // namespace

// With bounds 10 and 50 a value of 30 gives 20 / 40 = 0.5, and 70 is capped at 1. The first test
// also keeps equal bounds from dividing by zero, and its negated comparisons send NaN to 0 as
// well.
float VQPfUIDailyReport::Normalize(float value, float min, float max) {
    if (!(max - min > 0) || !(value > min)) return 0;
    return std::min(1.f, (value - min) / (max - min));
}

// Needs all five progresses filled in first, since each weighs a fifth of the mean.
void VQPfUIDailyReport::Rate(_VQDailyReportResult& r) {
    const float mean = (r.Progress_CustomerCount + r.Progress_TotalSales + r.Progress_MenuVariety +
                        r.Progress_CafeSize + r.Progress_CafeDecoration) /
                       5.f;
    // Maps a mean of 0 to 1 onto a score of 1 to 5: progresses of 1, 0.5, 0.5, 0.5 and 0 have a
    // mean of 0.5 and score 3.
    r.CafeRatingScore = std::clamp(mean, 0.f, 1.f) * 4.f + 1.f;
    // The cast drops the fraction, so a score of 3.8 earns 3 stars, and 5 stars need a mean of 1.
    r.CafeRatingFinalStarCount = std::clamp(int(r.CafeRatingScore), 1, 5);
}

// Each block below reads one factor's bounds, takes the cafe's figure, and stores both with the
// normalised progress; Rate then turns the progresses into stars.
VQPfUIDailyReport::_VQDailyReportResult VQPfUIDailyReport::CalculateResult(
    const VQStaticDataCafeRating* rating, ArchiveCityDataWrapper* city) {
    _VQDailyReportResult r;
    if (!rating || !city) return r;
    auto bounds = [rating](Factor f) {
        return std::pair{rating->GetMinValueOf(f), rating->GetMaxValueOf(f)};
    };

    const ArchiveCityDataDailyReport& day = city->DailyReport();
    auto [cMin, cMax] = bounds(Factor::TotalCustomer);
    r.CustomerCount = day.GetCustomerCount();
    r.CustomerCarCount = day.GetCustomerCarCount();
    // The stored bounds lose their fraction, while the progress is worked out from the original
    // ones.
    r.CustomerCount_Min = int(cMin);
    r.CustomerCount_Max = int(cMax);
    // Counter and drive-through customers are rated together: 30 and 10 count as 40 against the
    // bounds.
    r.Progress_CustomerCount = Normalize(float(r.CustomerCount + r.CustomerCarCount), cMin, cMax);

    auto [sMin, sMax] = bounds(Factor::TotalSales);
    r.TotalSales = day.GetTotalIncome();
    r.TotalSales_Min = sMin;
    r.TotalSales_Max = sMax;
    r.Progress_TotalSales = Normalize(r.TotalSales, sMin, sMax);

    auto [mMin, mMax] = bounds(Factor::MenuVariety);
    // Counts the acquired recipes, starting from the zero in the fresh result.
    for (VQInteractableType::VQRecipeType recipe : VQInteractableType::GetAllRecipeTypes())
        r.TotalMenuCount += city->MenuPrice().IsMenuAcquired(recipe) ? 1 : 0;
    r.TotalMenuCount_Min = int(mMin);
    r.TotalMenuCount_Max = int(mMax);
    r.Progress_MenuVariety = Normalize(float(r.TotalMenuCount), mMin, mMax);

    auto [zMin, zMax] = bounds(Factor::CafeSize);
    r.CafeSize = city->GlobalData().GetCurrentCafeSectionLevel();
    r.CafeSize_Min = int(zMin);
    r.CafeSize_Max = int(zMax);
    r.Progress_CafeSize = Normalize(float(r.CafeSize), zMin, zMax);

    auto [dMin, dMax] = bounds(Factor::CafeDecoration);
    r.CafeDecorationCount = city->StockEtc().GetTotalDecoratorCount();
    r.CafeDecorationCount_Min = int(dMin);
    r.CafeDecorationCount_Max = int(dMax);
    r.Progress_CafeDecoration = Normalize(float(r.CafeDecorationCount), dMin, dMax);

    Rate(r);
    return r;
}

void VQPfUIDailyReport::Awake() {
    // The two customer-count labels are left out of this check, so a template without them still
    // gets its button wired; SetText and _FillSummaryLabels skip them when they are null.
    const bool complete = _HasFrame() && _reviewItemTotalCustomer && _reviewItemTotalSales &&
                          _reviewItemMenuVariety && _reviewItemCafeSize && _reviewItemCafeDecoration &&
                          _progressRating && _textTotalIncome && _textTotalExpense &&
                          _textChangeOverpaidTitle && _textChangeOverpaid && _textProfit &&
                          _imageCharacterChatDialog && _textCharacterChat && _btnStartNextDay;
    if (!complete) return;
    _btnStartNextDay->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonStartNextDay(b); };
    _wired = true;
}

void VQPfUIDailyReport::OnDestroy() {
    _KillTweens();
    // The pause flag is never honoured, so there is no frozen time to give back here.
    VQPfUIDialogBase::OnDestroy();
}

VQPfUIDailyReportReviewItem* VQPfUIDailyReport::ReviewItem(Factor factor) const {
    switch (factor) {
        case Factor::TotalCustomer:
            return _reviewItemTotalCustomer.Get();
        case Factor::TotalSales:
            return _reviewItemTotalSales.Get();
        case Factor::MenuVariety:
            return _reviewItemMenuVariety.Get();
        case Factor::CafeSize:
            return _reviewItemCafeSize.Get();
        case Factor::CafeDecoration:
            return _reviewItemCafeDecoration.Get();
        case Factor::None:
            break;
    }
    // Reached for None, and for a value outside the enum; the caller must test for null.
    return nullptr;
}

void VQPfUIDailyReport::ShowDialogBox(bool /*pauseTimer*/, bool withEffect, eng::Component* energy,
                                      std::function<void()> onExit) {
    // Without a callback there would be nobody to hand back to, so the report removes itself
    // instead of opening.
    if (!onExit) {
        DestroySelf(0, 0);
        return;
    }
    // The button stays hidden until the rating has been played, so the day cannot be ended in the
    // middle of it. Its old tween is killed first, or it could go on scaling the button.
    if (VQPfUISimpleButton* button = _btnStartNextDay.Get()) {
        eng::Tweens::Kill(button->transform());
        button->ShowObject(false, false);
    }
    if (eng::Image* bubble = _imageCharacterChatDialog.Get()) {
        eng::Tweens::Kill(bubble->transform());
        bubble->transform()->SetLocalScale(eng::Vector3{0});
    }
    // Must come before the chat line and the routine, which both read _reportResult.
    _reportResult = CalculateResult(RatingTable(), DialogServices::City());
    _FillSummaryLabels();
    if (VQLocaleHandler::HasInstance())
        SetText(_textCharacterChat.Get(), VQLocaleHandler::Instance()->DailyReportCharacterChatOf(
                                              _reportResult.CafeRatingFinalStarCount));
    // Every wait of the sequences runs on game time, which a frozen time scale would stall for
    // good, so the report never freezes the cafe whatever the opener asks.
    _onExit = std::move(onExit);
    _exited = false;
    // Any other component, or null, leaves _uiEnergy empty; the flights are then skipped, but the
    // energy is still credited.
    _uiEnergy = dynamic_cast<VQPfUIMoney*>(energy);
    _ShowUI(true, withEffect);
    if (VQPfUIStarProgress* overall = _progressRating.Get()) overall->ShowProgress(0, 0);
    StartRoutine(_CoroutineShowRating());
}

void VQPfUIDailyReport::_FillSummaryLabels() {
    ArchiveCityDataWrapper* city = DialogServices::City();
    if (!city) return;
    const ArchiveCityDataDailyReport& day = city->DailyReport();
    const int customers = day.GetCustomerCount();
    const int cars = day.GetCustomerCarCount();
    SetText(_textTotalCustomer.Get(), std::to_string(customers + cars));
    if (eng::Text* detail = _textTotalCustomerDetail.Get()) {
        std::string line = DialogServices::Term("TextFrontDesk") + ": " + std::to_string(customers);
        // The drive-through part appears only on days that had such customers.
        if (cars > 0) line += ", " + DialogServices::Term("TextDriveThru") + ": " + std::to_string(cars);
        detail->SetText(line);
    }
    const float income = day.GetTotalIncome();
    const float expense = day.GetTotalExpense();
    const float overpaid = day.GetTotalChangeOverpaidAmount();
    SetText(_textTotalIncome.Get(), Price(income));
    SetMoneyText(_textTotalExpense.Get(), expense);
    std::string title = DialogServices::Term("TextChangeOverpaidFormat");
    // Replaces the three characters of the placeholder with the number of overpaid times; a
    // translation without the placeholder is shown as it is.
    if (const size_t at = title.find("{0}"); at != std::string::npos)
        title.replace(at, 3, std::to_string(day.GetTotalChangeOverpaidTimes()));
    SetText(_textChangeOverpaidTitle.Get(), title);
    SetMoneyText(_textChangeOverpaid.Get(), overpaid);
    // Change handed out in excess counts as a loss: 100 earned, 30 spent and 5 overpaid leave 65.
    const float profit = income - expense - overpaid;
    // The colour is written as rich text tags inside the string, green from zero upwards and red
    // below.
    SetText(_textProfit.Get(), (profit >= 0 ? "<#00ff00>" : "<#ff0000>") + Price(profit) + "</color>");
}

eng::Routine VQPfUIDailyReport::_CoroutineShowRating() {
    const bool haveData = Managers::HasInstance() && RatingTable() && DialogServices::City();
    // With nothing to rate, the bubble and the button appear at once, so the player can still
    // leave the report.
    if (!haveData) {
        if (eng::Image* bubble = _imageCharacterChatDialog.Get())
            eng::Tweens::LocalScale(bubble->transform(), eng::Vector3{1}, kButtonPopTime)
                .SetEase(eng::Ease::OutBack);
        _ShowNextDayButton();
        co_return;
    }
    // The rows start together, as nothing is awaited inside this loop.
    for (Factor f : {Factor::TotalCustomer, Factor::TotalSales, Factor::MenuVariety, Factor::CafeSize,
                     Factor::CafeDecoration}) {
        VQPfUIDailyReportReviewItem* row = ReviewItem(f);
        if (!row) continue;
        const float progress = f == Factor::TotalCustomer ? _reportResult.Progress_CustomerCount
                               : f == Factor::TotalSales  ? _reportResult.Progress_TotalSales
                               : f == Factor::MenuVariety ? _reportResult.Progress_MenuVariety
                               : f == Factor::CafeSize    ? _reportResult.Progress_CafeSize
                                                          : _reportResult.Progress_CafeDecoration;
        // Empties the bar at once, so that the smooth fill in the next call starts from the
        // bottom.
        row->Progress_SetValue(0, false);
        row->Progress_SetValue(progress, true);
    }
    co_await eng::WaitForSeconds{kStepWait};
    // Waits until the overall stars have filled, so the bubble never pops up before the rating is
    // complete.
    if (VQPfUIStarProgress* overall = _progressRating.Get())
        co_await overall->CoroutineShowProgress(_reportResult.CafeRatingScore, kSecondsPerStar);
    if (eng::Image* bubble = _imageCharacterChatDialog.Get()) {
        eng::Tweens::LocalScale(bubble->transform(), eng::Vector3{1}, kStepWait)
            .From(eng::Vector3{0})
            .SetEase(eng::Ease::OutBack);
        co_await eng::WaitForSeconds{kStepWait};
    }
    if (_btnStartNextDay) {
        _ShowNextDayButton();
        _TryToShowTutorialHandClick();
    }
}

// Shared by the full sequence and the one without data. It enables the button too, because
// _OnButtonStartNextDay ignores a disabled one.
void VQPfUIDailyReport::_ShowNextDayButton() {
    VQPfUISimpleButton* button = _btnStartNextDay.Get();
    if (!button) return;
    button->ShowObject(true, false);
    button->SetEnabled(true);
    eng::Tweens::LocalScale(button->transform(), eng::Vector3{1}, kButtonPopTime)
        .From(eng::Vector3{0})
        .SetEase(eng::Ease::OutBack);
}

void VQPfUIDailyReport::_TryToShowTutorialHandClick() {
    DialogServices::ShowFirstTimeTapHint(_btnStartNextDay.Get(), int(VQTutorialID::TutorialID::DailyReport_CloseButton),
                                         true, kTutorialTapSortOrder);
}

void VQPfUIDailyReport::_OnButtonStartNextDay(VQPfUISimpleButton* button) {
    // _exited is not set until the energy is credited, so during the flights it is the disabled
    // button that stops a second press.
    if (!button || !button->GetEnabled() || _exited) return;
    button->SetEnabled(false);
    StartRoutine(_CoroutineStartNextDay());
}

// With 3 stars, two flights leave 0.2 seconds apart and count themselves on landing, while the
// third is awaited. The last step runs even when no star could fly.
eng::Routine VQPfUIDailyReport::_CoroutineStartNextDay() {
    const int stars = _reportResult.CafeRatingFinalStarCount;
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    if (_progressRating && _uiEnergy && stars > 0 && pool) {
        for (int i = 0; i < stars; ++i) {
            const bool last = i == stars - 1;
            const eng::RoutineHandle flight = _LaunchEnergyFlight(*pool, i, last);
            if (!last) {
                co_await eng::WaitForSeconds{kFlightInterval};
            } else if (flight) {
                // The last star's flight is waited on; its landing is counted here.
                co_await flight;
                _CountLandedStar(_uiEnergy.Get());
            }
        }
    }
    co_await eng::WaitForSeconds{kExitWait};
    _CreditEnergyAndExit();
}

// Changes only what the counter shows. The widget may have vanished while a star was in the air,
// hence the null test.
void VQPfUIDailyReport::_CountLandedStar(VQPfUIMoney* widget) {
    if (!widget) return;
    widget->ShowMoneyEarningEffect();
    widget->SetMoney(widget->Money() + 1);
}

eng::RoutineHandle VQPfUIDailyReport::_LaunchEnergyFlight(ObjectPoolManager& pool, int star, bool last) {
    // The counter or the star bar may have gone since the last flight: take nothing from the pool then.
    VQPfUIMoney* widget = _uiEnergy.Get();
    VQPfUIStarProgress* overall = _progressRating.Get();
    if (!widget || !overall) return {};
    auto* flight = pool.PopupObject<VQPfUIEffectEnergyCollected>(
        VQObjectPoolItemType::VQPfUIEffectEnergyCollected, nullptr);
    // An empty handle tells the caller that there is nothing to wait for.
    if (!flight) return {};
    flight->SetPositionInCVUI(overall->GetImageItemPosition(star));
    if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxStarRating(star);
    const eng::Vector3 destination = widget->GetMoneyIconPosition();
    // The last flight gets no landing callback, because the caller awaits it and counts the star
    // itself; passing one here would count it twice.
    if (last) return flight->StartRoutine(flight->CoroutineShowEffect(true, destination, false, 1, 1, nullptr));
    // The flight may outlive the report; it only touches the counter, through a handle.
    eng::Ref<VQPfUIMoney> counter = widget;
    flight->ShowEffect(true, destination, false, 1, 1, [counter] { _CountLandedStar(counter.Get()); });
    return {};
}

void VQPfUIDailyReport::_CreditEnergyAndExit() {
    // A routine that gets here after _Cleanup finds no callback and does nothing.
    if (!_onExit || _exited) return;
    // Set before the callback runs, so a call that comes back in from there cannot credit the
    // stars again.
    _exited = true;
    if (ArchiveManager* archive = DialogServices::Archive()) {
        // Adds to the archived total, not to the counter's number: 12 energy and 4 stars save 16.
        // The broadcast follows the save and carries the new total.
        ArchiveItems& items = archive->Items();
        items.SetEnergy(items.Energy() + _reportResult.CafeRatingFinalStarCount);
        items.Save();
        eng::EventBus::Broadcast("EVENT_ENERGY_CHANGED", items.Energy());
    }
    // Outside the archive test, so the opener gets control back even when nothing could be saved.
    _ExitWith(_onExit);
}

void VQPfUIDailyReport::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    eng::Object::Destroy(gameObject());
}

// Covers the panel, the button and the bubble, each of which may still be in the middle of a tween
// when the report goes.
void VQPfUIDailyReport::_KillTweens() {
    _KillPanelTween();
    if (VQPfUISimpleButton* button = _btnStartNextDay.Get()) eng::Tweens::Kill(button->transform());
    if (eng::Image* bubble = _imageCharacterChatDialog.Get()) eng::Tweens::Kill(bubble->transform());
}

void VQPfUIDailyReport::_Cleanup() {
    // Tweens go first, or a running one could scale the bubble up again after the reset below.
    _KillTweens();
    if (eng::Image* bubble = _imageCharacterChatDialog.Get())
        bubble->transform()->SetLocalScale(eng::Vector3{0});
    _onExit = nullptr;
    _uiEnergy = nullptr;
    _exited = false;
    _reportResult = {};
    VQPfUIDialogBase::_Cleanup();
}

}  // namespace cafe
