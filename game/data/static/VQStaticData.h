#pragma once
// The hub of the designer tables: one persistent component through which every part of the game
// reaches them. It takes the tables given to it (or loads them from the assets folder), merges the
// inventory into the VQStaticDataInventoryItemInfoWrapper on its own object and lets every table
// build its caches. A later copy destroys its own object.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "game/data/archive/framework/IArchiveStaticLookup.h"
#include "game/data/static/VQStaticDataAssets.h"
#include "game/data/static/VQStaticDataReport.h"

namespace cafe {

class VQStaticData : public eng::Component {
public:
    // Null when no hub exists or its object was destroyed.
    static VQStaticData* Instance();
    static bool HasInstance();

    // Before the component wakes: the tables to take instead of loading the table files.
    void SetAssets(VQStaticDataAssets assets) { _assets = std::move(assets); }
    // What loading and validation found (empty when the tables were given).
    const VQStaticDataReport& LoadReport() const { return _loadReport; }

    const VQStaticDataCafeOption* CafeOption() const { return Table(&VQStaticDataAssets::CafeOption); }
    const VQStaticDataColorOption* ColorOption() const { return Table(&VQStaticDataAssets::ColorOption); }
    const VQStaticDataRecipeInfo* RecipeInfo() const { return Table(&VQStaticDataAssets::RecipeInfo); }
    const VQStaticDataMenuPriceOption* MenuPriceOption() const {
        return Table(&VQStaticDataAssets::MenuPriceOption);
    }
    const VQStaticDataPriceInfo* EnergyPriceInfo() const {
        return Table(&VQStaticDataAssets::EnergyPriceInfo);
    }
    const VQStaticDataTaskInfo* TaskInfo() const { return Table(&VQStaticDataAssets::TaskInfo); }
    const VQStaticDataRaycastPriority* RaycastPriority() const {
        return Table(&VQStaticDataAssets::RaycastPriority);
    }
    const VQStaticDataStaffInfo* StaffInfo() const { return Table(&VQStaticDataAssets::StaffInfo); }
    const VQStaticDataCafeRating* CafeRating() const { return Table(&VQStaticDataAssets::CafeRating); }
    const VQStaticDataOrderAppService* OrderAppService() const {
        return Table(&VQStaticDataAssets::OrderAppService);
    }
    const VQStaticDataTipBoxInfo* TipBox() const { return Table(&VQStaticDataAssets::TipBox); }
    const VQStaticDataCafeService* CafeService() const { return Table(&VQStaticDataAssets::CafeService); }
    const VQStaticDataCafeSection* CafeSection() const { return Table(&VQStaticDataAssets::CafeSection); }
    const VQStaticDataSkin* Skin() const { return Table(&VQStaticDataAssets::Skin); }
    // The merged inventory lookup; null when the hub's object carries no wrapper.
    const VQStaticDataInventoryItemInfoWrapper* InventoryItemInfo() const { return _inventoryItemInfo.Get(); }

    // The current cafe's answer to "is this recipe acquired", for the recipe table's ingredient lookups.
    // The hub starts with the current cafe's menu-price record; tests may give their own.
    void SetMenuAcquiredQuery(VQStaticDataRecipeInfo::MenuAcquiredQuery query);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class TTable>
    const TTable* Table(std::shared_ptr<TTable> VQStaticDataAssets::*field) const {
        return _assets ? ((*_assets).*field).get() : nullptr;
    }
    void _Initialize();

    static eng::Ref<VQStaticData> _instance;
    // What this hub installed for the records, so that only its own slot is cleared.
    std::shared_ptr<const IArchiveStaticLookup> _archiveLookup;
    eng::Ref<VQStaticDataInventoryItemInfoWrapper> _inventoryItemInfo;
    std::optional<VQStaticDataAssets> _assets;
    VQStaticDataReport _loadReport;
};

}  // namespace cafe
