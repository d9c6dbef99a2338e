#pragma once
// A hand that keeps sliding from one object to another until stopped or until an end is gone.
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/director/tutorial/IDragPosition.h"

namespace cafe {

class VQPfUITutorialDragAndDrop : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    enum class VQDragAndDropStage : int32_t { None = 0, Delay = 1, Move = 2, FinalStage = 3, BreakTimeForNext = 4 };

    // Both ends must be live engine objects; ignored while running.
    void StartTutorial(IDragPosition* from, IDragPosition* to, float delay);
    void StopTutorial();
    bool IsStarted() const { return _stage != VQDragAndDropStage::None; }
    VQDragAndDropStage Stage() const { return _stage; }
    void SetOnStopTutorial(std::function<void()> onStop) { _onStop = std::move(onStop); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Update() override;

private:
    static constexpr float kFinalStageTime = 0.25f;
    void _ShowHand(bool show);
    void _PlaceHandAt(float progress);

    eng::Ref<eng::Transform> _moveObject;
    float _moveDuration = 1.f;
    float _breakTimeForNextIteration = 0.5f;
    bool _autoDestroyOnTouch = false;

    eng::Ref<IDragPosition> _from;
    eng::Ref<IDragPosition> _to;
    VQDragAndDropStage _stage = VQDragAndDropStage::None;
    float _delay = 0.f;
    float _elapsed = 0.f;
    std::function<void()> _onStop;
};

}  // namespace cafe
