#include "game/data/archive/player/ArchiveItems.h"

#include <cmath>

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

void ArchiveItems::SetMoney(float money) {
    _money = std::isfinite(money) && money > 0 ? money : 0.f;
}

void ArchiveItems::_OnClear() {
    for (bool& b : _reservedBytesHead)
        b = false;
    for (bool& b : _reservedBytesTail)
        b = false;
    _money = 0;
    _gem = _energy = _videoTicket = _itemCountSpeedUp = 0;
}

bool ArchiveItems::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    if (!ArchiveCodec::GetAll(r, _reservedBytesHead)) return false;
    // A negative or non-finite amount is refused: the field keeps its default and the load
    // reports it, rather than the setters quietly turning it into 0.
    double money = 0;
    if (!r.ReadDouble(money)) return false;
    if (Accept(std::isfinite(money) && money >= 0 && money <= double(std::numeric_limits<float>::max()), "money"))
        SetMoney(float(money));
    int32_t v = 0;
    if (!r.ReadInt32(v)) return false;
    if (Accept(v >= 0, "gems")) SetGem(v);
    if (!r.ReadInt32(v)) return false;
    if (Accept(v >= 0, "energy")) SetEnergy(v);
    if (!r.ReadInt32(v)) return false;
    if (Accept(v >= 0, "video tickets")) SetVideoTicket(v);
    // A negative speed-up count is kept: the item is then never used up.
    if (!r.ReadInt32(_itemCountSpeedUp)) return false;
    return ArchiveCodec::GetAll(r, _reservedBytesTail);
}

bool ArchiveItems::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    ArchiveCodec::PutAll(w, _reservedBytesHead);
    w.WriteDouble(double(_money));
    w.WriteInt32(_gem);
    w.WriteInt32(_energy);
    w.WriteInt32(_videoTicket);
    w.WriteInt32(_itemCountSpeedUp);
    ArchiveCodec::PutAll(w, _reservedBytesTail);
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
