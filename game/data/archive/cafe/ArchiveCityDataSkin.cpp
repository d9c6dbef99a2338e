/*
 * Keeps the cafe's skin state in ordered maps plus a single special-event slot, and writes it to
 * the archive when a caller passes updateArchive. An event is registered into the empty slot,
 * collects value until it reaches its goal, and then stays there until
 * SpecialSkinEvent_RemoveCurrentEvent cleans it out. Reaching the goal and recording the skin as
 * completed are separate calls, so the caller makes both. Loading reads the fields in the order
 * _OnSave writes them.
 */
#include "game/data/archive/cafe/ArchiveCityDataSkin.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

void ArchiveCityDataSkin::SetCurrentSkin(VQSkinKind kind, VQSkinType skinType, bool updateArchive) {
    _currentSkin.Set(kind, skinType);
    SaveIf(updateArchive);
}

DescriptorElement::VQSkinType ArchiveCityDataSkin::GetCurrentSkin(VQSkinKind kind) const {
    // A kind without an entry gives None, while an entry that stores None gives the kind's default
    // skin.
    const VQSkinType* skin = _currentSkin.Find(kind);
    if (!skin) return VQSkinType::None;
    return *skin == VQSkinType::None ? DescriptorElement::DefaultSkinOf(kind) : *skin;
}

void ArchiveCityDataSkin::AddRetainedSkinType(VQSkinType type, bool updateArchive) {
    _retainedSkin.Set(type, _retainedSkin.GetOr(type, 0) + 1);
    SaveIf(updateArchive);
}

void ArchiveCityDataSkin::AddRVWatchingCount(VQSkinType type, int count, bool updateArchive) {
    _watchingRVCount.Set(type, _watchingRVCount.GetOr(type, 0) + count);
    SaveIf(updateArchive);
}

bool ArchiveCityDataSkin::SpecialSkinEvent_RegisterNewEvent(VQSkinType skinType, int eventValueGoal,
                                                            int eventValueCurrent,
                                                            eng::DateTime eventStartTime,
                                                            float eventDurationInSeconds,
                                                            bool updateArchive) {
    // An event that has expired or completed still blocks a new one while it stays registered;
    // remove it first.
    if (_currentSpecialSkinEvents.IsRegistered()) return false;
    VQSpecialSkinEventInfo& e = _currentSpecialSkinEvents;
    e.SkinType = skinType;
    e.EventResult = DescriptorElement::VQEventResult::EventStarted;
    e.EventValueGoal = eventValueGoal;
    e.EventValueCurrent = eventValueCurrent;
    e.EventStartTime = eventStartTime;
    e.EventDurationSeconds = eventDurationInSeconds;
    SaveIf(updateArchive);
    return true;
}

VQSpecialSkinEventInfo* ArchiveCityDataSkin::SpecialSkinEvent_GetCurrentEvent() {
    return _currentSpecialSkinEvents.IsRegistered() ? &_currentSpecialSkinEvents : nullptr;
}

bool ArchiveCityDataSkin::HasValidEvent() const {
    const VQSpecialSkinEventInfo& e = _currentSpecialSkinEvents;
    if (!e.IsRegistered()) return false;
    // A completed event stays valid after its time runs out; the expiry test below applies to the
    // unfinished ones.
    if (e.EventResult == DescriptorElement::VQEventResult::EventCompleted) return true;
    return !e.IsExpired();
}

bool ArchiveCityDataSkin::SpecialSkinEvent_AddCurrentValue(int valueToAdd, bool updateArchive) {
    VQSpecialSkinEventInfo& e = _currentSpecialSkinEvents;
    if (!e.IsRegistered()) return false;
    e.EventValueCurrent += valueToAdd;
    // Goal 10, current 8, adding 3 gives 11: completed, and true is returned. Later calls keep
    // returning true while the value stays at or above the goal.
    const bool reached = e.EventValueCurrent >= e.EventValueGoal;
    if (reached) e.EventResult = DescriptorElement::VQEventResult::EventCompleted;
    SaveIf(updateArchive);
    return reached;
}

void ArchiveCityDataSkin::SpecialSkinEvent_RemoveCurrentEvent(bool updateArchive) {
    _currentSpecialSkinEvents.Cleanup();
    SaveIf(updateArchive);
}

void ArchiveCityDataSkin::SpecialSkinEvent_SetEventCompleted(VQSkinType type, bool updateArchive) {
    const eng::DateTime now = eng::Clock::UtcNow();
    // One clock reading feeds both fields, so the per-skin time and the last completion time agree
    // exactly. The event slot is left as it is.
    _completedSpecialSkinTypes.Set(type, now);
    _lastEventCompleteTime = now;
    SaveIf(updateArchive);
}

void ArchiveCityDataSkin::_OnClear() {
    _currentSkin.Clear();
    _retainedSkin.Clear();
    _watchingRVCount.Clear();
    _currentSpecialSkinEvents.Cleanup();
    _completedSpecialSkinTypes.Clear();
    _lastEventCompleteTime = eng::DateTime::MinValue();
}

bool ArchiveCityDataSkin::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    if (!ArchiveCodec::GetMap(r, _currentSkin) || !ArchiveCodec::GetMap(r, _retainedSkin) ||
        !ArchiveCodec::GetMap(r, _watchingRVCount)) {
        return false;
    }
    // The event is read into a local first, so a failed read leaves the member's event untouched.
    VQSpecialSkinEventInfo slot;
    if (!slot._OnLoad(r)) return false;
    _currentSpecialSkinEvents = slot;
    return ArchiveCodec::GetMap(r, _completedSpecialSkinTypes) && r.ReadDateTime(_lastEventCompleteTime);
}

bool ArchiveCityDataSkin::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    ArchiveCodec::PutMap(w, _currentSkin);
    ArchiveCodec::PutMap(w, _retainedSkin);
    ArchiveCodec::PutMap(w, _watchingRVCount);
    _currentSpecialSkinEvents._OnSave(w);
    ArchiveCodec::PutMap(w, _completedSpecialSkinTypes);
    w.WriteDateTime(_lastEventCompleteTime);
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
