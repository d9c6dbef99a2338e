/*
 * Fades each logo from its start colour to its end colour over the splash duration, then asks once
 * for the next scene. Update advances the clock and recolours the logos, while OnPublisherSDKReady
 * sets the other condition. Both end in _TryToGoToNextScene, so whichever condition is met last
 * starts the change.
 */
#include "game/core/flow/ControllerSplash.h"

#include <algorithm>

#include "engine/core/ColorTarget.h"
#include "engine/core/Time.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQSceneManager.h"

namespace cafe {

namespace {
// Gives null for an empty reference or an object that takes no colour, so callers must test the
// result.
eng::IColorTarget* TargetOf(const eng::Ref<eng::Object>& r) {
    return dynamic_cast<eng::IColorTarget*>(r.Get());
}
}  // namespace

void ControllerSplash::Awake() {
    for (auto& logo : _imgLogo) {
        eng::IColorTarget* t = TargetOf(logo.ImageLogo);
        if (!t) return;
        t->SetTweenColor(logo.ColorFrom);
    }
    GameState::SetWendrickSDKInitialized(true);
}

void ControllerSplash::Start() {
    eng::Application::SetTargetFrameRate(60);
    OnPublisherSDKReady();
}

void ControllerSplash::OnPublisherSDKReady() {
    _publisherSDKReady = true;
    GameState::SetWendrickSDKInitialized(true);
    _TryToGoToNextScene();
}

void ControllerSplash::Update() {
    _UpdateForSplash(eng::Time::deltaTime());
}

void ControllerSplash::_UpdateForSplash(float dt) {
    _elapsedTime += dt;
    // A duration of zero or less counts as finished, which also avoids the division. With 2 s, 0.5
    // s elapsed gives 0.25.
    float t = _splashDuration > 0 ? std::clamp(_elapsedTime / _splashDuration, 0.f, 1.f) : 1.f;
    for (auto& logo : _imgLogo) {
        eng::IColorTarget* target = TargetOf(logo.ImageLogo);
        if (!target) continue;
        float e = logo.CurvePattern ? logo.CurvePattern->Evaluate(t) : t;
        // A curve may overshoot; the clamp keeps the colour between its two ends.
        e = std::clamp(e, 0.f, 1.f);
        eng::Color c = logo.ColorFrom;
        c.r += (logo.ColorTo.r - logo.ColorFrom.r) * e;
        c.g += (logo.ColorTo.g - logo.ColorFrom.g) * e;
        c.b += (logo.ColorTo.b - logo.ColorFrom.b) * e;
        c.a += (logo.ColorTo.a - logo.ColorFrom.a) * e;
        target->SetTweenColor(c);
    }
    _TryToGoToNextScene();
}

bool ControllerSplash::_TryToGoToNextScene() {
    if (_sceneTransitionPending || _elapsedTime < _splashDuration || !_publisherSDKReady) return false;
    // Set before the routine starts, so later frames cannot ask for the scene again.
    _sceneTransitionPending = true;
    if (!StartRoutine(_GoToNextSceneRoutine())) _GoToNextScene();
    return true;
}

eng::Routine ControllerSplash::_GoToNextSceneRoutine() {
    _GoToNextScene();
    co_return;
}

void ControllerSplash::_GoToNextScene() {
    VQSceneManager::LoadSplashLoading();
}

}  // namespace cafe
