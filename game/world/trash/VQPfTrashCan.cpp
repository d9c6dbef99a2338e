/*
 * Moves the lid and remembers its state in a flag, so repeated open or close calls do nothing.
 */
#include "game/world/trash/VQPfTrashCan.h"

#include "game/world/mechanics/VQRotatingDoor.h"

namespace cafe {

void VQPfTrashCan::OpenTrashCan(bool withEffect) {
    VQRotatingDoor* lid = _lid.Get();
    if (_isOpened || !lid) return;
    lid->OpenDoor(withEffect);
    _isOpened = true;
}

void VQPfTrashCan::CloseTrashCan(bool withEffect) {
    VQRotatingDoor* lid = _lid.Get();
    if (!_isOpened || !lid) return;
    lid->CloseDoor(withEffect);
    _isOpened = false;
}

void VQPfTrashCan::_OnAwake() {
    VQPfTrashCanBase::_OnAwake();
    if (!_lid) return;
    // Shut whatever state the scene left the lid in.
    _isOpened = true;
    // CloseTrashCan returns early unless the flag says open, so the flag must be set first.
    CloseTrashCan(false);
}

}  // namespace cafe
