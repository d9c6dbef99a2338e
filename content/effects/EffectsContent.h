#pragma once
// The effect templates of the pool: world particle bursts, the screen confetti, the toast and
// the count text.

namespace cafe::content {

void RegisterEffectsContent();

void RegisterWorldConfettiTemplate();
void RegisterElementSpawnedTemplate();
void RegisterRepackFurnitureTemplate();
void RegisterScreenConfettiTemplate();
void RegisterToastMessageTemplate();
void RegisterTextCountTemplate();
// The collect effects' sets, the collect popup, the reward bubble and the small effects.
void RegisterCoinCollectedTemplate();
void RegisterGemCollectedTemplate();
void RegisterConfirmCollectTemplate();
void RegisterRewardInfoTemplates();
void RegisterLifeDecreasedTemplate();
void RegisterSpecialItemMoveByCraneTemplate();
// Paths of the reward bubble and its row, which have no pool type.
extern const char* const kRewardInfoPath;
extern const char* const kRewardInfoItemPath;
// The gallery's "effect_chat_bubble" and "effect_messages".
void RegisterEffectsGalleryEntries();
// The gallery's "effect_drip": the machines' streams pouring into cups.
void RegisterEffectDripGalleryEntry();

}  // namespace cafe::content
