#pragma once
// The HUD panel of the next stock delivery: in while orders are pending, a countdown to the next
// arrival, and two ways to take that delivery now, for energy or for a rewarded ad. The panel
// polls on game time and compares arrival times with the UTC clock.
#include <cstdint>

#include "engine/core/Signal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/ui/hud/VQUIHudSlide.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class ArchiveCityDataWrapper;
class VQDataTypeOrderInfo;

class VQPfUICurrentOrder : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kInitialDelay = 1.f;
    static constexpr float kPollInterval = 0.1f;

    eng::Callback<DescriptorElement::VQReasonNotEnoughEnergy> OnShowGuideForNotEnoughEnergy;

    // The one-time tap hint on the speed-up button.
    void TryToShowTutorialHandClick();
    bool IsShown() const { return _slide.isShow; }
    double RemainedTime() const { return _remainedTime; }
    VQPfUISimpleButton* ButtonSpeedUp() const { return _btnSpeedUp.Get(); }
    VQPfUISimpleButton* ButtonSpeedUpByAD() const { return _btnSpeedUpByAD.Get(); }

    // One pass of the refresh routine.
    void Refresh();
    // Writes a countdown and its price without reading the records.
    void ShowCountdown(double remainedSeconds, int energyPrice);

    void _ShowOrder(bool withEffect) { _slide.Show(withEffect); }
    void _HideOrder(bool withEffect, bool forceHide) { _slide.Hide(withEffect, forceHide); }
    void _SetRemainedTime(double seconds);
    void _OnButtonSpeedUp(VQPfUISimpleButton* button);
    void _OnButtonSpeedUpByAD(VQPfUISimpleButton* button);
    void _EnableButtons(bool enabled);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::Routine _CoroutineRefresh(float initialDelay);
    // Seconds to the order's arrival from now (UTC), 0 once it is due.
    static double _RemainingOf(const VQDataTypeOrderInfo& order);
    static int _PriceOf(double remainingSeconds);
    static bool _HandOver(uint64_t orderID);
    void _WriteCountdown();

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<VQPfUISimpleButton> _btnSpeedUp;
    eng::Ref<VQPfUISimpleButton> _btnSpeedUpByAD;
    eng::Ref<eng::Text> _textRemainedTime;
    float _durationShowHide = 0.75f;
    float _uiWidth = 448;
    eng::Ref<eng::RectTransform> _rectTransform;
    double _remainedTime = 0;
    VQUIHudSlide _slide;
    eng::RoutineHandle _refresh;
    bool _ready = false;
};

}  // namespace cafe
