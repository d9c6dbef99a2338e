/*
 * Runs the settings screen: it shows the saved options, writes each change straight back to the
 * archive, and can freeze the game while it is open. OnEnable loads the controls and, when
 * _pauseTime is set, remembers the game state and time scale before it pauses. Resume, home and
 * privacy all leave through _Close, which gives those back before it tells anyone. Cleanup does
 * the same for a screen that goes back to the pool another way, and _restored keeps it from
 * happening twice.
 */
#include "game/ui/settings/VQPfUISetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/ui/dialogs/VQPfUIDialogBase.h"
#include "game/ui/widgets/WidgetShow.h"

namespace cafe {

// Null when the managers or the archive are not there; the option handlers then return without
// changing anything.
ArchiveOption* VQPfUISetting::_Option() {
    if (!Managers::HasInstance()) return nullptr;
    ArchiveManager* archive = Managers::Instance()->Archive();
    return archive ? &archive->Option() : nullptr;
}

void VQPfUISetting::_SaveOption() {
    if (ArchiveOption* option = _Option()) option->Save();
}

void VQPfUISetting::_PlayClick() {
    if (!Managers::HasInstance()) return;
    if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxButtonClick();
}

void VQPfUISetting::Awake() {
    // These six parts are required: if one is missing, no handler is wired at all, not even those
    // of the toggles.
    if (!_pivotScale || !_rootMainMode || !_rootPlayMode || !_btnResume || !_btnHome || !_btnPrivacy) return;
    // The screen's own buttons play no kit click: resume plays it itself, home and privacy none.
    _btnResume->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonResume(b); };
    _btnHome->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonHome(b); };
    _btnPrivacy->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonPrivacy(b); };
    // The test button is optional, so a template without it still wires every option.
    if (VQPfUISimpleButton* test = _btnTest.Get())
        test->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonTest(b); };
    if (VQUISimpleToggle* t = _toggleVibration.Get())
        t->OnToggleClick = [this](VQUISimpleToggle* x) { _OnToggleVibration(x); };
    if (VQUISimpleToggle* t = _toggleSFX.Get())
        t->OnToggleClick = [this](VQUISimpleToggle* x) { _OnToggleSFX(x); };
    if (VQUISimpleToggle* t = _toggleBGM.Get())
        t->OnToggleClick = [this](VQUISimpleToggle* x) { _OnToggleBGM(x); };
    if (VQUISimpleTrippleToggle* q = _trippleToggleQuality.Get())
        q->OnToggleClick = [this] { _OnToggleQuality(); };
    if (eng::Slider* s = _sliderSensitivity.Get())
        s->onValueChanged().AddListener([this](float v) { _OnSensitiviyChanged(v); });
}

void VQPfUISetting::OnEnable() {
    _RefreshControls();
    WidgetShow::Set(_btnTest.Get(), false);
    // Reset on every opening, since a pooled screen may carry values from its last use.
    _previousTimeScale = 1;
    _restored = false;
    _EnableButtons(true);
    if (_pauseTime) {
        _oldState = GameState::gameState();
        GameState::SetGameState(GameState::State::Pause);
        // Has to be read before the next line sets it to 0, or closing would restore a frozen
        // game.
        _previousTimeScale = eng::Time::timeScale();
        eng::Time::SetTimeScale(0);
    }
}

void VQPfUISetting::OnDisable() {
    if (eng::RectTransform* p = _pivotScale.Get()) eng::Tweens::Kill(p);
}

