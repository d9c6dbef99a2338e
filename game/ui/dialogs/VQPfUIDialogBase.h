#pragma once
// The pattern every modal dialog shares: a pivot shown and hidden, a panel that pops in on
// unscaled time, game time frozen while shown when the owner asks, and a clean-up on return to
// the pool that never leaves time frozen. A dialog may exit from inside its own button handler.
#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIDialogBase : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kPopInDuration = 0.5f;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

    bool IsShown() const;
    bool IsWired() const { return _wired; }
    eng::RectTransform* RootScale() const { return _rootScale.Get(); }

    // Scales the panel from 0 to 1 with an overshoot, on unscaled time so it also runs while
    // game time is frozen.
    static void PopIn(eng::Transform* panel);

protected:
    void OnDestroy() override { _KillPanelTween(); }

    // The pivot and the panel exist.
    bool _HasFrame() const { return _pivot && _rootScale; }
    void _ShowUI(bool show, bool withEffect);
    // Stores the flag; with it, saves the time scale and freezes game time.
    void _PauseTime(bool pauseTimer);
    // Gives back the saved time scale once.
    void _RestoreTime();
    void _KillPanelTween();
    // The exit every dialog shares: time given back, the owner's callback taken first (so one
    // that opens the dialog again keeps its new callback) and called once with the answer, then
    // the dialog goes back to the pool.
    template <class Callback, class... Answer>
    void _ExitWith(Callback& onExit, Answer&&... answer) {
        _RestoreTime();
        auto taken = std::move(onExit);
        onExit = nullptr;
        if (taken) taken(std::forward<Answer>(answer)...);
        DestroySelf(0, 0);
    }
    // Derived dialogs reset their data, then call this.
    virtual void _Cleanup();
    // A new number per show: late rewarded-ad answers of an earlier show are dropped.
    int _NextSession() { return ++_session; }

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::RectTransform> _rootScale;
    bool _pauseTimer = false;
    float _previousTimeScale = 1;
    bool _wired = false;
    int _session = 0;
};

}  // namespace cafe
