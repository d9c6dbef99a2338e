#pragma once
// The close-cafe question (40110) at closing time. Its button closes the cafe for the day; the
// dialog stays under the daily report until the scene reloads. The first time it is ever shown,
// a tap hint points at the button.
#include <functional>

#include "game/characters/links/IVQPfUIQueryCloseCafe.h"
#include "game/ui/dialogs/VQPfUIDialogBase.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUITutorialTap;

class VQPfUIQueryCloseCafe : public VQPfUIDialogBase, public IVQPfUIQueryCloseCafe {
    ENG_DESIGNER_ACCESS;

public:
    // Draws the first-time hint above the dialog.
    static constexpr int kTutorialTapSortOrder = 299;

    eng::Callback<>& OnButtonCloseCafe() override { return _onButtonCloseCafe; }
    void ShowDialogBox(bool pauseTimer, bool withEffect,
                       std::function<void(IVQPfUIQueryCloseCafe*)> onExit) override;
    void DestroySelf(float delay, float durationEffect) override {
        VQPfUIDialogBase::DestroySelf(delay, durationEffect);
    }
    VQPfUISimpleButton* ButtonCloseCafe() const { return _btnCloseCafe.Get(); }
    VQPfUITutorialTap* TutorialTap() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void _Cleanup() override;

private:
    void _OnButtonCloseCafe(VQPfUISimpleButton* button);
    void _TryToShowTutorialHandClick();
    void _TryToClearTutorialHandClick();

    eng::Ref<VQPfUISimpleButton> _btnCloseCafe;
    eng::Callback<> _onButtonCloseCafe;
    eng::Ref<eng::Component> _tutorialTap;
};

}  // namespace cafe