void VQPfUISetting::_RefreshControls() {
    ArchiveOption* option = _Option();
    if (!option) return;
    if (VQUISimpleToggle* t = _toggleVibration.Get()) t->SetToggleOn(option->Vibration());
    if (VQUtilObjectOnOff* i = _iconVibration.Get()) i->SetIsOn(option->Vibration());
    if (VQUISimpleToggle* t = _toggleSFX.Get()) t->SetToggleOn(option->Sfx());
    if (VQUtilObjectOnOff* i = _iconSFX.Get()) i->SetIsOn(option->Sfx());
    if (VQUISimpleToggle* t = _toggleBGM.Get()) t->SetToggleOn(option->Music());
    if (VQUtilObjectOnOff* i = _iconBGM.Get()) i->SetIsOn(option->Music());
    // Set without notifying, or loading the value would call _OnSensitiviyChanged and save the
    // option it just came from.
    if (eng::Slider* s = _sliderSensitivity.Get()) s->SetValueWithoutNotify(option->Sensitivity());
    if (VQUISimpleTrippleToggle* q = _trippleToggleQuality.Get()) {
        q->SetToggleNumber(option->QualityLevelIndex());
        q->SetCustomText(_QualityLevelToText(option->QualityLevelIndex()));
    }
}

void VQPfUISetting::_EnableButtons(bool enabled) {
    for (VQPfUISimpleButton* b : {_btnHome.Get(), _btnResume.Get(), _btnPrivacy.Get()})
        if (b) b->SetEnabled(enabled);
}

// Main and play mode differ only in which of the two roots is active; exactly one is on at a time.
void VQPfUISetting::SetModeMain() {
    _isMainMode = true;
    _RefreshMainMode();
}

void VQPfUISetting::SetModePlay() {
    _isMainMode = false;
    _RefreshMainMode();
}

void VQPfUISetting::_RefreshMainMode() {
    if (eng::Transform* t = _rootMainMode.Get()) t->gameObject()->SetActive(_isMainMode);
    if (eng::Transform* t = _rootPlayMode.Get()) t->gameObject()->SetActive(!_isMainMode);
}

void VQPfUISetting::ShowUI(bool bShow, bool withEffect, std::function<void()> onExit) {
    // Replaces the callback of an earlier call, even when the screen is being hidden.
    _OnSettingExit = std::move(onExit);
    ShowObject(bShow, withEffect);
    if (bShow && withEffect) {
        if (eng::RectTransform* p = _pivotScale.Get()) {
            // Ends a pop still running from an earlier show, so two tweens do not fight over the
            // same scale.
            eng::Tweens::Kill(p);
            VQPfUIDialogBase::PopIn(p);
        }
    }
}

void VQPfUISetting::SetDebugLog(const std::string& text) {
    if (eng::Text* log = _textLog.Get()) log->SetText(text);
}

void VQPfUISetting::_RestorePreviousSetting() {
    // Without _pauseTime nothing was changed in OnEnable, so there is nothing to give back.
    if (_restored || !_pauseTime) return;
    GameState::SetGameState(_oldState);
    eng::Time::SetTimeScale(_previousTimeScale);
    _restored = true;
}

// Time is restored first, so the listeners and the callback run in a game that is moving again.
// Home listeners come before the exit callback, and DestroySelf comes last, because Cleanup clears
// both.
void VQPfUISetting::_Close(bool clickSound, bool home) {
    if (clickSound) _PlayClick();
    _RestorePreviousSetting();
    if (home) OnButtonClickHome();
    // Moved out and cleared before the call, so closing again from inside the callback cannot run
    // it twice.
    auto onExit = std::move(_OnSettingExit);
    _OnSettingExit = nullptr;
    if (onExit) onExit();
    DestroySelf(0, 0);
}

void VQPfUISetting::_OnButtonResume(VQPfUISimpleButton* /*button*/) {
    _OnButtonExit();
}

void VQPfUISetting::_OnButtonExit() {
    _Close(true, false);
}

void VQPfUISetting::_OnButtonHome(VQPfUISimpleButton* /*button*/) {
    _Close(false, true);
}

void VQPfUISetting::_OnButtonPrivacy(VQPfUISimpleButton* /*button*/) {
    _Close(false, false);
}

void VQPfUISetting::_OnButtonTest(VQPfUISimpleButton* /*button*/) {
    OnButtonTest();
}

