#pragma once
// Switches the play scene's four menus by UI mode.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace cafe {

class ControllerGame;

// What a menu needs to receive the play-scene controller.
class IControllerGameReceiver {
public:
    virtual ~IControllerGameReceiver() = default;
    virtual void SetController(ControllerGame* controller) = 0;
};

class ControllerUI : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    enum class UIMode : int32_t {
        None = 0,
        Main = 1,
        Playing = 2,
        PlayResultSuccess = 3,
        PlayResultFail = 4
    };

    eng::GameObject* MenuMain() const { return _menuMain.Get(); }
    eng::GameObject* MenuPlaying() const { return _menuPlaying.Get(); }
    eng::GameObject* MenuPlayResultSuccess() const { return _menuPlayResultSuccess.Get(); }
    eng::GameObject* MenuPlayResultFail() const { return _menuPlayResultFail.Get(); }

    void SetController(ControllerGame* c);
    void SetUIMode(UIMode mode, bool bWithEffect = false, float duration = 0.f);
    eng::GameObject* PushUIMode(UIMode mode, float duration = 0.f);
    void PopupUIMode();
    UIMode GetCurrentUIMode() const { return _uiMode.empty() ? UIMode::None : _uiMode.back(); }

protected:
    void Awake() override;

private:
    eng::GameObject* _ObjectOfMode(UIMode mode) const;
    void _HideAllShown();
    // Stacked panels over the current menu; nothing in the game pushes one yet.
    void _PuchStackedUI(eng::GameObject* panel, float duration = 0.f);
    void _PopupStackedUI(float duration = 0.f);
    void _PopupAllStackedUI();
    // Menu changes are not animated: this only switches the object.
    static void _SetActiveWithEffect(eng::GameObject* target, bool active, float duration = 0.f);

    eng::Ref<eng::GameObject> _menuMain, _menuPlaying, _menuPlayResultSuccess, _menuPlayResultFail;
    std::vector<UIMode> _uiMode;
    std::vector<eng::Ref<eng::GameObject>> _currentShowing;
    std::vector<eng::Ref<eng::GameObject>> _stack;
};

}  // namespace cafe
