#pragma once
// Drives "scene_splash_loading": pre-creates the objects needed first, one per frame, and loads
// the play scene once both the minimum time and the pre-creation are done.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/core/util/VQPfUIProgressBarEx.h"

namespace cafe {

class ControllerSplashLoading : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    // The (item type, count) list in creation order, given how often the aim tutorial was shown.
    static std::vector<std::pair<VQObjectPoolItemType, int>> PreCreationList();

    float ProgressValue() const;
    bool TimeDone() const { return _timeDurationReady; }
    bool ObjectPoolReady() const { return _objectpoolReady; }
    int CreatedCount() const { return _createdCount; }

    // Uses the player's chosen quality level, else stores and uses the default.
    static void _SetQualityLevel(bool isDefaultMedium);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Routine _InitialWork();
    eng::Routine _PreCreate();
    eng::Routine _GoToNextSceneRoutine();
    void _StopLogoFades();
    bool _TryToGoToNextScene();
    void _GoToNextScene();
    void _UpdateUIProgress();

    std::vector<eng::Ref<eng::Image>> _imgLogo;
    eng::Ref<eng::Slider> _slider;
    eng::Ref<VQPfUIProgressBarEx> _progress;
    std::vector<eng::TweenHandle> _logoFades;
    float _progressRatioForObjectLoad = 0.5f;
    float _minimumTimeForSplash = 1.5f;
    bool _timeDurationReady = false;
    bool _objectpoolReady = false;
    bool _sceneTransitionPending = false;
    float _elapsedTime = 0;
    float _progressValueForTime = 0;
    float _progressValueForObjectLoad = 0;
    int _createdCount = 0;
};

}  // namespace cafe
