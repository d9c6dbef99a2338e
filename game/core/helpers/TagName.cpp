/*
 * Resolves the obstacle layer and its mask by name on first need, then serves the nonzero answers
 * from shared statics until ResetCache clears them.
 */
#include "game/core/helpers/TagName.h"

#include "engine/core/Layers.h"

namespace cafe {

int TagName::GetLayerMaskForObstacle() {
    if (_layerMasObstacle == 0) _layerMasObstacle = eng::LayerMask::GetMask({LayerObstacle});
    return _layerMasObstacle;
}

bool TagName::IsLayerObstacle(int layer) {
    if (_layerObstacle == 0) _layerObstacle = eng::LayerMask::NameToLayer(LayerObstacle);
    return layer == _layerObstacle;
}

void TagName::ResetCache() {
    _layerObstacle = 0;
    _layerMasObstacle = 0;
}

}  // namespace cafe
