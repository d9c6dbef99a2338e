/*
 * Creates the full set of designer tables, remembers where the kept rows stood in their files, and
 * starts the build of the derived lookups. The rows have to be in the tables before Initialize
 * runs, because the inventory merge copies them: a row set afterwards reaches the wrapper only
 * through another merge.
 */
#include "game/data/static/VQStaticDataAssets.h"

namespace cafe {

VQStaticDataAssets::VQStaticDataAssets()
    : CafeOption(std::make_shared<VQStaticDataCafeOption>()),
      ColorOption(std::make_shared<VQStaticDataColorOption>()),
      RecipeInfo(std::make_shared<VQStaticDataRecipeInfo>()),
      MenuPriceOption(std::make_shared<VQStaticDataMenuPriceOption>()),
      EnergyPriceInfo(std::make_shared<VQStaticDataPriceInfo>()),
      TaskInfo(std::make_shared<VQStaticDataTaskInfo>()),
      RaycastPriority(std::make_shared<VQStaticDataRaycastPriority>()),
      InventoryFood(std::make_shared<VQStaticDataInventoryItemInfo>()),
      InventoryItem(std::make_shared<VQStaticDataInventoryItemInfo>()),
      InventoryFuniture(std::make_shared<VQStaticDataInventoryItemInfo>()),
      InventoryDecorator(std::make_shared<VQStaticDataInventoryItemInfo>()),
      StaffInfo(std::make_shared<VQStaticDataStaffInfo>()),
      CafeRating(std::make_shared<VQStaticDataCafeRating>()),
      OrderAppService(std::make_shared<VQStaticDataOrderAppService>()),
      TipBox(std::make_shared<VQStaticDataTipBoxInfo>()),
      CafeService(std::make_shared<VQStaticDataCafeService>()),
      CafeSection(std::make_shared<VQStaticDataCafeSection>()),
      Skin(std::make_shared<VQStaticDataSkin>()) {}

// With places {0, 2, 3}, kept row 1 gives 2, since file row 1 was left out. An unknown list, or a
// kept index past the end such as 5, gives the index back unchanged.
int VQStaticDataAssets::RowPlaceInFile(std::string_view file, std::string_view list, size_t kept) const {
    const auto it = _rowPlaces.find(std::string(file) + "/" + std::string(list));
    if (it == _rowPlaces.end() || kept >= it->second.size()) return static_cast<int>(kept);
    return it->second[kept];
}

// Element i of places is the file index of kept row i; a second call for the same file and list
// replaces the first.
void VQStaticDataAssets::SetRowPlaces(std::string_view file, std::string_view list, std::vector<int> places) {
    _rowPlaces[std::string(file) + "/" + std::string(list)] = std::move(places);
}

// The pointers are borrowed from the shared pointers above and stay usable only while those tables
// are alive.
std::vector<const VQStaticDataInventoryItemInfo*> VQStaticDataAssets::InventoryTables() const {
    return {InventoryFood.get(), InventoryItem.get(), InventoryFuniture.get(), InventoryDecorator.get()};
}

void VQStaticDataAssets::Initialize(VQStaticDataInventoryItemInfoWrapper* wrapper) {
    if (wrapper != nullptr) wrapper->_Initialize(InventoryTables());
    // The four inventory tables are absent here because their InitializeData is empty; their rows
    // take effect through the merge above.
    VQStaticDataBase* const order[] = {CafeOption.get(),      ColorOption.get(),
                                       RecipeInfo.get(),      MenuPriceOption.get(),
                                       EnergyPriceInfo.get(), TaskInfo.get(),
                                       RaycastPriority.get(), StaffInfo.get(),
                                       CafeRating.get(),      OrderAppService.get(),
                                       TipBox.get(),          CafeService.get(),
                                       CafeSection.get(),     Skin.get()};
    for (VQStaticDataBase* table : order) {
        // The table pointers are public and can be reset from outside, hence the null check.
        if (table != nullptr) table->InitializeData();
    }
}

}  // namespace cafe
