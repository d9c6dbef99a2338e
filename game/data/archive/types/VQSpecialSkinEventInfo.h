#pragma once
// The one special skin event slot: collect points toward a skin within a time limit.
#include "engine/core/DateTime.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class VQSpecialSkinEventInfo {
public:
    static constexpr int kDefaultGoal = 30;

    VQSpecialSkinEventInfo() { Cleanup(); }

    // Empties the slot.
    void Cleanup();
    bool IsRegistered() const {
        return SkinType != DescriptorElement::VQSkinType::None &&
               EventResult != DescriptorElement::VQEventResult::None;
    }
    // Only a started event runs out.
    bool IsExpired() const;
    bool _OnLoad(eng::BinaryReader& reader);
    bool _OnSave(eng::BinaryWriter& writer) const;

    DescriptorElement::VQSkinType SkinType = DescriptorElement::VQSkinType::None;
    DescriptorElement::VQEventResult EventResult = DescriptorElement::VQEventResult::None;
    int EventValueGoal = kDefaultGoal;
    int EventValueCurrent = 0;
    eng::DateTime EventStartTime;
    float EventDurationSeconds = 0;
    int32_t _reserved[5] = {};
};

}  // namespace cafe
