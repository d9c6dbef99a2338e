/*
 * Shows the game day, the clock and the cafe level, and plays a short effect for gained
 * experience. The clock is polled by a routine, while the level is read on enabling and when
 * CafeLevel_Refresh is called. The Show methods write given values, and the _Update methods fetch
 * those values from the managers first. The label and bar checks in Awake set _ready, which the
 * Show methods rely on instead of checking each one again.
 */
#include "game/ui/hud/VQPfUIDayAndTime.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/AfxNumberBalancing.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"

namespace cafe {

void VQPfUIDayAndTime::Awake() {
    if (!_pivot || !_textDay || !_textTime || !_textTimeAmPm || !_textCafeLevel || !_textAdditionalXP) return;
    _textAdditionalXP->SetText("");
    if (!_progressCafeLevel) return;
    if (!_slide.Setup(transform(), _rectTransform, _pivot.Get(), _durationShowHide, _uiWidth)) return;
    // No caller slides this panel: it stays where the layout puts it.
    _slide.isShow = true;
    _ready = true;
}

void VQPfUIDayAndTime::OnEnable() {
    if (!_ready) return;
    // Written at once because the routine waits a full interval before its first update.
    _UpdateCurrentDayAndTime();
    _UpdateCurrentCafeLevel();
    // Routines end with the object's activity, so the clock starts again each time it shows.
    _refresh = StartRoutine(_CoroutineRefresh());
}

void VQPfUIDayAndTime::OnDestroy() {
    _slide.Kill();
    _KillPulse();
}

eng::Routine VQPfUIDayAndTime::_CoroutineRefresh() {
    for (;;) {
        co_await eng::WaitForSeconds{kPollInterval};
        _UpdateCurrentDayAndTime();
    }
}

std::string VQPfUIDayAndTime::DayText(int day) {
    char buf[32];
    // Pads to two digits: day 7 gives "DAY 07" and day 123 gives "DAY 123".
    std::snprintf(buf, sizeof buf, "DAY %02d", day);
    return buf;
}

std::string VQPfUIDayAndTime::ClockText(eng::TimeSpan timeOfDay) {
    const int h = timeOfDay.Hours();
    const int m = timeOfDay.Minutes();
    char buf[16];
    // Hours from 12 on lose 12, so 15:05 gives "03:05". AmPmText has to switch at the same hour
    // for the two labels to agree.
    std::snprintf(buf, sizeof buf, "%02d:%02d", h < 12 ? h : h - 12, m);
    return buf;
}

const char* VQPfUIDayAndTime::AmPmText(eng::TimeSpan timeOfDay) {
    return timeOfDay.Hours() > 11 ? "PM" : "AM";
}

float VQPfUIDayAndTime::LevelRatio(float exp, float need) {
    // Having 30 of 120 gives 0.25, and anything beyond the need stays at 1. A need of 0 or less
    // counts as full, which also avoids dividing by zero.
    return need > 0 ? std::clamp(exp / need, 0.f, 1.f) : 1.f;
}

void VQPfUIDayAndTime::ShowDayAndTime(int day, eng::TimeSpan timeOfDay) {
    if (!_ready) return;
    _textDay->SetText(DayText(day));
    _textTime->SetText(ClockText(timeOfDay));
    _textTimeAmPm->SetText(AmPmText(timeOfDay));
}

void VQPfUIDayAndTime::_UpdateCurrentDayAndTime() {
    VQGameManager* world = VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
    VQGameManagerDayAndNight* clock = world ? world->DayAndNight() : nullptr;
    // With no clock to read, the labels keep their last text.
    if (!clock) return;
    ShowDayAndTime(clock->GetCurrentDay(), clock->GetCurrentTime());
}

void VQPfUIDayAndTime::ShowCafeLevel(int level, float ratio, bool progressively) {
    if (!_ready) return;
    // Without the locale handler the level text stays as it was, but the bar still moves.
    if (VQLocaleHandler::HasInstance())
        _textCafeLevel->SetText(VQLocaleHandler::Instance()->GetLocalizedString(VQLocaleHandler::TextCafeLevel) +
                                " <#ffff00>" + std::to_string(level) + "</color>");
    _progressCafeLevel->SetValue(ratio, progressively);
}

void VQPfUIDayAndTime::_UpdateCurrentCafeLevel() {
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return;
    ArchiveCityDataWrapper* city = Managers::Instance()->Archive()->CurrentCityData();
    if (!city) return;
    const ArchiveCityDataGlobal& global = city->GlobalData();
    const int level = global.CafeLevel_GetCurrentLevel();
    // The need is looked up under the next level: at level 3 the bar measures progress against the
    // entry for level 4.
    const float need = AfxNumberBalancing::CafeLevel_GetExpToCafeUpgrade(level + 1);
    ShowCafeLevel(level, LevelRatio(global.CafeLevel_GetCurrentExp(), need), true);
}

void VQPfUIDayAndTime::CafeLevel_Refresh(bool showEffect, float additionalExp) {
    _UpdateCurrentCafeLevel();
    if (showEffect) _ShowAdditionalEXPEffect(additionalExp);
}

void VQPfUIDayAndTime::CafeLevel_SetFull(bool showEffect, float additionalExp) {
    // Fills the bar without reading the records or changing the level text. The next
    // _UpdateCurrentCafeLevel sets it back to the recorded ratio.
    if (VQPfUIProgressBarEx* bar = _progressCafeLevel.Get()) bar->SetValue(1, true);
    if (showEffect) _ShowAdditionalEXPEffect(additionalExp);
}

// The scale tween runs on the transform and the fade on the label itself, so both targets are
// killed. A fade left running would dim the next amount and then clear its text.
void VQPfUIDayAndTime::_KillPulse() {
    eng::Text* label = _textAdditionalXP.Get();
    if (!label) return;
    eng::Tweens::Kill(label->transform());
    eng::Tweens::Kill(label);
}

void VQPfUIDayAndTime::_ShowAdditionalEXPEffect(float additionalExp) {
    eng::Text* label = _textAdditionalXP.Get();
    if (!label || !(additionalExp > 0)) return;
    _KillPulse();
    // An earlier effect may have been cut off mid-scale, or have ended with alpha 0, so both are
    // reset before the new text shows.
    label->transform()->SetLocalScale(eng::Vector3{1});
    label->SetAlpha(1);
    // The cast drops the fraction, so 12.9 shows as "+12".
    label->SetText(eng::Format("+{0}", static_cast<int64_t>(additionalExp)));
    eng::Ref<eng::Text> ref(label);
    eng::Tweens::LocalScale(label->transform(), kPulseScale, kPulseLeg)
        .SetLoops(kPulseLegs, eng::LoopType::Yoyo)
        .OnComplete([ref] {
            // The fade starts once the pulse has finished. Each callback checks the Ref again
            // because the label may be destroyed between the two stages.
            eng::Text* t = ref.Get();
            if (!t) return;
            eng::Tweens::Fade(t, 0, kFadeTime).OnComplete([ref] {
                if (eng::Text* t2 = ref.Get()) t2->SetText("");
            });
        });
}

}  // namespace cafe
