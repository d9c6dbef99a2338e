// The handlers the action menu and taps reach that the tutorial hooks
// own. Until those land they leave the world as it is and report
// that nothing was done.
#include "game/characters/player/VQPfCharacterPlayer.h"

namespace cafe {

void VQPfCharacterPlayer::_TryToShowTutorialActionForTask() {}
void VQPfCharacterPlayer::_TryToShowTutorialActionForMakeRecipe(const ActionEntries& /*actions*/) {}
void VQPfCharacterPlayer::_TryToHideTutorialDirectionForTarget(VQPfInteractableObjectBase* /*object*/) {}
bool VQPfCharacterPlayer::_CanShowTutorialDirectionToTarget() const {
    return false;
}
void VQPfCharacterPlayer::_TryToShowTutorialDirectionAgain() {}
void VQPfCharacterPlayer::_TryToHideTutorialDirection() {}

}  // namespace cafe
