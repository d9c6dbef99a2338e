#pragma once
// Sits on the cafe object; re-points the renderers under it at their light maps for a preset.
#include "engine/core/Component.h"

namespace cafe {

class VQLightmapConfig;

class VQLightmapApplier : public eng::Component {
public:
    // Renderers of this object and its active children that carry a setter; false when there are
    // no renderers at all.
    bool ApplyLightMapInRenderer(int presetIndex);
    // Replaces the scene's light-map list with one config alone (pairs missing a texture leave an
    // empty entry); nothing for a missing or empty config.
    void _ApplyLightMapInScene(const VQLightmapConfig* config);
};

}  // namespace cafe
