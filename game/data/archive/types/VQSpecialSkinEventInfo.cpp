/*
 * Runs the state of a single timed event: resetting it, testing its time limit and storing it. The
 * constructor calls Cleanup, so a new slot and an emptied one both have no skin, no result and the
 * default goal. Save and load use the same field order.
 */
#include "game/data/archive/types/VQSpecialSkinEventInfo.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

void VQSpecialSkinEventInfo::Cleanup() {
    SkinType = DescriptorElement::VQSkinType::None;
    EventResult = DescriptorElement::VQEventResult::None;
    EventValueGoal = kDefaultGoal;
    EventValueCurrent = 0;
    EventStartTime = eng::Clock::UtcNow();
    EventDurationSeconds = 0;
}

// A start at 12:00:00 with 60 seconds runs out just after 12:01:00, not at it, because the
// comparison is strict.
bool VQSpecialSkinEventInfo::IsExpired() const {
    return EventResult == DescriptorElement::VQEventResult::EventStarted &&
           EventStartTime.AddSeconds(EventDurationSeconds) < eng::Clock::UtcNow();
}

bool VQSpecialSkinEventInfo::_OnLoad(eng::BinaryReader& r) {
    return r.ReadEnum(SkinType) && r.ReadEnum(EventResult) && r.ReadInt32(EventValueGoal) &&
           r.ReadInt32(EventValueCurrent) && r.ReadDateTime(EventStartTime) &&
           r.ReadFloat(EventDurationSeconds) && ArchiveCodec::GetAll(r, _reserved);
}

bool VQSpecialSkinEventInfo::_OnSave(eng::BinaryWriter& w) const {
    w.WriteEnum(SkinType);
    w.WriteEnum(EventResult);
    w.WriteInt32(EventValueGoal);
    w.WriteInt32(EventValueCurrent);
    w.WriteDateTime(EventStartTime);
    w.WriteFloat(EventDurationSeconds);
    ArchiveCodec::PutAll(w, _reserved);
    return true;
}

}  // namespace cafe
