#pragma once
// Hands out the cafe's 64-bit IDs per kind and saves itself at every ID it hands out.
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {

class ArchiveCityDataID : public FileArchiveBase {
public:
    enum class _VQIDType : int32_t {
        Order = 101,
        DeliveryOrder = 102,
        InteractableObject = 201,
        Customer = 301,
    };

    static constexpr int32_t kSignature = 17987500;
    static constexpr uint64_t NoneID = 0;
    static constexpr uint64_t MaxDefaultID = 1000;

    static bool IsDefaultID(uint64_t id) { return id >= 1 && id <= MaxDefaultID; }

    uint64_t GetNextOrderID() { return _GetNextID(_VQIDType::Order, true); }
    uint64_t GetNextDeliveryOrderID() { return _GetNextID(_VQIDType::DeliveryOrder, true); }
    uint64_t GetNextInteractableID() { return _GetNextID(_VQIDType::InteractableObject, true); }
    uint64_t GetNextCustomerID() { return _GetNextID(_VQIDType::Customer, true); }
    uint64_t _GetNextID(_VQIDType type, bool saveArchive);

    // The ID the kind would hand out next.
    uint64_t PeekNextID(_VQIDType type) const { return _nextID.GetOr(type, MaxDefaultID + 1); }
    // Raises the kind's counter to at least `next`; used to re-seed a lost record.
    void RaiseNextID(_VQIDType type, uint64_t next);

protected:
    void _OnClear() override { _nextID.Clear(); }
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<_VQIDType, uint64_t> _nextID;
};

}  // namespace cafe
