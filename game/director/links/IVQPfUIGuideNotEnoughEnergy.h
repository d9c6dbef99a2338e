#pragma once
// The guide is opened by the player too, so its interface lives with the characters' links.
#include "game/characters/links/IVQPfUIGuideNotEnoughEnergy.h"
