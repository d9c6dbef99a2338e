/*
 * Records purchases as keys of an ordered map, so owning a pack means that its type is present.
 * Buying sets the key and optionally saves, and the loader and saver carry the whole map.
 */
#pragma once
// The order-app expansion packs bought in this cafe.
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class ArchiveCityDataExpansionPack : public FileArchiveBase {
public:
    using VQOrderAppServiceType = DescriptorElement::VQOrderAppServiceType;
    static constexpr int32_t kSignature = 131263;

    bool IsExpansionPackPurchased(VQOrderAppServiceType type) const { return _retainedPack.Contains(type); }
    void PurchaseExpansionPack(VQOrderAppServiceType type, bool updateArchive) {
        // The 0 is only a filler, since IsExpansionPackPurchased looks at the key alone. Buying
        // the same pack again changes nothing.
        _retainedPack.Set(type, 0);
        if (updateArchive) Save();
    }
    // Exposes the purchased packs themselves, keyed by service type, without a copy.
    const eng::OrderedMap<VQOrderAppServiceType, int32_t>& GetAllHiredStaff() const { return _retainedPack; }

protected:
    void _OnClear() override { _retainedPack.Clear(); }
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<VQOrderAppServiceType, int32_t> _retainedPack;
};

}  // namespace cafe
