#pragma once
// PNG reading and writing for the sprite painter.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace uiart {

// Creates the folders on the way; RGBA8, top row first.
bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);
// True when the file decodes to exactly these pixels.
bool SamePixels(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);

struct SpriteEntry;
// All entries on one grid over a light backdrop, 136 pixels a cell.
bool WriteContactSheet(const std::filesystem::path& file, const std::vector<SpriteEntry>& entries);

}  // namespace uiart
