/*
 * Stores one delivery order without a header of its own, as fields that follow each other with
 * nothing naming them. _OnLoad therefore has to read in exactly the order _OnSave writes, or later
 * values come from the wrong bytes. A failed read stops the load with the earlier fields already
 * replaced.
 */
#include "game/data/archive/types/VQDataTypeDeliveryOrderInfo.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

bool VQDataTypeDeliveryOrderInfo::_OnLoad(eng::BinaryReader& r) {
    return r.ReadUInt64(OrderID) && r.ReadInt32(OrderNumber) && r.ReadInt32(OrderTime_Day) &&
           r.ReadFloat(OrderTime_Seconds) && ArchiveCodec::GetList(r, OrderedDessertRecipes) &&
           ArchiveCodec::GetList(r, OrderedFrontRecipes) && r.ReadFloat(DeliveryFee) &&
           r.ReadFloat(AllRecipePrice) && ArchiveCodec::GetAll(r, _reserved);
}

bool VQDataTypeDeliveryOrderInfo::_OnSave(eng::BinaryWriter& w) const {
    w.WriteUInt64(OrderID);
    w.WriteInt32(OrderNumber);
    w.WriteInt32(OrderTime_Day);
    w.WriteFloat(OrderTime_Seconds);
    ArchiveCodec::PutList(w, OrderedDessertRecipes);
    ArchiveCodec::PutList(w, OrderedFrontRecipes);
    w.WriteFloat(DeliveryFee);
    w.WriteFloat(AllRecipePrice);
    ArchiveCodec::PutAll(w, _reserved);
    return true;
}

}  // namespace cafe
