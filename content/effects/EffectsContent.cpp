/*
 * Runs the twelve effect registrations one after another, with nothing passed between them; a new
 * effect template joins the set only once its own call is added here.
 */
#include "content/effects/EffectsContent.h"

namespace cafe::content {

void RegisterEffectsContent() {
    RegisterWorldConfettiTemplate();
    RegisterElementSpawnedTemplate();
    RegisterRepackFurnitureTemplate();
    RegisterScreenConfettiTemplate();
    RegisterToastMessageTemplate();
    RegisterTextCountTemplate();
    RegisterCoinCollectedTemplate();
    RegisterGemCollectedTemplate();
    RegisterConfirmCollectTemplate();
    RegisterRewardInfoTemplates();
    RegisterLifeDecreasedTemplate();
    RegisterSpecialItemMoveByCraneTemplate();
}

}  // namespace cafe::content
