#pragma once
// Load-time checks that keep the UI's pictures honest. Findings are text; they never stop the game.
#include <string>
#include <string_view>
#include <vector>

namespace cafe::content {

// Every "...Icon" field of the designer tables under `folder` (assets-relative) whose image is
// missing: "tables/x.json, row 3, field InventoryIcon: no Sprites/... image".
std::vector<std::string> CheckTableIcons(std::string_view folder = "tables");
// Builds every pooled template once and reports each sprite the lookup could not find.
std::vector<std::string> CheckTemplateSprites();

}  // namespace cafe::content
