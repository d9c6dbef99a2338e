/*
 * Scales a card in and waits for a press, then runs the exit callback once and destroys its
 * object. ShowScreen without a callback leaves at once.
 */
#include "game/ui/intro/VQPfUIInitialIntroductionScreen.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/AfxGlobal.h"

namespace cafe {

void VQPfUIInitialIntroductionScreen::ShowScreen(std::function<void()> onExit) {
    if (!onExit) {
        _ProcessExit();
        return;
    }
    _onExit = std::move(onExit);
    if (eng::Transform* t = _scaleObject.Get()) {
        eng::Tweens::Kill(t);
        eng::Tweens::LocalScale(t, eng::Vector3{1}, kDurationScale).From(eng::Vector3{0});
    }
}

void VQPfUIInitialIntroductionScreen::Update() {
    if (!_exited && AfxGlobal::InputSystem_WasPressed()) _ProcessExit();
}

void VQPfUIInitialIntroductionScreen::_ProcessExit() {
    if (_exited) return;
    _exited = true;
    // Moved to a local before the call, so the member is already empty while the callback runs.
    // With _exited set, a nested _ProcessExit returns immediately.
    auto onExit = std::move(_onExit);
    _onExit = nullptr;
    if (onExit) onExit();
    DestroySelf(0, 0);
}

void VQPfUIInitialIntroductionScreen::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    eng::Object::Destroy(gameObject());
}

void VQPfUIInitialIntroductionScreen::OnDestroy() {
    if (eng::Transform* t = _scaleObject.Get()) eng::Tweens::Kill(t);
}

}  // namespace cafe
