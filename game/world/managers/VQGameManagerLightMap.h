#pragma once
// The baked light-map presets: one set shared by all presets, one set per preset (the cafe
// section level). Applying a preset replaces the scene's light-map list and re-points renderers.
#include <vector>

#include "engine/core/Object.h"
#include "game/world/managers/VQGameManagerBase.h"

namespace cafe {

class VQLightmapApplier;
class VQLightmapConfig;

class VQGameManagerLightMap : public VQGameManagerBase {
    ENG_DESIGNER_ACCESS;

public:
    // False without preset configs or applier; the index is clamped to the presets.
    bool ApplyLightMap(int presetIndex, VQLightmapApplier* applier);

    void _OnAwake() override;
    void _OnStart() override {}
    void _OnStopGame() override {}
    void Cleanup() override {}

private:
    eng::Ref<VQLightmapConfig> _lightMapConfigCommonInFront;
    std::vector<eng::Ref<VQLightmapConfig>> _lightMapConfigs;
};

}  // namespace cafe
