/*
 * Keeps a flag per notification id and tells that id's listeners when it changes. Flags are saved,
 * while listeners live only in memory and have to be added again after a restart. SetDirty updates
 * the map before it calls anyone, so a listener that asks GetDirty sees the new value.
 */
#include "game/data/archive/player/ArchiveNotification.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

void ArchiveNotification::SetDirty(int id, bool dirty) {
    // Skips a repeat of the stored value, so listeners are not called twice for it. An id with no
    // entry passes this test even for false.
    if (const bool* stored = _notifications.Find(id); stored && *stored == dirty) return;
    if (dirty) {
        _notifications.Set(id, true);
    } else {
        // Clearing drops the entry, as an absent id already reads as false.
        _notifications.Remove(id);
    }
    if (auto it = _OnNotificationChanged.find(id); it != _OnNotificationChanged.end()) it->second(id, dirty);
}

ArchiveNotification::ListenerId ArchiveNotification::AddNotificationListener(int id, Listener onEvent) {
    // An empty function is not registered, and 0 is returned in place of a token.
    if (!onEvent) return 0;
    const ListenerId token = _OnNotificationChanged[id].Add(onEvent);
    if (const bool* stored = _notifications.Find(id)) onEvent(id, *stored);
    return token;
}

// The token is looked up only among the listeners of this id, so pass the id it was added with.
void ArchiveNotification::RemoveNotificationListener(int id, ListenerId onEvent) {
    if (auto it = _OnNotificationChanged.find(id); it != _OnNotificationChanged.end())
        it->second.Remove(onEvent);
}

void ArchiveNotification::RemoveAllNotificationListener() {
    _OnNotificationChanged.clear();
    _OnNotificationCharacterChanged.clear();
    _OnNotificationSpaceInInventoryChanged.clear();
}

// Listeners stay registered and are not told that the flags were cleared.
void ArchiveNotification::_OnClear() {
    _notifications.Clear();
    _notificationCharacter.Clear();
}

bool ArchiveNotification::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    return ArchiveCodec::GetMap(r, _notifications) && ArchiveCodec::GetMap(r, _notificationCharacter);
}

bool ArchiveNotification::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    ArchiveCodec::PutMap(w, _notifications);
    ArchiveCodec::PutMap(w, _notificationCharacter);
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
