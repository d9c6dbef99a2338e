#pragma once
// The start-up screens' pictures: the game's logo (a steaming cup and the game's name on a coffee
// badge) and the studio's logo (a bean emblem and the studio's name).
#include "tools/ui_sprites/SpriteCanvas.h"

namespace uiart {

inline constexpr int kGameLogoWidth = 1024;
inline constexpr int kGameLogoHeight = 512;
inline constexpr int kStudioLogoWidth = 1024;
inline constexpr int kStudioLogoHeight = 256;

void GameLogo(SpriteCanvas& c);
void StudioLogo(SpriteCanvas& c);

}  // namespace uiart
