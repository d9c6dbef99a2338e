/*
 * A pooled settings dialog that starts in main mode, offers its buttons, toggles and slider
 * through accessors, and hands results back through callbacks. Code that opens it picks the mode,
 * sets the home action and calls ShowUI with an action for the exit. Start refreshes the layout
 * for whichever mode is held by then. The saved options are not a field of the dialog; they are
 * reached through static helpers.
 */
#pragma once
// The settings screen (40001): sound, music and vibration switches, graphics quality, look
// sensitivity; every change is saved at once. While it is open the game is paused. Home sits in
// the main-mode layout only; the test button and the log are carried hidden and never wired to
// anything by the game.
#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/IVQUISettingDialog.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/core/util/VQUtilObjectOnOff.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "game/ui/widgets/VQUISimpleToggle.h"
#include "game/ui/widgets/VQUISimpleTrippleToggle.h"

namespace cafe {

// A forward declaration is enough here because the header uses just a pointer to it; code that
// reads its members needs the full type.
class ArchiveOption;

class VQPfUISetting : public VQObjectPoolItemBase, public IVQUISettingDialog {
    ENG_DESIGNER_ACCESS;

public:
    eng::Callback<> OnButtonClickHome;
    // A debug hook only a developer build could set; the game never does.
    eng::Callback<> OnButtonTest;

    // The action arrives by value and is moved into the slot, which spares a second copy of
    // whatever it captures.
    void SetOnButtonClickHome(std::function<void()> action) override {
        OnButtonClickHome = std::move(action);
    }
    void SetModeMain() override;
    // Unlike SetModeMain this is not marked as an override, so it is meant to be called on the
    // concrete class and not through the dialog interface.
    void SetModePlay();
    void ShowUI(bool bShow, bool withEffect, std::function<void()> onExit) override;
    void SetDebugLog(const std::string& text);

    // Nothing is prepared when the pool initialises the object. State that must not leak from one
    // showing into the next has to be reset in Cleanup or when the dialog opens again.
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;
    void Cleanup();

    static std::string _QualityLevelToText(int level);
    // A missing toggle reads as off, exactly like one that is switched off. Code that must tell
    // the two apart should test ToggleSFX() for null first; the next two work the same way.
    bool _IsUISFXOn() const { return _toggleSFX && _toggleSFX->ToggleOn(); }
    bool _IsUIBGMOn() const { return _toggleBGM && _toggleBGM->ToggleOn(); }
    bool _IsUIVibrationOn() const { return _toggleVibration && _toggleVibration->ToggleOn(); }

    bool IsMainMode() const { return _isMainMode; }
    // The accessors hand out plain pointers without ownership, and an unset reference gives null,
    // so check the result before use.
    VQPfUISimpleButton* ButtonResume() const { return _btnResume.Get(); }
    VQPfUISimpleButton* ButtonHome() const { return _btnHome.Get(); }
    VQPfUISimpleButton* ButtonPrivacy() const { return _btnPrivacy.Get(); }
    VQPfUISimpleButton* ButtonTest() const { return _btnTest.Get(); }
    VQUISimpleToggle* ToggleSFX() const { return _toggleSFX.Get(); }
    VQUISimpleToggle* ToggleBGM() const { return _toggleBGM.Get(); }
    VQUISimpleToggle* ToggleVibration() const { return _toggleVibration.Get(); }
    VQUISimpleTrippleToggle* TrippleToggleQuality() const { return _trippleToggleQuality.Get(); }
    eng::Slider* SliderSensitivity() const { return _sliderSensitivity.Get(); }
    eng::RectTransform* PivotScale() const { return _pivotScale.Get(); }
    eng::Transform* RootMainMode() const { return _rootMainMode.Get(); }
    eng::Transform* RootPlayMode() const { return _rootPlayMode.Get(); }

protected:
    void Awake() override;
    // With no mode chosen before Start, the refresh works with the initial _isMainMode of true.
    void Start() override { _RefreshMainMode(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void _RefreshMainMode();
    void _RefreshControls();
    void _EnableButtons(bool enabled);
    void _RestorePreviousSetting();
    void _Close(bool clickSound, bool home);
    void _OnButtonResume(VQPfUISimpleButton* button);
    void _OnButtonExit();
    void _OnButtonHome(VQPfUISimpleButton* button);
    void _OnButtonPrivacy(VQPfUISimpleButton* button);
    void _OnButtonTest(VQPfUISimpleButton* button);
    void _OnToggleSFX(VQUISimpleToggle* toggle);
    void _OnToggleBGM(VQUISimpleToggle* toggle);
    void _OnToggleVibration(VQUISimpleToggle* toggle);
    void _OnToggleQuality();
    void _OnSensitiviyChanged(float value);
    static ArchiveOption* _Option();
    // It takes no argument and, being static, cannot see the dialog's controls, so a new value has
    // to be in the option record before this is called.
    static void _SaveOption();
    static void _PlayClick();

    eng::Ref<eng::RectTransform> _pivotScale;
    eng::Ref<VQUISimpleToggle> _toggleSFX;
    eng::Ref<VQUISimpleToggle> _toggleBGM;
    eng::Ref<VQUISimpleToggle> _toggleVibration;
    eng::Ref<VQUtilObjectOnOff> _iconSFX;
    eng::Ref<VQUtilObjectOnOff> _iconBGM;
    eng::Ref<VQUtilObjectOnOff> _iconVibration;
    eng::Ref<VQUISimpleTrippleToggle> _trippleToggleQuality;
    eng::Ref<eng::Slider> _sliderSensitivity;
    eng::Ref<eng::Text> _textLog;
    eng::Ref<eng::Transform> _rootMainMode;
    eng::Ref<eng::Transform> _rootPlayMode;
    eng::Ref<VQPfUISimpleButton> _btnResume;
    eng::Ref<VQPfUISimpleButton> _btnHome;
    eng::Ref<VQPfUISimpleButton> _btnPrivacy;
    eng::Ref<VQPfUISimpleButton> _btnTest;
    bool _pauseTime = true;

    std::function<void()> _OnSettingExit;
    GameState::State _oldState = GameState::State::Playing;
    bool _isMainMode = true;
    // The initial 1 is normal speed; a 0 here would mean a stopped clock if it were applied before
    // a real value had been stored.
    float _previousTimeScale = 1;
    bool _restored = false;
};

}  // namespace cafe
