/*
 * Shows a dialog by activating and scaling its pivot, and holds an exit callback until DestroySelf
 * runs it. Subclasses hook in through the _My methods.
 */
#include "game/director/tutorial/VQPfUITutorialDialogBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace cafe {

// Without a pivot _MyAwake is skipped, while the start and destroy hooks still run.
void VQPfUITutorialDialogBase::Awake() {
    if (_pivot) _MyAwake();
}

void VQPfUITutorialDialogBase::Start() {
    _MyStart();
}

void VQPfUITutorialDialogBase::OnDestroy() {
    if (eng::Transform* pivot = _pivot.Get()) eng::Tweens::Kill(pivot);
    _MyOnDestroy();
}

bool VQPfUITutorialDialogBase::ShowTutorial(bool withEffect, std::function<void()> onExit) {
    if (!onExit) return false;
    _onExit = std::move(onExit);
    eng::Transform* pivot = _pivot.Get();
    // The callback is already stored, so even without a pivot DestroySelf still reports the exit.
    if (!pivot) return true;
    eng::Tweens::Kill(pivot);
    pivot->gameObject()->SetActive(true);
    if (withEffect) {
        pivot->SetLocalScale(eng::Vector3{0});
        // Pop-ins run on real time so a frozen game still sees the dialog arrive.
        eng::Tweens::LocalScale(pivot, 1.f, kPopInDuration).SetEase(eng::Ease::OutBack).SetUpdate(true);
    } else {
        // Restores full size in case a killed pop-in left the pivot partly scaled.
        pivot->SetLocalScale(eng::Vector3{1});
    }
    return true;
}

void VQPfUITutorialDialogBase::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    // Moved out before the call, so a callback that calls DestroySelf again can't run twice. It
    // may also destroy the dialog, hence the live check after it.
    auto onExit = std::move(_onExit);
    _onExit = nullptr;
    if (onExit) onExit();
    if (eng::IsAlive(this)) eng::Object::Destroy(gameObject());
}

bool VQPfUITutorialDialogBase::IsVisible() const {
    eng::Transform* pivot = _pivot.Get();
    return pivot && pivot->gameObject()->activeSelf();
}

}  // namespace cafe
