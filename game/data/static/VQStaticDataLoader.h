#pragma once
// Reads the designer tables from their JSON files under <assets>/tables/, one file per table.
// Enum values are written as member names. Loading never fails: a broken file, row or field is
// reported and the table keeps its defaults (a bad key drops its row, a bad field keeps its default).
#include <filesystem>
#include <string_view>

#include "game/data/static/VQStaticDataAssets.h"
#include "game/data/static/VQStaticDataReport.h"

namespace cafe {

class VQStaticDataLoader {
public:
    static constexpr std::string_view kFolder = "tables";
    static constexpr std::string_view kCafeOptionFile = "cafe_option.json";
    static constexpr std::string_view kColorOptionFile = "color_option.json";
    static constexpr std::string_view kRecipeInfoFile = "recipe_info.json";
    static constexpr std::string_view kMenuPriceOptionFile = "menu_price_option.json";
    static constexpr std::string_view kEnergyPriceInfoFile = "energy_price_info.json";
    static constexpr std::string_view kTaskInfoFile = "task_info.json";
    static constexpr std::string_view kRaycastPriorityFile = "raycast_priority.json";
    static constexpr std::string_view kInventoryFoodFile = "inventory_food.json";
    static constexpr std::string_view kInventoryItemFile = "inventory_item.json";
    static constexpr std::string_view kInventoryFunitureFile = "inventory_funiture.json";
    static constexpr std::string_view kInventoryDecoratorFile = "inventory_decorator.json";
    static constexpr std::string_view kStaffInfoFile = "staff_info.json";
    static constexpr std::string_view kCafeRatingFile = "cafe_rating.json";
    static constexpr std::string_view kOrderAppServiceFile = "order_app_service.json";
    static constexpr std::string_view kTipBoxFile = "tip_box.json";
    static constexpr std::string_view kCafeServiceFile = "cafe_service.json";
    static constexpr std::string_view kCafeSectionFile = "cafe_section.json";
    static constexpr std::string_view kSkinFile = "skin.json";

    // Every table file of `assetsRoot`/tables.
    static VQStaticDataAssets LoadAll(const std::filesystem::path& assetsRoot, VQStaticDataReport& report);
    // One table from its text; `fileName` is one of the names above and picks the table to fill.
    // False for an unknown file name or a text that is no JSON object (the table keeps its defaults).
    static bool LoadTable(VQStaticDataAssets& assets, std::string_view fileName, std::string_view text,
                          VQStaticDataReport& report);
};

}  // namespace cafe
