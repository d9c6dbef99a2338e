#pragma once
// The HUD panel with the cafe's day, the clock in 12-hour form and the cafe level with its
// experience bar and a "+exp" pulse. The clock polls the world's day clock on game time.
#include <string>

#include "engine/core/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/util/SceneBehaviourProperty.h"
#include "game/core/util/VQPfUIProgressBarEx.h"
#include "game/ui/hud/VQUIHudSlide.h"

namespace cafe {

class VQPfUIDayAndTime : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kPollInterval = 0.1f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseLeg = 0.5f;
    static constexpr int kPulseLegs = 4;
    static constexpr float kFadeTime = 1.f;

    void CafeLevel_Refresh(bool showEffect, float additionalExp);
    void CafeLevel_SetFull(bool showEffect, float additionalExp);
    void RefreshDayAndTime() { _UpdateCurrentDayAndTime(); }

    // Draws a day and a time of day directly.
    void ShowDayAndTime(int day, eng::TimeSpan timeOfDay);
    // Draws a level and its bar ratio directly.
    void ShowCafeLevel(int level, float ratio, bool progressively);

    // The 12-hour form the panel shows: hour 0..11 ("00" at noon and midnight), and AM or PM.
    static std::string ClockText(eng::TimeSpan timeOfDay);
    static const char* AmPmText(eng::TimeSpan timeOfDay);
    static std::string DayText(int day);
    // Experience over what the next level needs, 0..1; full when nothing is needed.
    static float LevelRatio(float exp, float need);

    void _ShowUI(bool withEffect) { _slide.Show(withEffect); }
    void _HideUI(bool withEffect, bool forceHide) { _slide.Hide(withEffect, forceHide); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::Routine _CoroutineRefresh();
    void _UpdateCurrentDayAndTime();
    void _UpdateCurrentCafeLevel();
    void _ShowAdditionalEXPEffect(float additionalExp);
    void _KillPulse();

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::Text> _textDay, _textTime, _textTimeAmPm, _textCafeLevel, _textAdditionalXP;
    eng::Ref<VQPfUIProgressBarEx> _progressCafeLevel;
    float _durationShowHide = 0.75f;
    eng::Ref<eng::RectTransform> _rectTransform;
    float _uiWidth = 512;
    VQUIHudSlide _slide;
    eng::RoutineHandle _refresh;
    bool _ready = false;
};

}  // namespace cafe
