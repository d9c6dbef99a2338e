/*
 * Holds the state of a timed, one-shot fade: the elapsed time and a ready flag open the way to the
 * next scene, and a pending flag then closes it for good.
 */
#pragma once
// Drives "scene_splash": fades the logos over the splash duration, then loads the loading scene.
#include <optional>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/flow/ControllerSplashLoading.h"

namespace cafe {

class ControllerSplash : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    struct _VQLogoInfo {
        eng::Ref<eng::Object> ImageLogo;  // an object that takes a colour
        // With the default colours only alpha changes, so a white logo fades in from transparent.
        eng::Color ColorFrom{1, 1, 1, 0};
        eng::Color ColorTo{1, 1, 1, 1};
        // Without a curve the fade is linear in time.
        std::optional<eng::AnimationCurve> CurvePattern;
    };

    void OnPublisherSDKReady();
    float ElapsedTime() const { return _elapsedTime; }
    bool SceneTransitionPending() const { return _sceneTransitionPending; }
    // Forwards to the loading controller, so both screens follow one rule for the quality level.
    static void _SetQualityLevel(bool isDefaultMedium) {
        ControllerSplashLoading::_SetQualityLevel(isDefaultMedium);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void _UpdateForSplash(float dt);
    bool _TryToGoToNextScene();
    eng::Routine _GoToNextSceneRoutine();
    void _GoToNextScene();

    float _splashDuration = 2.f;
    std::vector<_VQLogoInfo> _imgLogo;
    bool _publisherSDKReady = false;
    bool _sceneTransitionPending = false;
    float _elapsedTime = 0;
};

}  // namespace cafe
