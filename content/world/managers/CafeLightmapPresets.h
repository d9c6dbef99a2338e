#pragma once
// The cafe's baked light-map presets, one a section plan (assets/Lightmaps, baked by
// tools/lightmaps): the component owns the configs the light-map manager points at, so they
// live exactly as long as the world hub.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace cafe {
class VQGameManagerLightMap;
class VQLightmapConfig;
}  // namespace cafe

namespace cafe::content {

class CafeLightmapPresets : public eng::Component {
public:
    CafeLightmapPresets();
    CafeLightmapPresets(const CafeLightmapPresets& other);
    ~CafeLightmapPresets() override;

    // Loads the presets' maps and hands them to `manager`; false when a map is missing.
    bool Fill(VQGameManagerLightMap& manager);
    const std::vector<std::unique_ptr<VQLightmapConfig>>& configs() const { return _configs; }

private:
    std::vector<std::unique_ptr<VQLightmapConfig>> _configs;
};

}  // namespace cafe::content
