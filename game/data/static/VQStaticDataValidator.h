#pragma once
// Content checks over the loaded designer tables: the mistakes that no lookup reports because every
// lookup answers a fallback (a drink whose ingredient has no lever, a phone button that never shows,
// a service pack that can never be bought...). Runs at load and in CI; it only reports.
#include <filesystem>

#include "game/data/static/VQStaticDataAssets.h"
#include "game/data/static/VQStaticDataReport.h"

namespace cafe {

class VQStaticDataValidator {
public:
    static void Validate(const VQStaticDataAssets& assets, VQStaticDataReport& report);
    // Loads every table file and validates it; loading problems come first.
    static VQStaticDataReport ValidateFolder(const std::filesystem::path& assetsRoot);
};

}  // namespace cafe
