#pragma once
// Load-time checks of the cafe world's content; each finding says what is wrong where.
#include <string>
#include <vector>

namespace cafe {
class VQGameManager;
}  // namespace cafe

namespace cafe::content {

// The hub object carries all seven sub-managers (without them the hub stays inert) and the five
// roots the sub-managers create their objects under.
std::vector<std::string> CheckWorldHub(const VQGameManager* hub);

// The desk side of checkout: every cashier desk template has its tray point, change points, POS
// device and tip box; the tray holds the largest order; the POS guides visibly flicker; the tables'
// chairs are complete. (A box holding more than it shows is no fault: it fills against 30 whatever
// its capacity.)
std::vector<std::string> CheckDeskContent();

}  // namespace cafe::content
