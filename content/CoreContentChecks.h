#pragma once
// Load-time checks of the core content: each finding says what is wrong where, so a broken
// template or scene shows up in the log instead of as a silent null later.
#include <string>
#include <vector>

namespace cafe {
class ControllerGame;
}

namespace cafe::content {

// Every pooled item type has a template under its path whose root carries a pooled-object
// component stamped with that very type; the level template and level data exist and parse.
std::vector<std::string> CheckCoreTemplates();
// The play controller has its scene references, its four menus and no test level.
std::vector<std::string> CheckPlayController(const ControllerGame& game);
// Writes each finding as a warning; returns how many there were.
int ReportContentFindings(const std::vector<std::string>& findings);

}  // namespace cafe::content
