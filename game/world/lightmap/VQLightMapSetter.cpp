/*
 * Answers per-preset light-map lookups from an ordered map built on demand out of the entry list.
 * Both getters trigger the build themselves, so they also work before Awake, and SetLightMapData
 * only marks the map stale for the next lookup.
 */
#include "game/world/lightmap/VQLightMapSetter.h"

namespace cafe {

void VQLightMapSetter::Awake() {
    _VerifyAwake();
}

void VQLightMapSetter::SetLightMapData(std::vector<VQLightMapSettingInfoItem> data) {
    _lightMapData = std::move(data);
    _awkeVerified = false;
}

void VQLightMapSetter::_VerifyAwake() {
    if (_awkeVerified) return;
    // Cleared ahead of the empty test, so setting an empty list also drops the old lookups.
    _lightMapDataCache.Clear();
    if (_lightMapData.empty()) return;
    for (const auto& entry : _lightMapData)
        _lightMapDataCache.Set(entry.PresetIndex, entry);
    _awkeVerified = true;
}

int VQLightMapSetter::GetLightMapIndex(int presetIndex) {
    _VerifyAwake();
    const VQLightMapSettingInfoItem* entry = _lightMapDataCache.Find(presetIndex);
    return entry ? entry->LightMapIndex : -1;
}

eng::Vector4 VQLightMapSetter::GetLightMapScaleOffset(int presetIndex) {
    _VerifyAwake();
    const VQLightMapSettingInfoItem* entry = _lightMapDataCache.Find(presetIndex);
    return entry ? entry->LightMapScaleOffset : eng::Vector4(0);
}

}  // namespace cafe
