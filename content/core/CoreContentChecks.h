#pragma once
// Load-time checks of the core content: each finding says what is wrong where, so a broken
// template or scene shows up in the log instead of as a silent null later.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/hub/VQSkinManager.h"

namespace cafe {
class ControllerGame;
class VirtualLevels;
}  // namespace cafe

namespace cafe::content {

// Every pooled item type has a template under its path whose root carries a pooled-object
// component stamped with that very type; the level template and level data exist and parse.
std::vector<std::string> CheckCoreTemplates();
// The play controller has its scene references, its four menus and no test level.
std::vector<std::string> CheckPlayController(const ControllerGame& game);
// Every term text of every listed language has exactly the placeholders its callers fill
// ("{0}" and "{1}", formats allowed) and no other braces; a pattern term missing from a language
// is named too.
std::vector<std::string> CheckLocalePatterns();
// The placeholder findings of one text: `fills` placeholders the callers fill, of which the first
// `required` must appear. Empty when the text is sound.
std::vector<std::string> PlaceholderFindings(std::string_view text, int fills, int required);
// How many arguments the callers of a term fill, and how many of them the text must show.
struct TermFills {
    int fills = 0;
    int required = 0;
};
TermFills FillsOfTerm(std::string_view key);
// The level order still has a level once every level was cleared: the exclusion count of the
// reused order stays below the number of level files, and there is at least one file.
std::vector<std::string> CheckLevelOrder(const VirtualLevels& levels);
// Every skin of the designer table has an entry with a material and textures that exist under
// "Skin/Textures/", and no texture name serves two skin kinds (applying one would release the
// other's texture).
std::vector<std::string> CheckSkinTable(const std::vector<VQSkinManager::_VQStoreSkinInfo>& table,
                                        const std::vector<DescriptorElement::VQSkinType>& designerTypes);
// Writes each finding as a warning; returns how many there were.
int ReportContentFindings(const std::vector<std::string>& findings);

}  // namespace cafe::content
