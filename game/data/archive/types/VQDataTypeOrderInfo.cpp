/*
 * Stores the order as a headerless run of fields, read back in the order they were written.
 * GetDeliveryTime adds the duration to the base time on request, so the due time itself is not
 * saved.
 */
#include "game/data/archive/types/VQDataTypeOrderInfo.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

// DeliveryBaseTime copies OrderTime, which works because the class declares OrderTime first; both
// start at the same moment.
VQDataTypeOrderInfo::VQDataTypeOrderInfo() : OrderTime(eng::Clock::UtcNow()), DeliveryBaseTime(OrderTime) {}

bool VQDataTypeOrderInfo::OnLoad(eng::BinaryReader& r) {
    return r.ReadUInt64(OrderID) && ArchiveCodec::GetList(r, OrderItems) &&
           r.ReadInt32(OrderProcessedCount) && r.ReadDateTime(OrderTime) &&
           r.ReadDateTime(DeliveryBaseTime) && r.ReadFloat(DeliveryDuration) && r.ReadInt32(Reserved1) &&
           r.ReadInt32(Reserved2) && r.ReadInt32(Reserved3);
}

bool VQDataTypeOrderInfo::OnSave(eng::BinaryWriter& w) const {
    w.WriteUInt64(OrderID);
    ArchiveCodec::PutList(w, OrderItems);
    w.WriteInt32(OrderProcessedCount);
    w.WriteDateTime(OrderTime);
    w.WriteDateTime(DeliveryBaseTime);
    w.WriteFloat(DeliveryDuration);
    w.WriteInt32(Reserved1);
    w.WriteInt32(Reserved2);
    w.WriteInt32(Reserved3);
    return true;
}

}  // namespace cafe
