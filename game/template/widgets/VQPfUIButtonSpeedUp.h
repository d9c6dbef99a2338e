/*
 * Declares a widget made of a main button with two labels and a panel holding two choice buttons.
 * The public part mostly forwards to those children, while the private part moves between folded
 * and unfolded. The owner reacts to the callbacks and sets the icon itself, since a choice changes
 * neither the icon nor the game's speed here.
 */
#pragma once
// A game-speed button for a level HUD: a tap unfolds a panel of two choices, x1 and x2, and the
// owner hears the choice through two callbacks. A touch anywhere outside the widget folds it.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/util/SceneBehaviourProperty.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIButtonSpeedUp : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    // Seconds for either direction of the panel's animation.
    static constexpr float kFoldDuration = 0.25f;

    // Both callbacks pass this widget, so one handler can serve several of them.
    eng::Callback<VQPfUIButtonSpeedUp*> OnButtonClickedSpeed1;
    eng::Callback<VQPfUIButtonSpeedUp*> OnButtonClickedSpeed2;

    // Forwarded to the main button.
    std::string SelfButtonMainTitle() const;
    void SetSelfButtonMainTitle(const std::string& s);
    std::string SelfButtonDescription1() const;
    void SetSelfButtonDescription1(const std::string& s);
    std::string SelfButtonDescription2() const;
    void SetSelfButtonDescription2(const std::string& s);
    void SetEnabled(bool enabled);
    bool GetEnabled() const;
    void SetSelfIcon(eng::Sprite* sprite);
    // Picks one of the two sprites set on the widget for the main button's icon; the click
    // handlers do not call it.
    void SetIconSpeed1X() { SetSelfIcon(_spriteSpeed1X.Get()); }
    void SetIconSpeed2X() { SetSelfIcon(_spriteSpeed2X.Get()); }
    void ShowSelfIcon(bool show);
    void ShowMainTitle(bool show);
    void StartButtonClickFX();

    void ShowButton1Icon(bool show);
    void ShowButton2Icon(bool show);

    // The two labels shown while folded; "'" when a label is missing.
    std::string TextTitle() const;
    void SetTextTitle(const std::string& s);
    std::string TextValue1() const;
    void SetTextValue1(const std::string& s);

    using SceneBehaviourProperty::ShowObject;
    // Shows or hides the whole widget through its pivot, unlike the private show and hide steps,
    // which concern only the panel.
    void ShowObject(bool bShow, bool withEffect) override;
    bool IsVisible() const override;

    // Tells the state being moved to, so it is already true while the panel is still opening and
    // false while it is closing.
    bool IsUnfolded() const { return _speedupButtonShown; }
    VQPfUISimpleButton* ButtonSelf() const { return _btnSelf.Get(); }
    VQPfUISimpleButton* ButtonSpeedUpX1() const { return _btnSpeedUpX1.Get(); }
    VQPfUISimpleButton* ButtonSpeedUpX2() const { return _btnSpeedUpX2.Get(); }
    eng::Transform* RootSpeedButton() const { return _rootSpeedButton.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Runs only when the required references are present, after the buttons are wired and before
    // the first fold.
    virtual void _MyAwake() {}
    // Skipped when Awake found a reference missing.
    virtual void _MyStart() {}

private:
    void _OnButtonClickedSelf(VQPfUISimpleButton* button);
    void _OnButtonClickedSpeed1(VQPfUISimpleButton* button);
    void _OnButtonClickedSpeed2(VQPfUISimpleButton* button);
    void _ShowSpeedupButton(bool withEffect);
    void _HideSpeedupButton(bool withEffect);
    // Reaches the folded state without animation, whatever the flag said before.
    void _FoldNow();
    void _ShowChoices(bool show);
    void _ShowLabels(bool show);
    void _KillPanelTweens();
    bool _IsSelfOrBelow(const eng::GameObject* go) const;

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<VQPfUISimpleButton> _btnSelf;
    eng::Ref<eng::Text> _textTitle, _textValue1;
    // The panel that is scaled and switched on and off; the target by which its tweens are killed.
    eng::Ref<eng::Transform> _rootSpeedButton;
    eng::Ref<VQPfUISimpleButton> _btnSpeedUpX1, _btnSpeedUpX2;
    eng::Ref<eng::Sprite> _spriteSpeed1X, _spriteSpeed2X;

    bool _speedupButtonShown = false;
    eng::Vector3 _scaleShow{1, 1, 1};
    // Height 0 with full width, so the panel folds flat vertically.
    eng::Vector3 _scaleHide{1, 0, 1};
    // Set once in Awake after its reference check; Start and Update rely on it.
    bool _alive = false;
};

}  // namespace cafe
