#pragma once
// Drives "scene_splash_loading": pre-creates the objects needed first, one per frame, and loads
// the play scene once both the minimum time and the pre-creation are done.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/ObjectPoolItemType.h"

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

protected:
    void Start() override;
    void Update() override;

private:
    eng::Routine _InitialWork();
    eng::Routine _PreCreate();
    bool _TryToGoToNextScene();
    void _GoToNextScene();
    void _UpdateUIProgress();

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
