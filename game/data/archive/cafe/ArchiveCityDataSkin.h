/*
 * Declares one archive that holds plain per-skin maps beside a single slot for the running event.
 * Setters change memory first and reach the file through SaveIf, so a caller can batch several
 * changes by passing false and saving with the last one. Getters read memory alone, and
 * SpecialSkinEvent_GetCurrentEvent hands out a pointer into this object, so edits made through it
 * need a save of their own.
 */
#pragma once
// The cafe's looks: worn and owned skins, ad-watch counts toward skins, the special skin event
// and when each special-event skin was completed.
#include "engine/core/DateTime.h"
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/archive/types/VQSpecialSkinEventInfo.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class ArchiveCityDataSkin : public FileArchiveBase {
public:
    using VQSkinKind = DescriptorElement::VQSkinKind;
    using VQSkinType = DescriptorElement::VQSkinType;
    static constexpr int32_t kSignature = 251605931;

    void SetCurrentSkin(VQSkinKind kind, VQSkinType skinType, bool updateArchive);
    VQSkinType GetCurrentSkin(VQSkinKind kind) const;
    // None is refused even if the map has it. Being present is what counts here; the stored number
    // is not looked at.
    bool HasSkinType(VQSkinType type) const {
        return type != VQSkinType::None && _retainedSkin.Contains(type);
    }
    void AddRetainedSkinType(VQSkinType type, bool updateArchive);
    int GetRVWatchingCount(VQSkinType type) const { return _watchingRVCount.GetOr(type, 0); }
    void AddRVWatchingCount(VQSkinType type, int count, bool updateArchive);
    bool SpecialSkinEvent_RegisterNewEvent(VQSkinType skinType, int eventValueGoal, int eventValueCurrent,
                                           eng::DateTime eventStartTime, float eventDurationInSeconds,
                                           bool updateArchive);
    VQSpecialSkinEventInfo* SpecialSkinEvent_GetCurrentEvent();
    bool HasValidEvent() const;
    bool SpecialSkinEvent_AddCurrentValue(int valueToAdd, bool updateArchive);
    void SpecialSkinEvent_RemoveCurrentEvent(bool updateArchive);
    void SpecialSkinEvent_SetEventCompleted(VQSkinType type, bool updateArchive);
    bool SpecialSkinEvent_IsEventCompleted(VQSkinType type) const {
        return _completedSpecialSkinTypes.Contains(type);
    }
    // The argument is ignored: one time is kept for the latest completion, whichever skin it was.
    eng::DateTime SpecialSkinEvent_GetLastEventCompletedTime(VQSkinType) const {
        return _lastEventCompleteTime;
    }
    bool _SpecialSkinEvent_HasEvent() const { return _currentSpecialSkinEvents.IsRegistered(); }

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    void SaveIf(bool save) {
        if (save) Save();
    }

    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<VQSkinKind, VQSkinType> _currentSkin;
    // Skin to how many times it was added; AddRetainedSkinType raises it by one.
    eng::OrderedMap<VQSkinType, int32_t> _retainedSkin;
    eng::OrderedMap<VQSkinType, int32_t> _watchingRVCount;
    VQSpecialSkinEventInfo _currentSpecialSkinEvents;
    // Skin to the UTC time of its latest completion.
    eng::OrderedMap<VQSkinType, eng::DateTime> _completedSpecialSkinTypes;
    eng::DateTime _lastEventCompleteTime;
};

}  // namespace cafe
