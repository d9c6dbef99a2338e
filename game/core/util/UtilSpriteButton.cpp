/*
 * Keeps two images in step with the button's interactable flag, which is the single source of the
 * state shown.
 */
#include "game/core/util/UtilSpriteButton.h"

#include "engine/core/GameObject.h"

namespace cafe {

void UtilSpriteButton::Awake() {
    // The button is looked up only when both images are wired; otherwise it stays null and
    // SetEnable does nothing.
    if (_imgEnabled && _imgDisabled) _button = GetComponent<eng::Button>();
}

void UtilSpriteButton::Start() {
    _ShowImageOfState();
}

void UtilSpriteButton::SetEnable(bool bEnable) {
    if (!_imgEnabled || !_imgDisabled || !_button) return;
    // Must come first, because the image choice reads the flag back from the button.
    _button->SetInteractable(bEnable);
    _ShowImageOfState();
}

void UtilSpriteButton::_ShowImageOfState() {
    eng::Image* on = _imgEnabled.Get();
    eng::Image* off = _imgDisabled.Get();
    eng::Button* b = _button.Get();
    if (!on || !off || !b) return;
    const bool interactable = b->interactable();
    on->gameObject()->SetActive(interactable);
    off->gameObject()->SetActive(!interactable);
}

}  // namespace cafe
