/*
 * Keeps one process-wide list of the highlights that are switched on: enabling adds a component,
 * disabling takes it out, and each switch is recorded with the colour held at that moment.
 */
#include "engine/render/OutlineHighlight.h"

#include <algorithm>

#include "engine/render/RenderLog.h"

namespace eng {
namespace {
std::vector<Ref<OutlineHighlight>>& L() {
    static auto* v = new std::vector<Ref<OutlineHighlight>>;
    return *v;
}
Vector4 V(Color c) {
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

void OutlineHighlight::OnEnable() {
    L().emplace_back(this);
    RenderLog::Record(RenderLog::Kind::OutlineShown, GetInstanceID(), name(), V(_color));
}

void OutlineHighlight::OnDisable() {
    std::erase_if(L(), [this](const Ref<OutlineHighlight>& r) { return !r || r.Get() == this; });
    RenderLog::Record(RenderLog::Kind::OutlineHidden, GetInstanceID(), name(), V(_color));
}

std::vector<OutlineHighlight*> OutlineHighlight::All() {
    // References whose component is gone are dropped first, so no null pointer is handed out.
    std::erase_if(L(), [](const Ref<OutlineHighlight>& r) { return !r; });
    std::vector<OutlineHighlight*> out;
    for (auto& r : L())
        out.push_back(r.Get());
    return out;
}

}  // namespace eng
