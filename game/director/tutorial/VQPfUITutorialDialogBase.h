#pragma once
// The first-play dialogs that tell the player how to look around and how to walk: shown with a
// pop-in, closed by their opener, whose exit callback reports the finished step.
#include <functional>

#include "engine/core/Object.h"
#include "game/characters/links/IVQPfUITutorialDialogBase.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUITutorialDialogBase : public VQObjectPoolItemBase, public IVQPfUITutorialDialogBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kPopInDuration = 0.75f;

    // False, showing nothing, without an exit callback.
    bool ShowTutorial(bool withEffect, std::function<void()> onExit) override;
    // Runs the exit callback once, then destroys the dialog.
    void DestroySelf(float delay, float durationEffect) override;
    void DestroySelf() { DestroySelf(0.f, 0.f); }
    bool IsVisible() const override;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyOnDestroy() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    eng::Ref<eng::Transform> _pivot;
    std::function<void()> _onExit;
};

}  // namespace cafe
