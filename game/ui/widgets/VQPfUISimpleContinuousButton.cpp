/*
 * Hands the hold-to-repeat settings to the normal face: all of them during the base's Awake, and
 * the on/off switch again whenever it changes.
 */
#include "game/ui/widgets/VQPfUISimpleContinuousButton.h"

namespace cafe {

void VQPfUISimpleContinuousButton::SetEnableContinuousClick(bool v) {
    _enableContinuousClick = v;
    if (VQContinuousButton* face = _btnNormal.Get()) face->SetEnableContinuousMode(v);
}

void VQPfUISimpleContinuousButton::_OnCreated() {
    // Needs no null check, because the base's Awake calls this only after finding the face.
    VQContinuousButton* face = _btnNormal.Get();
    face->SetEnableContinuousMode(_enableContinuousClick);
    face->SetDelay(_delayForStartingContinuousClick);
    face->SetInterval(_continuousClickInterval);
}

}  // namespace cafe
