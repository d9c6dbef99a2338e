/*
 * Toggles the footprint outline as a whole object and hands out its edge points; it starts hidden
 * when the canvas and all edges are set.
 */
#include "game/world/mechanics/VQPfInstallArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace cafe {

void VQPfInstallArea::Awake() {
    if (!_canvas || _areaEdges.empty()) return;
    for (const auto& edge : _areaEdges)
        if (!edge) return;
    ShowObject(false, false);
}

std::vector<eng::Transform*> VQPfInstallArea::GetAreaEdges() const {
    std::vector<eng::Transform*> out;
    out.reserve(_areaEdges.size());
    for (const auto& edge : _areaEdges)
        out.push_back(edge.Get());
    return out;
}

void VQPfInstallArea::ShowObject(bool bShow, bool /*withEffect*/) {
    if (gameObject()->activeSelf() != bShow) gameObject()->SetActive(bShow);
}

}  // namespace cafe
