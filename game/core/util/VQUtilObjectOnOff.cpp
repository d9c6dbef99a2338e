/*
 * Awake applies the starting state only if both objects are set; a later change switches whichever
 * of them exists.
 */
#include "game/core/util/VQUtilObjectOnOff.h"

namespace cafe {

void VQUtilObjectOnOff::Awake() {
    if (_on && _off) _Apply();
}

void VQUtilObjectOnOff::SetIsOn(bool value) {
    if (value == _isOn) return;
    _isOn = value;
    _Apply();
}

void VQUtilObjectOnOff::_Apply() {
    if (auto* on = _on.Get()) on->SetActive(_isOn);
    if (auto* off = _off.Get()) off->SetActive(!_isOn);
}

}  // namespace cafe