void VQPfUISetting::_OnToggleSFX(VQUISimpleToggle* /*toggle*/) {
    ArchiveOption* option = _Option();
    if (!option) return;
    // Flips the saved option instead of reading the toggle that was clicked; the archive decides
    // what is on.
    option->SetSfx(!option->Sfx());
    _SaveOption();
    // Sound off also silences the effect loops already running, not only the sounds to come.
    if (!option->Sfx() && Managers::HasInstance()) {
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->StopLoopSfxAll();
    }
    // Heard only when sound effects were just switched on.
    _PlayClick();
    if (VQUtilObjectOnOff* i = _iconSFX.Get()) i->SetIsOn(option->Sfx());
}

void VQPfUISetting::_OnToggleBGM(VQUISimpleToggle* /*toggle*/) {
    ArchiveOption* option = _Option();
    if (!option) return;
    // Kept from before the flip, because it decides below whether the music stops or starts.
    const bool wasOn = option->Music();
    option->SetMusic(!wasOn);
    _SaveOption();
    _PlayClick();
    if (Managers::HasInstance()) {
        if (AudioManager* audio = Managers::Instance()->Audio()) {
            if (wasOn)
                audio->StopBackgroundMusic();
            else
                audio->PlayBackgroundMusicMain();
        }
    }
    if (VQUtilObjectOnOff* i = _iconBGM.Get()) i->SetIsOn(option->Music());
}

void VQPfUISetting::_OnToggleVibration(VQUISimpleToggle* /*toggle*/) {
    ArchiveOption* option = _Option();
    if (!option) return;
    option->SetVibration(!option->Vibration());
    _SaveOption();
    _PlayClick();
    if (VQUtilObjectOnOff* i = _iconVibration.Get()) i->SetIsOn(option->Vibration());
}

void VQPfUISetting::_OnToggleQuality() {
    ArchiveOption* option = _Option();
    if (!option) return;
    // Steps through 0, 1, 2 and back to 0: from 2, 2 + 1 reaches 3 and wraps.
    const int next = option->QualityLevelIndex() + 1 >= 3 ? 0 : option->QualityLevelIndex() + 1;
    option->SetQualityLevelIndex(next);
    // Marks the level as overridden along with the new index, and both are saved together.
    option->SetQualityLevelOverriden(true);
    _SaveOption();
    if (VQUISimpleTrippleToggle* q = _trippleToggleQuality.Get()) q->SetCustomText(_QualityLevelToText(next));
    // Applies the level only when it differs from the one already running.
    if (next != eng::Application::qualityLevel()) eng::Application::SetQualityLevel(next);
    _PlayClick();
}

void VQPfUISetting::_OnSensitiviyChanged(float value) {
    ArchiveOption* option = _Option();
    if (!option || !_sliderSensitivity) return;
    // Runs for each change the slider reports, so the archive is saved every time.
    option->SetSensitivity(value);
    _SaveOption();
}

std::string VQPfUISetting::_QualityLevelToText(int level) {
    switch (level) {
        case 0:
            return "LOW";
        case 1:
            return "MEDIUM";
        case 2:
            return "HIGH";
        // An index outside 0 to 2 gives an empty label.
        default:
            return {};
    }
}

void VQPfUISetting::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

void VQPfUISetting::Cleanup() {
    // Returned to the pool by any other way, the screen still gives the game back its time.
    _RestorePreviousSetting();
    _oldState = GameState::State::Playing;
    _isMainMode = true;
    OnButtonClickHome.Clear();
    _OnSettingExit = nullptr;
    OnButtonTest.Clear();
    // A pop cut short would leave the panel at a partial scale, so the tween is killed and full
    // size set for the next use.
    if (eng::RectTransform* p = _pivotScale.Get()) {
        eng::Tweens::Kill(p);
        p->SetLocalScale(eng::Vector3{1});
    }
    _restored = false;
    _previousTimeScale = 1;
}

}  // namespace cafe
