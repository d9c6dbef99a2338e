/*
 * Resets, loads and saves the chosen player character and the two character maps. The stream holds
 * the current character, then unlocks, then levels, and the load chain stops at the first read
 * that fails, so both sides must keep that order.
 */
#include "game/data/archive/player/ArchiveCharacters.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

void ArchiveCharacters::_OnClear() {
    CurrentPlayerCharacterType = VQCharacterType::PlayerCharacter1;
    _unlockedCharacter.Clear();
    _retainedCharacter.Clear();
}

bool ArchiveCharacters::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    return r.ReadEnum(CurrentPlayerCharacterType) && ArchiveCodec::GetMap(r, _unlockedCharacter) &&
           ArchiveCodec::GetMap(r, _retainedCharacter);
}

bool ArchiveCharacters::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteEnum(CurrentPlayerCharacterType);
    ArchiveCodec::PutMap(w, _unlockedCharacter);
    ArchiveCodec::PutMap(w, _retainedCharacter);
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
