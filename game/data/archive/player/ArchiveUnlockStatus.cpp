/*
 * Writes a record made of the header and five reserved values only.
 */
#include "game/data/archive/player/ArchiveUnlockStatus.h"

namespace cafe {

bool ArchiveUnlockStatus::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
