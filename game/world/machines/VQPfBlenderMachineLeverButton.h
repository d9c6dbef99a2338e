#pragma once
// A blender button: its ready step is a sequence of its own (lid opens, pieces drop, lid closes).
#include <string>

#include "engine/core/Routine.h"
#include "game/world/machines/VQPfJuiceMachineLeverButton.h"

namespace cafe {

class VQPfBlenderMachineLeverButton : public VQPfJuiceMachineLeverButton {
    ENG_DESIGNER_ACCESS;

public:
    void SetLeverActionReady(bool byPlayer) override;
    void SetLeverActionNotReady(bool turnOffOutline, bool byPlayer) override;
    void Cleanup() override;
    std::string GetDescriptionWhatToDo() override;
    void TryToShowTutorialHandForClick() override;
    void _FireCompleteEvent(bool byPlayer);

    float DurationOpenLid() const { return _durationOpenLid; }
    bool IsIngredientReadySequenceRunning() const;

private:
    eng::Routine _CoroutineReadySequence(bool byPlayer);

    float _delayOpenLid = 0.25f;
    float _durationOpenLid = 0.5f;
    float _delayDropIngredients = 0.25f;
    float _durationDropIngredients = 1;
    eng::RoutineHandle _readySequence;
    bool _isIngredientReady = false;
};

}  // namespace cafe
