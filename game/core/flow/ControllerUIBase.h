#pragma once
// A generic UI mode switcher on integer modes; a negative mode means none. Its own mode has no
// menu, so on its own its mode changes do nothing; a derived switcher supplies _ObjectOfMode.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace cafe {

class ControllerGame;

class ControllerUIBase : public eng::Component {
public:
    virtual void SetController(ControllerGame*) {}
    void SetUIMode(int mode, bool bWithEffect = false, float duration = 0.f);
    eng::GameObject* PushUIMode(int mode, float duration = 0.f);
    void PopupUIMode();
    int GetCurrentUIMode() const { return _uiMode.empty() ? -1 : _uiMode.back(); }

protected:
    void Awake() override { _OnAwake(); }
    void Start() override { _OnStart(); }
    virtual void _OnAwake() {}
    virtual void _OnStart() {}
    virtual eng::GameObject* _ObjectOfMode(int) const { return nullptr; }

    void _PuchStackedUI(eng::GameObject* panel, float duration = 0.f);
    void _PopupStackedUI(float duration = 0.f);
    void _PopupAllStackedUI();
    static void _SetActiveWithEffect(eng::GameObject* target, bool active, float duration = 0.f);

private:
    void _HideAllShown();

    std::vector<int> _uiMode;
    std::vector<eng::Ref<eng::GameObject>> _currentShowing;
    std::vector<eng::Ref<eng::GameObject>> _stack;
};

}  // namespace cafe
