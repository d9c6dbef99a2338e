#pragma once
// Load-time checks of the cafe world's content; each finding says what is wrong where.
#include <string>
#include <vector>

namespace cafe {
class VQGameManager;
class VQStaticDataTipBoxInfo;
}  // namespace cafe

namespace cafe::content {

// The hub object carries all seven sub-managers (without them the hub stays inert) and the five
// roots the sub-managers create their objects under.
std::vector<std::string> CheckWorldHub(const VQGameManager* hub);

// The desk side of checkout: every cashier desk template has its tray point, change points, POS
// device and tip box; the tray holds the largest order; the POS guides visibly flicker; the tables'
// chairs are complete. A tip-box capacity above 30 is reported too: the box shows full at 30.
std::vector<std::string> CheckDeskContent(const VQStaticDataTipBoxInfo* tipBoxes);

}  // namespace cafe::content
