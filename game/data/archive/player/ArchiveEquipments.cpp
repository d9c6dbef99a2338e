/*
 * Writes just the header and five reserved values, with no fields between them.
 */
#include "game/data/archive/player/ArchiveEquipments.h"

namespace cafe {

bool ArchiveEquipments::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
