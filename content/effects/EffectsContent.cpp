#include "content/effects/EffectsContent.h"

namespace cafe::content {

void RegisterEffectsContent() {
    RegisterWorldConfettiTemplate();
    RegisterElementSpawnedTemplate();
    RegisterRepackFurnitureTemplate();
    RegisterScreenConfettiTemplate();
    RegisterToastMessageTemplate();
    RegisterTextCountTemplate();
}

}  // namespace cafe::content
