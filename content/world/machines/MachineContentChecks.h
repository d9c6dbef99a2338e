#pragma once
// Load-time checks of the drink machines against the recipe table; each finding says what is
// wrong where.
#include <string>
#include <vector>

namespace cafe {
class VQStaticDataRecipeInfo;
}

namespace cafe::content::machines {

// Builds each machine template once and checks: the cup point, the tap detector and menu tag 0;
// every lever's ingredient set; every drink ingredient made by a lever of its machine; no drink of
// after-mix ingredients only; every ingredient count 1.
std::vector<std::string> CheckMachineContent(const VQStaticDataRecipeInfo& recipes);

}  // namespace cafe::content::machines
