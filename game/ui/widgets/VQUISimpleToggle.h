/*
 * Declares a switch whose single flag drives both image pairs.
 */
#pragma once
// The two-state switch of the settings screen (sound, music, vibration).
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/util/SceneBehaviourProperty.h"

namespace cafe {

// Subclasses add their set-up in _MyAwake and _MyStart, which run only when the background image
// and the button were found.
class VQUISimpleToggle : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    // Raised after a user's click only, with the flag already flipped; SetToggleOn does not raise
    // it.
    eng::Callback<VQUISimpleToggle*> OnToggleClick;

    bool ToggleOn() const { return _toggleOn; }
    // Always stores and redraws.
    void SetToggleOn(bool on);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void _MyAwake() {}
    virtual void _MyStart() {}

private:
    void _OnClick();
    void _Redraw();

    eng::Ref<eng::Image> _imageBackground, _imageFrameOn, _imageFrameOff, _imageHandleOn, _imageHandleOff;
    eng::Ref<eng::Button> _toggleButton;
    bool _toggleOn = true;
    // Set by Awake; Start and OnEnable do nothing without it.
    bool _alive = false;
};

}  // namespace cafe
