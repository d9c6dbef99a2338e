#pragma once
// Every UI image the game ships: the table icons, the sprite registry's slots and the UI art
// (panels, faces, bars, toggles, stars, hand, arrow, masks, symbols), each with its size, pivot
// and nine-slice border.
#include <functional>
#include <string>
#include <vector>

#include "tools/ui_sprites/SpriteCanvas.h"

namespace uiart {

struct SpriteEntry {
    std::string path;  // under the assets root, no extension ("Sprites/UI/Panel")
    int width = 128, height = 128;
    float pivotX = 0.5f, pivotY = 0.5f;
    int border[4] = {0, 0, 0, 0};  // left, bottom, right, top
    std::function<void(SpriteCanvas&)> draw;
};

std::vector<SpriteEntry> Catalog();
// The manifest text for a catalog: one JSON object keyed by path, in catalog order.
std::string ManifestText(const std::vector<SpriteEntry>& entries);

}  // namespace uiart
