#pragma once
// Common frame of the hint widgets: start at once or after a delay, the visible pivot, optional
// freezing of game time, ending on any press or after a fixed time, and an exit callback.
// Hints are created from templates and destroyed when they end; a hint that only finished its
// rounds hides and stays for its creator.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/data/vocabulary/VQTutorialID.h"

namespace eng {
class Transform;
}

namespace cafe {

class VQTutorialBase : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    // The hint's key in the tutorial record.
    VQTutorialID::TutorialID TutorialID() const { return _tutorialID; }
    bool DestroyOnMouseTouch() const { return _destroyOnMouseTouch; }
    void SetDestroyOnMouseTouch(bool value) { _destroyOnMouseTouch = value; }
    bool PauseTime() const { return _pauseTime; }
    void SetPauseTime(bool value) { _pauseTime = value; }
    bool IsStarted() const { return _started; }
    bool IsStartedOrPending() const;
    // Raised when the hint ends by a press or by its auto-destroy time.
    eng::Callback<>& OnExit() { return _onExit; }
    void SetOnExit(std::function<void()> onExit) { _onExit = std::move(onExit); }

    virtual void Cleanup();
    void DestroySelf(float delay, float durationEffect) override;
    virtual void StartTutorial(float delay);
    virtual void StopTutorial();
    virtual void ShowTutorial(bool bShow);
    bool IsVisible() const override;
    // Sorting order of the canvas on the hint's own object, so the hand can draw above a dialog.
    void SetCanvasSortOrder(int order);

    // Screen position (x, y, 0) of a world point through the main camera; zero without one.
    static eng::Vector3 CVUIPositionOfWorld(eng::Vector3 worldPoint);

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual void _MyOnDestroy() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Stops, raises OnExit and destroys the object.
    void _EndTutorial();
    bool _IsPending() const;

    eng::Ref<eng::Transform> _pivot;
    VQTutorialID::TutorialID _tutorialID = VQTutorialID::TutorialID::Unknown;
    bool _destroyOnMouseTouch = true;
    bool _autoStartTutorial = false;
    float _autoDestroyTime = 0.f;
    bool _pauseTime = false;
    bool _unscaledTime = false;

    bool _started = false;
    float _baseElapsed = 0.f;

private:
    void _BeginNow();
    eng::Routine _DelayedStart(float delay);

    eng::Callback<> _onExit;
    eng::RoutineHandle _pendingStart;
    bool _ended = false;
};

}  // namespace cafe
