#pragma once
// Per-preset light-map coordinates of one renderer.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/io/OrderedMap.h"

namespace cafe {

class VQLightMapSetter : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    struct VQLightMapSettingInfoItem {
        int PresetIndex = 0;
        // Index into the scene's list: the shared maps come first.
        int LightMapIndex = 0;
        // Scale x, scale y, offset x, offset y.
        eng::Vector4 LightMapScaleOffset{1, 1, 0, 0};
    };

    bool DontOverride() const { return _dontOverride; }
    // -1 (no light map) for a preset without an entry.
    int GetLightMapIndex(int presetIndex);
    // The zero vector for a preset without an entry.
    eng::Vector4 GetLightMapScaleOffset(int presetIndex);

    void SetLightMapData(std::vector<VQLightMapSettingInfoItem> data);

protected:
    void Awake() override;

private:
    // Builds the map from the entries once; a later entry for a preset wins. With no entries it
    // stays unbuilt and tries again on the next call.
    void _VerifyAwake();

    bool _dontOverride = false;
    int _overridePresetIndex = 0;
    int _overrideBaseLightMapIndex = 0;
    std::vector<VQLightMapSettingInfoItem> _lightMapData;
    eng::OrderedMap<int, VQLightMapSettingInfoItem> _lightMapDataCache;
    bool _awkeVerified = false;
};

}  // namespace cafe
