/*
 * Steps through a list of panels by activating the root whose index matches the current step.
 */
#include "game/director/tutorial/VQPfUITutorialHowTo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace cafe {

// Advances from the current step, so it opens on the first panel when Cleanup has left the step at
// -1.
bool VQPfUITutorialHowTo::StartTutorial() {
    GoToNextStep();
    return true;
}

void VQPfUITutorialHowTo::GoToNextStep() {
    ++_currentStep;
    for (size_t i = 0; i < _rootStep.size(); ++i) {
        eng::Transform* root = _rootStep[i].Get();
        if (!root) continue;
        const bool show = int32_t(i) == _currentStep;
        if (root->gameObject()->activeSelf() != show) root->gameObject()->SetActive(show);
    }
}

bool VQPfUITutorialHowTo::HasNextStep() const {
    // The cast keeps an empty list at -1 instead of wrapping around. With three roots, step 1 has
    // a next and step 2 doesn't.
    return _currentStep < int32_t(_rootStep.size()) - 1;
}

void VQPfUITutorialHowTo::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    eng::Object::Destroy(gameObject());
}

}  // namespace cafe
