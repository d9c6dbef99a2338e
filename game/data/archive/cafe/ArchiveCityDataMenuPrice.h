/*
 * Maps each recipe to its price record and keeps the acquired menus in a second map. A recipe gets
 * a price record only when a setter or the loader makes one, and until then GetPriceOf answers
 * with the computed default.
 */
#pragma once
// Selling prices set per recipe, and the acquired menus (every recipe counts as acquired).
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/archive/types/VQMenuPriceInfo.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class ArchiveCityDataMenuPrice : public FileArchiveBase {
public:
    using VQRecipeType = VQInteractableType::VQRecipeType;
    static constexpr int32_t kSignature = 1098023;

    float GetPriceOf(VQRecipeType menu) const;
    // Worked out from the recipe and inventory tables; not rounded. 0 without them.
    float GetDefaultPriceOf(VQRecipeType menu) const;
    // Tells a stored price from a computed one, which GetPriceOf alone does not reveal.
    bool IsPriceSet(VQRecipeType menu) const { return _menuPrices.Contains(menu); }
    int GetPreviousMaxPaidEnergy(VQRecipeType menu) const;
    void SetPriceOf(VQRecipeType menu, float price, bool updateArchive);
    void AddPaidEnergyOf(VQRecipeType menu, int paidEnergy, bool updateArchive);
    const eng::OrderedMap<VQRecipeType, VQMenuPriceInfo>& GetAllMenuPrices() const { return _menuPrices; }
    bool IsMenuAcquired(VQRecipeType /*menu*/) const { return true; }
    void AcquireMenu(VQRecipeType menu, bool updateArchive);
    void UtilTryUnlockAllDefaultMenu(bool updateArchive);

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    // Only the keys count; AcquireMenu stores 0 for each.
    eng::OrderedMap<VQRecipeType, int32_t> _menuAcquired;
    eng::OrderedMap<VQRecipeType, VQMenuPriceInfo> _menuPrices;
    // Written after the price records and read back from there, so its length is part of the file
    // layout.
    int32_t _reserved[5] = {};
};

}  // namespace cafe
