#pragma once
// The first-run task introduction (41103, created and destroyed, never pooled): it types its
// description, waits for a press, then flies its copy of the next-task panel onto the HUD's
// panel and leaves.
#include <cstdint>
#include <functional>

#include "engine/ui/RectTransform.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/core/fx/VQTextEffectShowUp.h"
#include "game/director/links/IVQPfUIInitialIntroductionTaskScreen.h"

namespace cafe {

class VQPfUIInitialIntroductionTaskScreen : public VQObjectPoolItemBase,
                                            public IVQPfUIInitialIntroductionTaskScreen {
    ENG_DESIGNER_ACCESS;

public:
    enum class _VQScreenStatus : int32_t { None = 0, ReadyToTapToContinue = 1, InExit = 2, ExitComplete = 3 };

    static constexpr float kDurationScale = 0.75f;
    static constexpr float _durationMove = 1.0f;
    static constexpr float kScaleDelay = 0.05f;

    void ShowScreen(eng::Vector3 posUINextTask, std::function<void()> onExit) override;
    _VQScreenStatus Status() const { return _status; }
    eng::RectTransform* RootUINextTask() const { return _rootUINextTask.Get(); }
    eng::RectTransform* RootTextTapToContinue() const { return _rootTextTapToContinue.Get(); }
    VQTextEffectShowUp* TextEffect() const { return _textEffectDescription.Get(); }

    // Made and destroyed, never pooled: the object goes when the screen leaves.
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void _OnTextShown();
    void _ProcessExit();
    void _KillTweens();

    eng::Ref<eng::RectTransform> _scaleObject;
    eng::Ref<eng::RectTransform> _rootUINextTask;
    eng::Ref<VQTextEffectShowUp> _textEffectDescription;
    eng::Ref<eng::RectTransform> _rootTextTapToContinue;
    std::function<void()> _onExit;
    eng::Vector3 _posUINextTask{0};
    _VQScreenStatus _status = _VQScreenStatus::None;
    bool _exited = false;
};

}  // namespace cafe
