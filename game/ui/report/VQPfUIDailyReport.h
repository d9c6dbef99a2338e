#pragma once
// The day's report (40111): counts, money and a one-to-five star rating from five factors. Its
// next-day button flies one energy icon per star into the energy counter, credits the stars as
// energy and hands back to the opener once; the report is then destroyed, never reused.
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/links/IVQPfUIDailyReport.h"
#include "game/ui/dialogs/VQPfUIDialogBase.h"
#include "game/ui/report/VQPfUIDailyReportReviewItem.h"
#include "game/ui/widgets/VQPfUIMoney.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "game/ui/widgets/VQPfUIStarProgress.h"

namespace cafe {

class ArchiveCityDataWrapper;
class ObjectPoolManager;
class VQStaticDataCafeRating;

class VQPfUIDailyReport : public VQPfUIDialogBase, public IVQPfUIDailyReport {
    ENG_DESIGNER_ACCESS;

public:
    struct _VQDailyReportResult {
        int CustomerCount = 0;
        int CustomerCarCount = 0;
        int CustomerCount_Min = 0;
        int CustomerCount_Max = 0;
        float TotalSales = 0;
        float TotalSales_Min = 0;
        float TotalSales_Max = 0;
        int TotalMenuCount = 0;
        int TotalMenuCount_Min = 0;
        int TotalMenuCount_Max = 0;
        int CafeSize = 0;
        int CafeSize_Min = 0;
        int CafeSize_Max = 0;
        int CafeDecorationCount = 0;
        int CafeDecorationCount_Min = 0;
        int CafeDecorationCount_Max = 0;
        float Progress_CustomerCount = 0;
        float Progress_TotalSales = 0;
        float Progress_MenuVariety = 0;
        float Progress_CafeSize = 0;
        float Progress_CafeDecoration = 0;
        float CafeRatingScore = 1;
        int CafeRatingFinalStarCount = 1;
    };

    static constexpr float kSecondsPerStar = 0.5f;
    static constexpr float kStepWait = 0.5f;
    static constexpr float kButtonPopTime = 0.25f;
    static constexpr float kFlightInterval = 0.2f;
    static constexpr float kExitWait = 0.25f;
    static constexpr int kTutorialTapSortOrder = 299;

    // 0 unless max > min and value > min; else (value - min) / (max - min), at most 1.
    static float Normalize(float value, float min, float max);
    // Fills the score and star count from the five progresses.
    static void Rate(_VQDailyReportResult& result);
    // The day's result from the rating bounds and the cafe's records; 1 star without either.
    static _VQDailyReportResult CalculateResult(const VQStaticDataCafeRating* rating,
                                                ArchiveCityDataWrapper* city);

    // `energy` is used when it is the energy counter widget.
    void ShowDialogBox(bool pauseTimer, bool withEffect, eng::Component* energy,
                       std::function<void()> onExit) override;
    void DestroySelf(float delay, float durationEffect) override;

    const _VQDailyReportResult& ReportResult() const { return _reportResult; }
    VQPfUISimpleButton* ButtonStartNextDay() const { return _btnStartNextDay.Get(); }
    VQPfUIStarProgress* ProgressRating() const { return _progressRating.Get(); }
    VQPfUIDailyReportReviewItem* ReviewItem(DescriptorElement::VQCafeRatingFactorType factor) const;
    eng::Text* TextTotalCustomer() const { return _textTotalCustomer.Get(); }
    eng::Text* TextTotalCustomerDetail() const { return _textTotalCustomerDetail.Get(); }
    eng::Text* TextTotalIncome() const { return _textTotalIncome.Get(); }
    eng::Text* TextTotalExpense() const { return _textTotalExpense.Get(); }
    eng::Text* TextChangeOverpaidTitle() const { return _textChangeOverpaidTitle.Get(); }
    eng::Text* TextChangeOverpaid() const { return _textChangeOverpaid.Get(); }
    eng::Text* TextProfit() const { return _textProfit.Get(); }
    eng::Text* TextCharacterChat() const { return _textCharacterChat.Get(); }
    eng::Image* ImageCharacterChatDialog() const { return _imageCharacterChatDialog.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void _Cleanup() override;

private:
    void _FillSummaryLabels();
    void _KillTweens();
    eng::Routine _CoroutineShowRating();
    eng::Routine _CoroutineStartNextDay();
    // Flies star `star`'s icon to the counter; the flag turns true when it lands. Null when no
    // flight could leave.
    // Starts star `star`'s flight; the last one's routine is handed back to be waited on.
    eng::RoutineHandle _LaunchEnergyFlight(ObjectPoolManager& pool, int star, bool last);
    static void _CountLandedStar(VQPfUIMoney* widget);
    void _ShowNextDayButton();
    void _TryToShowTutorialHandClick();
    void _OnButtonStartNextDay(VQPfUISimpleButton* button);
    void _CreditEnergyAndExit();

    eng::Ref<VQPfUIDailyReportReviewItem> _reviewItemTotalCustomer;
    eng::Ref<VQPfUIDailyReportReviewItem> _reviewItemTotalSales;
    eng::Ref<VQPfUIDailyReportReviewItem> _reviewItemMenuVariety;
    eng::Ref<VQPfUIDailyReportReviewItem> _reviewItemCafeSize;
    eng::Ref<VQPfUIDailyReportReviewItem> _reviewItemCafeDecoration;
    eng::Ref<VQPfUIStarProgress> _progressRating;
    eng::Ref<eng::Text> _textTotalCustomer;
    eng::Ref<eng::Text> _textTotalCustomerDetail;
    eng::Ref<eng::Text> _textTotalIncome;
    eng::Ref<eng::Text> _textTotalExpense;
    eng::Ref<eng::Text> _textChangeOverpaidTitle;
    eng::Ref<eng::Text> _textChangeOverpaid;
    eng::Ref<eng::Text> _textProfit;
    eng::Ref<eng::Image> _imageCharacterChatDialog;
    eng::Ref<eng::Text> _textCharacterChat;
    eng::Ref<VQPfUISimpleButton> _btnStartNextDay;

    std::function<void()> _onExit;
    eng::Ref<VQPfUIMoney> _uiEnergy;
    _VQDailyReportResult _reportResult;
    bool _exited = false;
};

}  // namespace cafe
