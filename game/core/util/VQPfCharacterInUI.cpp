/*
 * Awake records once whether both designer references are set; the two character operations have
 * empty bodies.
 */
#include "game/core/util/VQPfCharacterInUI.h"

#include "engine/core/Transform.h"

namespace cafe {

void VQPfCharacterInUI::Awake() {
    _hasReferences = _parentCharacter && _rendererBackpack;
}

void VQPfCharacterInUI::SetCharacterType(DescriptorElement::VQCharacterType) {}

void VQPfCharacterInUI::_CleanupCharacter() {}

}  // namespace cafe
