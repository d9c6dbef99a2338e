#pragma once
// A step-by-step panel: one root per step, only the current one shown.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUITutorialHowTo : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    bool StartTutorial();
    void GoToNextStep();
    bool HasNextStep() const;
    int32_t CurrentStep() const { return _currentStep; }
    void Cleanup() { _currentStep = -1; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

private:
    std::vector<eng::Ref<eng::Transform>> _rootStep;
    int32_t _currentStep = -1;
};

}  // namespace cafe
