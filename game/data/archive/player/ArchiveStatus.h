/*
 * Combines a per-level fail counter, reached through methods, with two public fields that callers
 * change directly. Asking for a level with no entry gives 0 and adds none.
 */
#pragma once
// The current cafe and a few play counters.
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class ArchiveStatus : public FileArchiveBase {
public:
    static constexpr int32_t kSignature = 853422835;

    int GetLevelFailCount(int virtualLevelIndex) const { return _levelFailCount.GetOr(virtualLevelIndex, 0); }
    int AddLevelFailCount(int virtualLevelIndex);

    // Loading checks the stored value against the known cafes; a direct assignment is not checked.
    DescriptorElement::VQCityType CurrentCity = DescriptorElement::VQCityType::City1;
    int TotalCheckoutCount = 0;

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<int32_t, int32_t> _levelFailCount;
};

}  // namespace cafe
