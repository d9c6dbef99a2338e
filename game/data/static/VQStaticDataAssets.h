#pragma once
// The full set of designer tables as loaded from the table files, before the hub takes them over.
// Every table is always present; a missing or broken file leaves its table at the defaults.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/static/VQStaticDataCafeOption.h"
#include "game/data/static/VQStaticDataCafeRating.h"
#include "game/data/static/VQStaticDataCafeSection.h"
#include "game/data/static/VQStaticDataCafeService.h"
#include "game/data/static/VQStaticDataColorOption.h"
#include "game/data/static/VQStaticDataInventoryItemInfo.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/data/static/VQStaticDataMenuPriceOption.h"
#include "game/data/static/VQStaticDataOrderAppService.h"
#include "game/data/static/VQStaticDataPriceInfo.h"
#include "game/data/static/VQStaticDataRaycastPriority.h"
#include "game/data/static/VQStaticDataRecipeInfo.h"
#include "game/data/static/VQStaticDataSkin.h"
#include "game/data/static/VQStaticDataStaffInfo.h"
#include "game/data/static/VQStaticDataTaskInfo.h"
#include "game/data/static/VQStaticDataTipBoxInfo.h"

namespace cafe {

class VQStaticDataAssets {
public:
    VQStaticDataAssets();

    std::shared_ptr<VQStaticDataCafeOption> CafeOption;
    std::shared_ptr<VQStaticDataColorOption> ColorOption;
    std::shared_ptr<VQStaticDataRecipeInfo> RecipeInfo;
    std::shared_ptr<VQStaticDataMenuPriceOption> MenuPriceOption;
    std::shared_ptr<VQStaticDataPriceInfo> EnergyPriceInfo;
    std::shared_ptr<VQStaticDataTaskInfo> TaskInfo;
    std::shared_ptr<VQStaticDataRaycastPriority> RaycastPriority;
    std::shared_ptr<VQStaticDataInventoryItemInfo> InventoryFood;
    std::shared_ptr<VQStaticDataInventoryItemInfo> InventoryItem;
    std::shared_ptr<VQStaticDataInventoryItemInfo> InventoryFuniture;
    std::shared_ptr<VQStaticDataInventoryItemInfo> InventoryDecorator;
    std::shared_ptr<VQStaticDataStaffInfo> StaffInfo;
    std::shared_ptr<VQStaticDataCafeRating> CafeRating;
    std::shared_ptr<VQStaticDataOrderAppService> OrderAppService;
    std::shared_ptr<VQStaticDataTipBoxInfo> TipBox;
    std::shared_ptr<VQStaticDataCafeService> CafeService;
    std::shared_ptr<VQStaticDataCafeSection> CafeSection;
    std::shared_ptr<VQStaticDataSkin> Skin;

    // Where each kept row of a list stood in its file (rows that are no object or have a bad key
    // are left out, so the two differ): the file's row index, or `kept` itself when the list
    // left nothing out.
    int RowPlaceInFile(std::string_view file, std::string_view list, size_t kept) const;
    void SetRowPlaces(std::string_view file, std::string_view list, std::vector<int> places);

    // Food, items, furniture, decorations: the order in which a later row replaces an earlier one.
    std::vector<const VQStaticDataInventoryItemInfo*> InventoryTables() const;
    // Merges the inventory into `wrapper` (skipped when null), then lets every table build its
    // caches in the hub's fixed order.
    void Initialize(VQStaticDataInventoryItemInfoWrapper* wrapper);

private:
    std::map<std::string, std::vector<int>, std::less<>> _rowPlaces;  // "file/list"
};

}  // namespace cafe
